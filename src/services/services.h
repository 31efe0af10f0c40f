#pragma once

#include <optional>

#include "kit/window_manager.h"
#include "platform/host.h"
#include "services/dialog_layouts.h"
#include "services/dv_printer.h"
#include "services/events.h"
#include "services/program_state.h"
#include "services/sy_ini_file.h"
#include "services/sy_message_box.h"

namespace kpt {

// What every window of one running program is handed. No window may use it in its destructor, as the window manager
// outlives it.
struct Services {
  // Gives the window manager the program's keys, and the event manager the spooler.
  Services(platform::Host& machine, kit::WindowManager& desktop, const DialogLayouts& places = {});
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  platform::Host& host;
  kit::WindowManager& windows;
  kit::EventManager& events;
  const DialogLayouts layouts;
  ProgramState program;
  SY_INI_FILE settings;
  SY_MESSAGE_BOX messages;
  DV_PRINTER& printer;
  std::optional<platform::TimePoint> systemMenuOpened;  // When a click last opened one, in any window.
};

// Ends a print command by telling the user what keeps the printer from printing, if anything does.
void ReportPrinterStatus(Services& services);

}  // namespace kpt
