/*
 * Builds the frame shared by the pages and handles the events they have in common. The constructor
 * adds the system menu and the Print command as the options ask. A derived page passes on what it
 * does not handle itself; Event then tries printing and field errors, next scrolling, and last the
 * kit's window.
 */
#include "fields/wn_page.h"

#include "fields/printout.h"
#include "fields/scrolling.h"
#include "services/wn_system_button.h"

namespace kpt {

WN_PAGE::WN_PAGE(Services& services, const PageOptions& options)
    : Window(options.area, {.title = options.title,
                            .maximizable = true,
                            .fullScreen = options.mode == PageMode::DataPage,
                            .look = options.look,
                            .helpContext = options.helpContext}),
      services_(services) {
  // menuBar_ stays null from here on, as it does for a page that is not printable, so GetMenuBar
  // must not be called on either.
  if (options.mode == PageMode::Bare) return;
  kit::Menu& menu = Attach<WN_SYSTEM_BUTTON>(services.systemMenuOpened);
  menu.Add("&Restore", kit::ev::Restore);
  menu.Add("Ma&ximize", kit::ev::Maximize);
  menu.Add(std::make_unique<WN_CLOSE_ITEM>());
  if (!options.printable) return;
  menuBar_ = &Attach<kit::MenuBar>();
  menuBar_->Add(services.layouts.printItem, EV_PRINT);
}

void WN_PAGE::Print() {
  if (services_.printer.Enqueue(Title(), MakePrintout(*this))) return;
  services_.messages.Report("ERROR! Failed to open temporary printf file.Check that there is space on your disk drive");
}

kit::Reply WN_PAGE::Event(const kit::Event& event) {
  switch (event.code) {
    case EV_PRINT:
      Print();
      // Reported here and not in Print, so that a caller printing many pages can report once at
      // the end.
      ReportPrinterStatus(services_);
      return kit::Reply::Handled;
    case EV_SHOW_FIELD_ERROR: services_.messages.ShowFieldError(event.text); return kit::Reply::Handled;
    default: return ScrollOnCommand(*this, event.code) ? kit::Reply::Handled : Window::Event(event);
  }
}

}  // namespace kpt
