#pragma once

#include <string>
#include <vector>

#include "kit/object.h"
#include "kit/pop_up.h"

namespace kpt::kit {

// A choice from a drop-down list, which ev::Select (Enter, Space) or a click opens. Opening it is no ev::Leave. After
// a choice the box shows the entry and hears ev::Current again.
class ComboBox : public Object {
 public:
  // The width includes one cell for the arrow. The box starts with the first entry.
  ComboBox(int left, int top, int width, std::vector<std::string> entries, int listHeight = 10);

  const std::vector<std::string>& Entries() const { return entries_; }
  // Leaves the text as it is.
  void SetEntries(std::vector<std::string> entries);

  const std::string& Text() const { return text_; }
  // The text need not be one of the entries.
  void SetText(std::string_view text);
  // The entry that is shown, or -1 for any other text.
  int Index() const { return index_; }
  void SetIndex(int index);

  bool IsOpen() const { return Grabbing(); }

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  void PaintOverlay(const Painter& painter) const override { list_.Paint(painter); }
  std::string PrintedText() const override { return text_; }
  ObjectClass Class() const override { return ObjectClass::ComboBox; }

 private:
  void Open();
  Reply HandleWhileOpen(const kit::Event& event);

  std::vector<std::string> entries_;
  std::string text_;
  int index_ = -1;
  int listHeight_;
  PopUp list_;
};

}  // namespace kpt::kit
