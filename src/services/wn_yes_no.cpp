/*
 * Shows a question and reports the answer as an event that the caller chose. A button only records
 * the answer and asks the window to close; the event is posted when the window has been removed,
 * so that the windows beneath receive it without the question in the way.
 */
#include "services/wn_yes_no.h"

#include "kit/button.h"
#include "kit/word_wrap.h"
#include "services/wn_system_button.h"
#include "services/wn_text.h"

namespace kpt {

WN_YES_NO::WN_YES_NO(Services& services, std::string title, std::string_view question, kit::EventCode yes,
                     kit::EventCode no)
    : Window(services.layouts.yesNo.window, {.title = std::move(title)}), services_(services), yes_(yes), no_(no) {
  const YesNoLayout& layout = services.layouts.yesNo;
  AttachMoveCloseMenu(*this);
  Emplace<WN_LABEL>(layout.question, question);
  Emplace<kit::Button>(layout.yes.left, layout.yes.top, layout.yes.width, "~Yes", EV_YES);
  Emplace<kit::Button>(layout.no.left, layout.no.top, layout.no.width, "~No", EV_NO);
}

void WN_YES_NO::AddRemark(std::string_view text) {
  const Spot question = services_.layouts.yesNo.question;
  // The remark takes the line below the question and is shortened to the question's width.
  Emplace<WN_LABEL>(question.left, question.top + 1, kit::Abridge(text, question.width));
}

kit::Reply WN_YES_NO::Event(const kit::Event& event) {
  switch (event.code) {
    case EV_YES:
    case EV_NO:
      answer_ = event.code == EV_YES ? yes_ : no_;
      PostClose();
      return kit::Reply::Handled;
    // Every way of closing comes through here. If neither button was used, the answer still has
    // its initial value, EV_NO_ANSWER. Posting belongs here and not in the destructor, where the
    // services may not be used.
    case kit::ev::Removed: services_.events.Post(answer_); return kit::Reply::Handled;
    default: return Window::Event(event);
  }
}

}  // namespace kpt
