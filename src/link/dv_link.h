#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/lk_record.h"
#include "kit/event_manager.h"
#include "link/link_limits.h"
#include "platform/host.h"

namespace kpt {

inline constexpr kit::DeviceType DV_TYPE_LINK{70};

// Results. A reply has the IO_MSG as its data, with RQ_CONFIRM for the link coming up; the errors have a text.
inline constexpr kit::EventCode EV_LINK_REPLY{12016};
inline constexpr kit::EventCode EV_LINK_FATAL{12017};

// Commands. The raw code is the port, the item or the database; an item to write comes as an RI_ITEM in the data.
inline constexpr kit::EventCode EV_LINK_OPEN{12020};
inline constexpr kit::EventCode EV_LINK_CLOSE{12021};
inline constexpr kit::EventCode EV_LINK_READ_CONFIG{12022};
inline constexpr kit::EventCode EV_LINK_READ_ITEM{12023};
inline constexpr kit::EventCode EV_LINK_WRITE_ITEM{12024};
inline constexpr kit::EventCode EV_LINK_ENTER_PROGRAMMING{12025};
inline constexpr kit::EventCode EV_LINK_EXIT_PROGRAMMING{12026};
inline constexpr kit::EventCode EV_LINK_READ_SIZE{12027};
inline constexpr kit::EventCode EV_LINK_SELECT_DATABASE{12028};
inline constexpr kit::EventCode EV_LINK_READ_LIST{12029};
inline constexpr kit::EventCode EV_LINK_RETRY{12030};

// Owns the serial port: wakes the radio, sends one request at a time, and answers every command but the closing one
// with exactly one result. A failed exchange is tried three times more.
class DV_LINK final : public kit::Device {
 public:
  DV_LINK(platform::Host& host, kit::EventManager& events, LinkLimits limits);

  kit::Reply Event(const kit::Event& event) override;
  void Poll() override;
  void PrepareWait(platform::WaitSet& wait) const override;

 private:
  enum class Step {
    Asleep,
    Attention,  // '^' is sent, and the acknowledgement awaited.
    Pause,      // '#' is sent, and the radio is given a second to start its command mode.
    Greeting,   // Its first prompt is awaited,
    Probe,      // and then the prompt that answers a bare carriage return.
    Up,
  };

  void Open(int comPort);
  void Handshake();

  void SendRequest(const IO_MSG& request);
  void SendRecord(std::size_t index);
  void Retry(LinkCode reason);
  void AwaitReply();

  void Receive(char byte);
  void HandleReply();
  void DeliverReply();
  void Deliver(IO_MSG reply);
  void ReportError(LinkCode code);
  void ReportError(platform::SerialResult result) { ReportError(static_cast<LinkCode>(result)); }

  platform::Host& host_;
  kit::EventManager& events_;
  LinkLimits limits_;
  LK_RECORD codec_;

  std::unique_ptr<platform::SerialPort> port_;
  Step step_ = Step::Asleep;
  std::optional<platform::TimePoint> deadline_;  // Set while a reply or the end of the pause is awaited.

  Request request_ = RQ_ATTENTION;
  int item_ = 0;
  std::vector<std::string> records_;
  bool oversized_ = false;
  std::size_t recordSent_ = 0;
  int retries_ = 0;

  std::string reply_;
  int received_ = 0;  // Bytes since the request was sent, kept or not.
  bool receiveOverflow_ = false;
  bool refusedReplyRunning_ = false;  // The prompt of a refused reply is yet to come, and must not pass for an answer.
};

}  // namespace kpt
