#include "kit/combo_box.h"

#include "kit/painter.h"
#include "kit/unicode.h"
#include "kit/window_manager.h"

namespace kpt::kit {

ComboBox::ComboBox(int left, int top, int width, std::vector<std::string> entries, int listHeight)
    : Object({left, top, width, 1}), entries_(std::move(entries)), listHeight_(listHeight) {
  SetSelectable(true);
  SetIndex(0);
}

void ComboBox::SetEntries(std::vector<std::string> entries) {
  entries_ = std::move(entries);
  SetText(text_);
}

// Of two entries with the same text, the one that is shown stays.
void ComboBox::SetText(std::string_view text) {
  text_ = std::string(text);
  if (index_ >= 0 && index_ < std::ssize(entries_) && entries_[static_cast<std::size_t>(index_)] == text_) return;
  const auto found = std::ranges::find(entries_, text_);
  index_ = found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void ComboBox::SetIndex(int index) {
  if (index < 0 || index >= std::ssize(entries_)) return;
  index_ = index;
  text_ = entries_[static_cast<std::size_t>(index)];
}

Reply ComboBox::Event(const kit::Event& event) {
  if (IsOpen() && (event.code == ev::Key || event.code == ev::Mouse)) return HandleWhileOpen(event);
  if (event.code == ev::Select || (event.code == ev::Mouse && event.mouse.action == Mouse::Action::Press)) {
    Open();
    return Reply::Handled;
  }
  if (event.code == ev::Leave) Ungrab();
  return Object::Event(event);
}

void ComboBox::Paint(const Painter& painter) const {
  const Role role = !CanFocus() ? Role::Disabled : HasFocus() ? Role::Selection : Role::Field;
  const int textWidth = Area().width - 1;
  painter.DrawFrame(Bounds(), Frame::Field, role);
  painter.DrawText({0, 0, textWidth, 1}, text_, role);
  painter.DrawGlyph({textWidth, 0, 1, 1}, Glyph::ComboArrow, role);
}

void ComboBox::Open() {
  if (!Manager() || entries_.empty()) return;
  std::vector<PopUp::Row> rows;
  rows.reserve(entries_.size());
  for (const std::string& entry : entries_) rows.push_back({.caption = {FromUtf8(entry)}});
  ScrollIntoView();
  list_ = PopUp(std::move(rows), ScreenArea(), Manager()->Screen().Measure(), listHeight_);
  list_.SetCurrent(index_);
  Grab();
}

Reply ComboBox::HandleWhileOpen(const kit::Event& event) {
  const PopUp::Outcome outcome = list_.Handle(event);
  if (outcome == PopUp::Outcome::Chosen || outcome == PopUp::Outcome::Dismissed) Ungrab();
  if (outcome == PopUp::Outcome::Chosen) {
    SetIndex(list_.Current());
    Notify(ev::Current);
  }
  return HandledIf(outcome != PopUp::Outcome::Ignored);
}

}  // namespace kpt::kit
