/*
 * Runs the pull-down menus as a small state machine: a current word, whether its menu is dropped,
 * and the pop-up if that menu has items. Highlight sets all three and grabs the input, so later
 * keys and mouse events come here first. A choice passes through Finish, which ends the grab
 * before it queues the value.
 */
#include "kit/menu_bar.h"

#include "kit/painter.h"
#include "kit/window_manager.h"

namespace kpt::kit {

PullDown& MenuBar::Add(std::string_view text, EventCode value) {
  // A deque keeps references to its elements valid when it grows at the end, so callers may hold
  // on to the returned menu.
  PullDown& added = pullDowns_.emplace_back();
  // Trailing spaces are dropped. For a text of spaces only, npos + 1 wraps to 0 and the caption is
  // empty.
  added.caption = Caption::Parse(text.substr(0, text.find_last_not_of(' ') + 1));
  added.value = value;
  return added;
}

void MenuBar::Open(const PullDown& pullDown) {
  for (int index = 0; index < Count(); ++index) {
    // Compared by address, so a copy of a menu opens nothing.
    if (&At(index) == &pullDown) Highlight(index, true);
  }
}

Reply MenuBar::Event(const kit::Event& event) {
  // The handlers below rely on at least one word, since they index by current_ and take a
  // remainder by Count().
  if (pullDowns_.empty()) return Reply::Ignored;
  switch (event.code) {
    case ev::MenuBar: Highlight(0, false); return Reply::Handled;
    case ev::Key: return HandleKey(event);
    case ev::Mouse: return HandleMouse(event);
    default: return Reply::Ignored;
  }
}

void MenuBar::Paint(const Painter& painter) const {
  painter.DrawFrame(Bounds(), Frame::MenuBar, Role::Menu);
  const Painter line = painter.ClippedTo(Bounds());
  for (int index = 0; index < Count(); ++index) {
    const Role role = Grabbing() && index == current_ ? Role::Selection : Role::Menu;
    if (role == Role::Selection) line.Fill(Slot(index), role);
    line.DrawText(Slot(index), At(index).caption, role, Align::Centre);
  }
}

void MenuBar::PaintOverlay(const Painter& painter) const {
  if (popUp_) popUp_->Paint(painter);
}

bool MenuBar::PressHotKey(Key key) { return key.alt && ChooseByHotKey(key); }

Rect MenuBar::Slot(int index) const {
  // Words lie side by side with two extra cells each: captions 4 and 6 wide give slots from 0 to 6
  // and from 6 to 14.
  return {index == 0 ? 0 : Slot(index - 1).Right(), 0, At(index).caption.Width() + 2, 1};
}

void MenuBar::Highlight(int index, bool dropped) {
  if (!Manager()) return;
  current_ = index;
  dropped_ = dropped;
  popUp_.reset();
  if (dropped && !At(index).Items().empty()) {
    // The slot is relative to the bar, but the pop-up is placed on the screen.
    popUp_ = At(index).PopUpAt(Slot(index).Moved(ScreenArea().Origin()), Manager()->Screen().Measure());
  }
  Grab();
}

void MenuBar::Choose(int index) {
  if (At(index).Items().empty()) {
    Finish(At(index).value);
  } else {
    Highlight(index, true);
  }
}

bool MenuBar::ChooseByHotKey(Key key) {
  const auto found =
      std::ranges::find_if(pullDowns_, [key](const PullDown& each) { return each.caption.Answers(key); });
  if (found != pullDowns_.end()) Choose(static_cast<int>(found - pullDowns_.begin()));
  return found != pullDowns_.end();
}

void MenuBar::Finish(EventCode value) {
  Ungrab();
  if (value != ev::None) Post(value);
}

Reply MenuBar::HandleKey(const kit::Event& event) {
  const Key key = event.key;
  if (PressHotKey(key)) return Reply::Handled;
  if (key == keys::Left || key == keys::Right) {
    // Adding Count() first keeps the sum from going negative: with 4 words, Left from 0 gives 3
    // and Right from 3 gives 0. A dropped menu stays dropped on the next word.
    Highlight((current_ + Count() + (key == keys::Left ? -1 : 1)) % Count(), dropped_);
  } else if (key == keys::Escape || key == keys::F(10)) {
    Ungrab();
  } else if (popUp_) {
    // An open menu gets all remaining keys, so plain letters pick a word of the bar only while no
    // menu is shown.
    return PassToPopUp(event);
  } else if (key == keys::Enter || key == keys::Space) {
    Choose(current_);
  } else if (key == keys::Down || key == keys::Up) {
    Highlight(current_, true);
  } else if (key.IsCharacter()) {
    ChooseByHotKey(key);
  } else {
    return Reply::Ignored;
  }
  return Reply::Handled;
}

Reply MenuBar::HandleMouse(const kit::Event& event) {
  const Mouse mouse = Local(event.mouse);
  const bool open = IsOpen();
  // The pop-up is tested in screen cells and the slots in the bar's own. Where the two overlap,
  // the pop-up wins.
  const bool onBar = !mouse.IsWheel() && !(open && popUp_->Contains(event.mouse.position));
  for (int index = 0; onBar && index < Count(); ++index) {
    if (!Slot(index).Contains(mouse.position)) continue;
    const bool pressed = mouse.action == Mouse::Action::Press;
    // A press on the word whose menu is open closes it.
    if (pressed && open && index == current_) {
      Ungrab();
    } else if (pressed || (Grabbing() && index != current_)) {
      Highlight(index, true);
    } else if (Grabbing() && !open && mouse.action == Mouse::Action::Release) {
      // A word without items shows no pop-up, so letting go of the button over it queues its
      // value.
      Choose(index);
    }
    return Reply::Handled;
  }
  if (open) return PassToPopUp(event);
  // A drag may leave the bar and come back, but any other action outside ends the grab.
  if (mouse.action != Mouse::Action::Drag) Ungrab();
  return Reply::Ignored;
}

Reply MenuBar::PassToPopUp(const kit::Event& event) {
  const PopUp::Outcome outcome = popUp_->Handle(event);
  if (outcome == PopUp::Outcome::Chosen) Finish(At(current_).ChosenIn(*popUp_));
  if (outcome == PopUp::Outcome::Dismissed) Ungrab();
  return HandledIf(outcome != PopUp::Outcome::Ignored);
}

}  // namespace kpt::kit
