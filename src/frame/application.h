#pragma once

#include "frame/heap_watch.h"
#include "frame/help/sy_help.h"
#include "frame/product.h"
#include "services/services.h"

namespace kpt {

// One run of a program, with all the state that it has. What it is given must outlive it.
class Application {
 public:
  Application(const Product& product, platform::Host& host, kit::Display& display, const platform::Clock& clock);

  // Opens the main window, and handles events until the program is told to end.
  void Run(HeapWatch& heap);

  Services& GetServices() { return services_; }
  Database& GetDatabase() { return database_; }

 private:
  void WarnOfLowMemory(std::uint32_t freeHeap);

  const Product& product_;
  kit::EventManager events_;
  kit::WindowManager windows_;
  Services services_;
  Database database_;
  SY_HELP help_;
  kit::WindowId exitQuestion_ = kit::WindowId::None;
};

}  // namespace kpt
