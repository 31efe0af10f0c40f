/*
 * Builds the services that the windows share. Members are made in the order of their declaration,
 * which must keep events and settings ahead of the printer, and program and layouts ahead of the
 * message box, as those are built from them.
 */
#include "services/services.h"

namespace kpt {

Services::Services(platform::Host& machine, kit::WindowManager& desktop, const DialogLayouts& places)
    : host(machine),
      windows(desktop),
      events(desktop.Events()),
      layouts(places),
      settings(machine),
      messages(desktop, program, layouts.messageBox),
      printer(events.Add(std::make_unique<DV_PRINTER>(machine, events, settings.ReadSymbol("PRINTERPORT", 0)))) {
  AddProgramKeys(windows.Keys());
}

void ReportPrinterStatus(Services& services) {
  if (const auto problem = services.printer.TakeProblem()) services.messages.Report(*problem);
}

}  // namespace kpt
