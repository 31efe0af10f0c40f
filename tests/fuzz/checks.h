// What must hold whatever the input. A breach throws, which fails a test and stops the fuzzer.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "fields/fi_list.h"
#include "kit/device.h"
#include "kit/window_manager.h"

namespace kpt::fuzz {

void Require(bool condition, std::string_view breach);

// The contents of all fields, for telling whether any has changed.
using Snapshot = std::vector<std::tuple<std::vector<FI_BASE::Value>, std::vector<int>, bool>>;
Snapshot ContentsOf(const FI_LIST& db);

// Takes messages in place of a user, who must meet neither a flood of them nor one that tells of a mistake in the
// program.
class MessageCheck final : public Messenger {
 public:
  void Report(std::string_view text) override;
  void QueueFieldError(std::string text) override { Report(text); }

 private:
  int count_ = 0;
};

// Passes the text of every message box that comes up on to a MessageCheck.
class MessageWatch final : public kit::Device {
 public:
  explicit MessageWatch(const kit::WindowManager& windows) : Device(kit::DeviceType{}), windows_(windows) {}

  kit::Reply Event(const kit::Event& /*event*/) override { return kit::Reply::Ignored; }
  void Poll() override;
  void PrepareWait(platform::WaitSet& /*wait*/) const override {}

 private:
  const kit::WindowManager& windows_;
  kit::WindowId newest_ = kit::WindowId::None;
  MessageCheck check_;
};

}  // namespace kpt::fuzz
