/*
 * Edits one line of text held as code points, so that a position in the text is also a column on
 * the screen once the scrolled part is taken off. Edits and cursor keys go through MoveCursor(),
 * which clamps the cursor, scrolls and drops the selection. The selection is the entire text or
 * nothing, which is why a flag is enough for it.
 */
#include "kit/text_field.h"

#include "kit/painter.h"
#include "kit/unicode.h"

namespace kpt::kit {

TextField::TextField(int left, int top, int width, int maxLength, std::string_view text)
    : Object({left, top, width, 1}), text_(FromUtf8(text)), maxLength_(maxLength) {
  SetSelectable(true);
}

std::string TextField::Text() const { return ToUtf8(text_); }

void TextField::SetText(std::string_view text) {
  text_ = FromUtf8(text);
  SelectAll();
}

Reply TextField::Event(const kit::Event& event) {
  switch (event.code) {
    case ev::Key:
      // HandleKey() is false only for keys that the field has no use for; a character that is
      // refused or finds the field full still counts as handled.
      if (!HandleKey(event.key)) return Reply::Ignored;
      ScrollIntoView();
      return Reply::Handled;
    case ev::Mouse:
      if (event.mouse.action != Mouse::Action::Press) return Reply::Ignored;
      MoveCursor(scrolled_ + Local(event.mouse).position.x);
      return Reply::Handled;
    case ev::Current:
    case ev::Leave:
    case ev::Select: SelectAll(); break;
    default: break;
  }
  return Object::Event(event);
}

void TextField::Paint(const Painter& painter) const {
  const bool focused = HasFocus();
  const Role role = !CanFocus() ? Role::Disabled : focused ? Role::FocusedField : Role::Field;
  const Rect line = Bounds();
  const Caption shown{Shown(text_.substr(focused ? static_cast<std::size_t>(scrolled_) : 0))};
  const bool highlighted = focused && selected_;
  painter.DrawFrame(line, Frame::Field, role);
  if (highlighted) painter.DrawFrame({0, 0, std::min(shown.Width(), line.width), 1}, Frame::Highlight, Role::Selection);
  painter.DrawText(line, shown, highlighted ? Role::Selection : role);
  if (focused) painter.PlaceCursor({std::min(cursor_ - scrolled_, line.width - 1), 0});
}

std::string TextField::PrintedText() const { return ToUtf8(Shown(text_)); }

void TextField::SelectAll() {
  MoveCursor(Length());
  selected_ = !text_.empty();
}

// A text that just fills the field is not scrolled to make room for the cursor behind it.
void TextField::MoveCursor(int position) {
  const int width = Area().width;
  cursor_ = std::clamp(position, 0, Length());
  // With a width of 10, 15 characters and nothing scrolled yet, a cursor at 15 gives min(6, 15, 5)
  // = 5: the last ten characters show, and Paint() holds the cursor on the last column. Going back
  // to 3 gives min(5, 3, 5) = 3.
  scrolled_ = std::min({std::max(scrolled_, cursor_ - width + 1), cursor_, std::max(0, Length() - width)});
  selected_ = false;
}

// Erases the selection, or else one character.
void TextField::Erase(int position) {
  if (selected_) {
    text_.clear();
  } else if (position >= 0) {
    text_.erase(static_cast<std::size_t>(position), 1);
  }
  // Backspace at the start passes -1, which erases nothing and is clamped to 0 here.
  MoveCursor(position);
}

void TextField::Type(char32_t character) {
  if (!Accepts(character)) return;
  // Erased before the length is checked, so that typing can replace the text of a full field.
  if (selected_) Erase(0);
  if (Length() >= maxLength_) return;
  text_.insert(static_cast<std::size_t>(cursor_), 1, character);
  MoveCursor(cursor_ + 1);
}

bool TextField::HandleKey(Key key) {
  if (key.IsCharacter()) {
    Type(key.code);
  } else if (key == keys::Backspace) {
    Erase(cursor_ - 1);
  } else if (key == keys::Delete) {
    Erase(cursor_);
  } else if (key == keys::Left) {
    MoveCursor(selected_ ? 0 : cursor_ - 1);
  } else if (key == keys::Right) {
    MoveCursor(cursor_ + 1);
  } else if (key == keys::Home) {
    MoveCursor(0);
  } else if (key == keys::End) {
    MoveCursor(Length());
  } else {
    return false;
  }
  return true;
}

}  // namespace kpt::kit
