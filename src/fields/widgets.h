// The editors of the four kinds of field.
#pragma once

#include <utility>

#include "fields/field_widget.h"
#include "kit/button.h"
#include "kit/combo_box.h"
#include "kit/text_field.h"

namespace kpt {

// Makes one of the kit's objects the editor of a field.
template <class Editor>
class WidgetOf : public Editor, public FieldWidget {
 public:
  std::string GetShownText() const final { return Editor::Text(); }

 protected:
  template <class... Arguments>
  explicit WidgetOf(const Binding& binding, Arguments&&... arguments)
      : Editor(std::forward<Arguments>(arguments)...), FieldWidget(*this, binding) {}

 private:
  void ShowText(std::string_view text) final { Editor::SetText(text); }
};

class FI_ENUM_WIDGET final : public WidgetOf<kit::ComboBox> {
 public:
  FI_ENUM_WIDGET(const Binding& binding, kit::Point at);

  void Follow() override;
  Verdict Enter(FieldEvent event) override;
  int GetFullWidth() const override;
};

class FI_BUTT_WIDGET final : public WidgetOf<kit::Button> {
 public:
  FI_BUTT_WIDGET(const Binding& binding, kit::Point at);

  Verdict Enter(FieldEvent event) override;
  int GetFullWidth() const override;
};

// Takes only what a radio can store and show: printable ASCII.
class FI_STRING_WIDGET final : public WidgetOf<kit::TextField> {
 public:
  FI_STRING_WIDGET(const Binding& binding, kit::Point at, int width);

  int GetFullWidth() const override;

 private:
  bool Accepts(char32_t character) const override { return character <= U'~'; }
};

// Takes one character more than its width, so that a number that is too long is refused rather than cut.
class FI_INTEGER_WIDGET final : public WidgetOf<kit::NumberField> {
 public:
  FI_INTEGER_WIDGET(const Binding& binding, kit::Point at, int width);
};

}  // namespace kpt
