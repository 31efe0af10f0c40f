#pragma once

#include <string>
#include <string_view>

#include "kit/window.h"
#include "services/services.h"

namespace kpt {

// A question. When it has gone, it queues exactly one of `yes`, `no` and EV_NO_ANSWER for the windows beneath.
class WN_YES_NO final : public kit::Window {
 public:
  WN_YES_NO(Services& services, std::string title, std::string_view question, kit::EventCode yes, kit::EventCode no);

  // A line beneath the question.
  void AddRemark(std::string_view text);

  kit::Reply Event(const kit::Event& event) override;

 private:
  Services& services_;
  kit::EventCode yes_;
  kit::EventCode no_;
  kit::EventCode answer_ = EV_NO_ANSWER;
};

}  // namespace kpt
