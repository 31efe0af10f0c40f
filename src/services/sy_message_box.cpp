/*
 * Sizes a box to its text, shows it centred and runs the event loop until it is gone. Report,
 * ReportWithCancel and Confirm all end in Show and differ in the buttons and in the use of the
 * answer. A field error takes a longer way: it is posted as an event, and the window that receives
 * this calls ShowFieldError.
 */
#include "services/sy_message_box.h"

#include <algorithm>

#include "kit/button.h"
#include "kit/word_wrap.h"
#include "services/events.h"
#include "services/wn_system_button.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr std::size_t LongestText = 1023;
constexpr int UsualTextWidth = 39;
constexpr kit::Point TextOrigin{2, 1};
constexpr int LinesAboveButtons = 2;
constexpr kit::Size Surround{4, 6};  // Border, margins and buttons.

// A text that would be too high for the screen makes the box wider.
kit::Size FitText(std::string_view text, kit::Size screen) {
  // On a screen of 80 by 25, the surround of 4 by 6 leaves 76 columns and 19 lines for the text.
  const kit::Size room{screen.width - Surround.width, std::max(1, screen.height - Surround.height)};
  const auto linesAt = [text](int width) { return std::max(1, static_cast<int>(kit::WrapText(text, width).size())); };
  // The box grows a column at a time from 39, and only while the wrapped text has more lines than
  // fit. If it is still too high at full width, the height is cut to the room.
  int width = UsualTextWidth;
  while (linesAt(width) > room.height && width < room.width) ++width;
  return {width, std::min(linesAt(width), room.height)};
}

}  // namespace

void SY_MESSAGE_BOX::QueueFieldError(std::string text) {
  windows_.Events().Post({.code = EV_SHOW_FIELD_ERROR, .text = std::move(text)});
}

void SY_MESSAGE_BOX::ShowFieldError(std::string_view text) {
  Report(text);
  // Cleared only after Report has returned, so the message still counts as pending while its box
  // is open.
  program_.messagePending = false;
}

bool SY_MESSAGE_BOX::Show(std::string_view text, Buttons buttons) {
  Beep();
  text = text.substr(0, LongestText);
  const kit::Size textSize = FitText(text, windows_.ScreenSize());
  auto window =
      std::make_unique<kit::Window>(kit::Rect{0, 0, textSize.width + Surround.width, textSize.height + Surround.height},
                                    kit::WindowStyle{.centred = true, .look = kit::Look::Message});
  AttachMoveCloseMenu(*window);
  window->Emplace<WN_TEXT_BOX>(kit::Rect::At(TextOrigin, textSize), std::string(text));

  const auto addButton = [&](Spot spot, const char* caption) -> kit::Button& {
    // The layout places the buttons for a text 39 columns wide. A wider one moves them by half the
    // difference: at 59 columns, 10 to the right.
    const int left = spot.left + (textSize.width - UsualTextWidth) / 2;
    return window->Emplace<kit::Button>(left, TextOrigin.y + textSize.height + LinesAboveButtons, spot.width, caption,
                                        kit::ev::Close);
  };
  bool accepted = false;
  // The handler may be called with other codes too, so it only ever sets the flag. Cancel and the
  // system menu leave it false.
  addButton(buttons == Buttons::Ok ? layout_.onlyOk : layout_.ok, " &OK ").SetHandler([&accepted](kit::EventCode code) {
    accepted |= code == kit::ev::Select;
    return kit::Reply::Handled;
  });
  if (buttons == Buttons::OkCancel) addButton(layout_.cancel, "&Cancel");

  // The box is tracked by its id, as a pointer would dangle once the window has been closed within
  // the loop.
  const kit::WindowId id = windows_.Add(std::move(window)).Id();
  windows_.RunUntil([&] { return !windows_.Find(id); });
  // The loop can end with the box still open. It must not outlast this call, because the handler
  // of its OK button refers to the local flag.
  if (kit::Window* unanswered = windows_.Find(id)) windows_.Close(*unanswered);
  return accepted;
}

}  // namespace kpt
