#pragma once

#include <string>

#include "kit/menu_bar.h"
#include "kit/window.h"
#include "services/services.h"

namespace kpt {

enum class PageMode {
  Dialog,
  DataPage,  // Opens over the whole screen.
  Bare,      // Brings no system button and no menu bar.
};

struct PageOptions {
  std::string title;
  int helpContext = 0;
  PageMode mode = PageMode::Dialog;
  kit::Rect area;
  bool printable = true;  // Has a menu bar with the Print command.
  kit::Look look = kit::Look::Normal;
};

// The base of the database pages, the dialogs and the help window: their frame, printing, and the showing of field
// errors. Esc and the system menu give it kit::ev::CloseRequest.
class WN_PAGE : public kit::Window {
 public:
  WN_PAGE(Services& services, const PageOptions& options);

  // Hands the window to the spooler as a page of text. It need not be on the screen.
  void Print();

  kit::Reply Event(const kit::Event& event) override;

 protected:
  Services& GetServices() const { return services_; }
  // Only a printable window has one.
  kit::MenuBar& GetMenuBar() const { return *menuBar_; }

 private:
  Services& services_;
  kit::MenuBar* menuBar_ = nullptr;
};

}  // namespace kpt
