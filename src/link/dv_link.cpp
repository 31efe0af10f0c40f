#include "link/dv_link.h"

#include <utility>

#include "services/events.h"

namespace kpt {
namespace {

using namespace std::chrono_literals;
using platform::SerialResult;

constexpr char Prompt = '>';
constexpr int MostRetries = 3;
constexpr platform::Duration ReplyTimeout = 5001ms;
constexpr platform::Duration StartUpPause = 1001ms;
// So that a radio that never stops talking cannot shut out the keyboard.
constexpr int MostBytesPerPoll = 256;
// Every byte puts the timeout off, so a line that never stops talking needs a limit of its own. The longest sound
// reply, an item of 4096 bytes in records, has about 9400 characters.
constexpr int MostBytesPerExchange = 16384;

}  // namespace

DV_LINK::DV_LINK(platform::Host& host, kit::EventManager& events, LinkLimits limits)
    : Device(DV_TYPE_LINK), host_(host), events_(events), limits_(limits), codec_("\r", Prompt, limits.bufferSize) {}

kit::Reply DV_LINK::Event(const kit::Event& event) {
  switch (event.code) {
    case EV_LINK_OPEN: Open(event.raw); break;
    case EV_LINK_CLOSE:
      port_.reset();
      deadline_.reset();
      break;
    case EV_LINK_READ_CONFIG: SendRequest({RQ_READ_CONFIG}); break;
    case EV_LINK_READ_ITEM: SendRequest({RQ_READ_ITEM, event.raw}); break;
    case EV_LINK_WRITE_ITEM: {
      const auto& item = std::any_cast<const RI_ITEM&>(event.data);
      SendRequest({RQ_WRITE_ITEM, item.GetNumber(), item.GetBuffer()});
      break;
    }
    case EV_LINK_ENTER_PROGRAMMING: SendRequest({RQ_ENTER_PROGRAMMING}); break;
    case EV_LINK_EXIT_PROGRAMMING: SendRequest({RQ_EXIT_PROGRAMMING}); break;
    case EV_LINK_READ_SIZE: SendRequest({RQ_READ_SIZE}); break;
    case EV_LINK_SELECT_DATABASE: SendRequest({RQ_SELECT_DATABASE, event.raw}); break;
    case EV_LINK_READ_LIST: SendRequest({RQ_READ_LIST}); break;
    case EV_LINK_RETRY: Retry(LinkCode{event.raw}); break;
    default: return kit::Reply::Ignored;
  }
  return kit::Reply::Handled;
}

void DV_LINK::Open(int comPort) {
  if (!port_) {
    step_ = Step::Asleep;
    retries_ = 0;
    refusedReplyRunning_ = false;
    platform::OpenedSerialPort opened = host_.OpenSerialPort(comPort);
    port_ = std::move(opened.port);
    if (!port_) return ReportError(opened.result);
  }
  Handshake();
}

void DV_LINK::Handshake() {
  switch (step_) {
    case Step::Asleep:
      step_ = Step::Attention;
      SendRequest({RQ_ATTENTION});
      break;
    case Step::Attention:
      step_ = Step::Pause;
      SendRequest({RQ_CONFIRM});
      break;
    case Step::Pause:
      step_ = Step::Greeting;
      received_ = 0;
      AwaitReply();
      break;
    case Step::Greeting:
      step_ = Step::Probe;
      SendRequest({RQ_PROMPT});
      break;
    case Step::Probe:
      step_ = Step::Up;
      Deliver({RQ_CONFIRM});
      break;
    case Step::Up: SendRequest({RQ_PROMPT}); break;
  }
}

void DV_LINK::SendRequest(const IO_MSG& request) {
  request_ = request.request;
  item_ = request.item;
  oversized_ = std::ssize(request.data) >= limits_.bufferSize;
  records_ = codec_.Write(request);
  SendRecord(0);
}

void DV_LINK::SendRecord(std::size_t index) {
  if (!port_) return ReportError(SerialResult::NotOpen);
  if (oversized_) {
    return events_.Post(
        {.code = EV_LINK_ERROR, .text = "SYSTEM_ERROR! buffer overflow: IO_MSG, Please report this error."});
  }
  if (index == records_.size()) return Deliver({request_});

  recordSent_ = index;
  SerialResult result = refusedReplyRunning_ ? SerialResult::Ok : port_->DiscardInput();
  if (result == SerialResult::Ok) result = port_->Write(records_[index]);
  if (result != SerialResult::Ok) return ReportError(result);
  received_ = 0;
  AwaitReply();
}

void DV_LINK::Retry(LinkCode reason) {
  // An item is always written again from its first record.
  if (++retries_ <= MostRetries) return SendRecord(0);
  retries_ = 0;
  ReportError(reason);
}

void DV_LINK::AwaitReply() {
  reply_.clear();
  receiveOverflow_ = false;
  deadline_ = events_.Now() + (step_ == Step::Pause ? StartUpPause : ReplyTimeout);
}

void DV_LINK::Poll() {
  if (deadline_ && step_ == Step::Pause && events_.Now() >= *deadline_) Handshake();

  for (int count = 0; deadline_ && step_ != Step::Pause && count < MostBytesPerPoll; ++count) {
    const auto [result, byte] = port_->Read();
    if (result == SerialResult::Ok && ++received_ > MostBytesPerExchange) {
      refusedReplyRunning_ = false;
      ReportError(step_ == Step::Attention ? LinkCode::Timeout : LinkCode::TooLong);
    } else if (result == SerialResult::Ok) {
      deadline_ = events_.Now() + ReplyTimeout;
      Receive(byte);
    } else if (result != SerialResult::InputQueueEmpty) {
      ReportError(result);
    } else if (events_.Now() >= *deadline_) {
      refusedReplyRunning_ = false;
      ReportError(LinkCode::Timeout);
    } else {
      return;
    }
  }
}

void DV_LINK::PrepareWait(platform::WaitSet& wait) const {
  if (!deadline_) return;
  wait.AddDeadline(*deadline_);
  if (step_ != Step::Pause) port_->PrepareWait(wait);
}

void DV_LINK::Receive(char byte) {
  if (step_ == Step::Attention) {
    if (byte == host_.RadioAcknowledgement()) Handshake();
    return;
  }
  if (refusedReplyRunning_) {
    refusedReplyRunning_ = byte != Prompt;
    return;
  }

  const bool full = std::ssize(reply_) >= limits_.replySize;
  if (full && limits_.longReply == LongReply::Refused) {
    refusedReplyRunning_ = byte != Prompt;
    ReportError(LinkCode::TooLong);
  } else if (byte == Prompt) {
    reply_ += byte;
    HandleReply();
  } else if (full) {
    receiveOverflow_ = true;
  } else {
    reply_ += byte;
  }
}

void DV_LINK::HandleReply() {
  deadline_.reset();
  switch (const LinkCode code = CodeOfReply(reply_)) {
    case LinkCode::Ok: return DeliverReply();
    case LinkCode::EsnCorrupted:
    case LinkCode::DatabaseCorrupted:
      return events_.Post({.code = EV_LINK_FATAL, .text = std::string(MessageOfCode(code))});
    case LinkCode::InvalidDatabase: return ReportError(code);
    default: return Retry(code);
  }
}

void DV_LINK::DeliverReply() {
  if (step_ != Step::Up) return Handshake();
  if (request_ == RQ_WRITE_ITEM) return SendRecord(recordSent_ + 1);

  IO_MSG reply{request_};
  std::string_view text = reply_;
  if (codec_.Read(text, reply, receiveOverflow_) != LinkCode::Ok) return Retry(LinkCode::ParsingError);
  // A request that was repeated while its reply was still on the way is answered twice.
  if (request_ == RQ_READ_ITEM && !reply.data.empty() && reply.item != item_) return AwaitReply();
  Deliver(std::move(reply));
}

void DV_LINK::Deliver(IO_MSG reply) {
  retries_ = 0;
  events_.Post({.code = EV_LINK_REPLY, .data = std::move(reply)});
}

void DV_LINK::ReportError(LinkCode code) {
  deadline_.reset();
  events_.Post({.code = EV_LINK_ERROR, .text = std::string(MessageOfCode(code))});
}

}  // namespace kpt
