#pragma once

#include "kit/window_manager.h"
#include "services/dialog_layouts.h"
#include "services/messenger.h"
#include "services/program_state.h"

namespace kpt {

// Beeps, shows a text and waits for the answer in a loop of its own, during which other windows and the devices go on
// handling their events.
class SY_MESSAGE_BOX final : public Messenger {
 public:
  SY_MESSAGE_BOX(kit::WindowManager& windows, ProgramState& program, const MessageBoxLayout& layout)
      : windows_(windows), program_(program), layout_(layout) {}

  void Report(std::string_view text) override { Show(text, Buttons::Ok); }
  void ReportWithCancel(std::string_view text) override { Confirm(text); }
  // With a Cancel button. True only for OK.
  bool Confirm(std::string_view text) { return Show(text, Buttons::OkCancel); }

  void QueueFieldError(std::string text) override;
  // For the window that is given EV_SHOW_FIELD_ERROR.
  void ShowFieldError(std::string_view text);

  void Beep() const { windows_.Screen().Beep(); }

 private:
  enum class Buttons { Ok, OkCancel };

  bool Show(std::string_view text, Buttons buttons);

  kit::WindowManager& windows_;
  ProgramState& program_;
  MessageBoxLayout layout_;
};

}  // namespace kpt
