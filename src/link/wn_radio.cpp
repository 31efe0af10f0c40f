// The Radio Window's face, and its handling of errors. The steps themselves are in wn_radio_sequence.cpp.
#include "link/wn_radio.h"

#include <utility>

#include "link/dv_link.h"
#include "platform/text.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr kit::EventCode EV_RADIO_RETRY{12019};
constexpr int HelpTopic = 3;

constexpr std::array ValueNames{"Radio Type:", "Software Version:", "Database Version:", "Dynamic Database Partition:"};

}  // namespace

WN_RADIO::WN_RADIO(Services& services, Database& database, Operation operation)
    : WN_PAGE(services,
              {.title = "Radio Window", .helpContext = HelpTopic, .area = {10, 4, 63, 12}, .printable = false}),
      database_(database),
      operation_(operation),
      port_(services.settings.ReadSymbol("COMPORT", 1)),
      statusLine_(Attach<WN_STATUS_LINE>()) {
  for (const int line : Indexes(ValueNames.size())) {
    Emplace<kit::Label>(0, line, 30, ValueNames[line], kit::Align::Right);
    valueFields_[line] = &Emplace<kit::TextField>(33, line, 20, 64);
    valueFields_[line]->SetSelectable(false);
  }
  const RadioWindowLayout& layout = services.layouts.radio;
  progressBar_ = &Emplace<WN_PROGRESS_BAR>(layout.progressBar);
  Emplace<WN_LABEL>(2, layout.progressBar.top + 1, "0%");
  Emplace<WN_LABEL>(52, layout.progressBar.top + 1, "100%");
  Emplace<WN_LABEL>(2, layout.portNumber.top, "Serial Port in use:");
  Emplace<WN_LABEL>(layout.portNumber, std::to_string(port_));
  button_ = &Emplace<kit::Button>(layout.button.left, layout.button.top, layout.button.width, "&Cancel", EV_CANCEL);
}

kit::Reply WN_RADIO::Event(const kit::Event& event) {
  switch (event.code) {
    case kit::ev::Show: Post(EV_RADIO_CONNECT); return WN_PAGE::Event(event);
    case EV_RADIO_CONNECT: Start(); break;
    case EV_LINK_REPLY: OnReply(std::any_cast<const IO_MSG&>(event.data)); break;
    case EV_LINK_FATAL: OnFatalError(event.text); break;
    case EV_LINK_ERROR:
      statusLine_.SetText("");
      progressBar_->SetPercent(0);
      Report(event.text);
      OfferRetry();
      break;
    case EV_RADIO_RETRY: Retry(); break;
    case EV_CANCEL:
    case EV_RADIO_CLOSE:
    case kit::ev::CloseRequest: Close(); break;
    default: return WN_PAGE::Event(event);
  }
  return kit::Reply::Handled;
}

void WN_RADIO::Start() {
  if (port_ != 0 && port_ == GetServices().host.MouseComPort()) {
    Report(Format(
        "WARNING! COM%d is already in use, possibly by a mouse. Please choose another from the DEFAULTS menu.", port_));
    return Close();
  }
  if (port_ == 0) return Report("ERROR! No COM Port has been selected");
  Command(EV_RADIO_CONNECT, {.code = EV_LINK_OPEN, .raw = port_});
}

void WN_RADIO::Close() {
  ShowState(EV_RADIO_CLOSE);
  Send({.code = EV_LINK_CLOSE});
  GetServices().windows.Close(*this);
}

void WN_RADIO::Command(kit::EventCode state, kit::Event command) {
  state_ = state;
  command_ = std::move(command);
  ShowState(state);
  Send(command_);
}

void WN_RADIO::Send(const kit::Event& command) { GetServices().events.Send(DV_TYPE_LINK, command); }

// A radio whose data are damaged says so as it wakes, and can then be programmed all the same. Later on, the link is
// tried with a bare prompt.
void WN_RADIO::OnFatalError(std::string_view text) {
  Report(text);
  if (interrupted_) return OfferRetry();
  interrupted_ = state_ != EV_RADIO_CONNECT;
  ShowState(EV_RADIO_CONNECT);
  Send({.code = EV_LINK_OPEN, .raw = port_});
}

// A damaged database is selected all the same, or it could never be repaired. Whether any other command is given again
// is for the user to say.
void WN_RADIO::OnPromptAfterFatalError() {
  if (state_ != EV_RADIO_SELECT_DATABASE) return OfferRetry();
  interrupted_ = false;
  BeginTransfer();
}

void WN_RADIO::OfferRetry() {
  SetButton(EV_RADIO_RETRY, "&Retry");
  ShowState(EV_LINK_ERROR);
}

void WN_RADIO::Retry() {
  SetButton(EV_CANCEL, "&Cancel");
  statusLine_.SetText("");
  Send(std::exchange(interrupted_, false) ? command_ : kit::Event{.code = EV_LINK_RETRY});
}

void WN_RADIO::Finish() {
  statusLine_.SetText("");
  SetButton(EV_RADIO_CLOSE, "&Done");
}

void WN_RADIO::SetButton(kit::EventCode value, std::string_view text) {
  button_->SetValue(value);
  button_->SetText(text);
}

}  // namespace kpt
