#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fields/fi_base.h"
#include "kit/object.h"

namespace kpt {

// What the four editors have in common: each shows one element of an item, and has no state but what is being typed.
class FieldWidget {
 public:
  // Hears of kit::ev::Current, kit::ev::Select and kit::ev::Leave.
  using Handler = std::function<kit::Reply(FieldWidget& widget, kit::EventCode code)>;

  struct Binding {
    FI_BASE& item;
    int element;
    int requiredLevel;
  };

  // Stands in a row that has no field, and in a table that has no row.
  static constexpr std::string_view Placeholder = "!";

  FieldWidget(const FieldWidget&) = delete;
  FieldWidget& operator=(const FieldWidget&) = delete;
  virtual ~FieldWidget() = default;

  FI_BASE& GetItem() const { return binding_.item; }
  int GetElement() const { return binding_.element; }
  int GetRow() const { return GetItem().RowOf(GetElement()); }
  kit::Object& GetObject() const { return object_; }

  // Shows the element as it now is, in place of anything typed.
  virtual void Follow();
  virtual std::string GetShownText() const = 0;
  bool IsEdited() const { return GetShownText() != GetStoredText(); }
  // Hands what is shown to the item and its rules.
  virtual Verdict Enter(FieldEvent event) { return GetItem().Enter(GetElement(), event, GetShownText()); }
  // A widget is made just wide enough for its values, and grows to this where its line has the room.
  virtual int GetFullWidth() const { return object_.Area().width; }

 protected:
  FieldWidget(kit::Object& object, const Binding& binding) : object_(object), binding_(binding) {}

 private:
  virtual void ShowText(std::string_view text) = 0;

  std::string GetStoredText() const;

  kit::Object& object_;
  Binding binding_;
};

// Gives the field widgets among these objects as much of their full width as leaves a blank before the next object and
// before the window's edge.
void WidenFields(std::span<const std::unique_ptr<kit::Object>> objects, int windowWidth);

}  // namespace kpt
