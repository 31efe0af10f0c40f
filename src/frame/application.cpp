/*
 * Sets up one run of the program and drives its event loop. The members are built in the order of
 * their declaration, each from earlier ones: the windows need the events, the services need the
 * windows, and the database needs the services.
 */
#include "frame/application.h"

#include "frame/colour_schemes.h"
#include "frame/confirm_exit.h"
#include "frame/wn_main.h"
#include "link/dv_link.h"

namespace kpt {

Application::Application(const Product& product, platform::Host& host, kit::Display& display,
                         const platform::Clock& clock)
    : product_(product),
      events_(display, clock),
      windows_(display, events_),
      services_(host, windows_, product.layouts),
      database_(product.database, services_.program, services_.messages),
      help_(services_, database_.GetFields(), product.helpTopics) {
  ApplyStoredColours(services_);
  events_.Add(std::make_unique<DV_LINK>(host, events_, product.link));
  // The remembered id keeps a second request to exit from opening another question while the first
  // is still open.
  windows_.SetExitHook([this] {
    if (!windows_.Find(exitQuestion_)) exitQuestion_ = ConfirmExit(services_);
  });
}

void Application::Run(HeapWatch& heap) {
  WarnOfLowMemory(heap.AtStart());
  windows_.Add(std::make_unique<WN_MAIN>(services_, product_, database_));
  while (!windows_.Exiting()) {
    const kit::Event event = events_.Get();
    // Measured before each dispatch, so the smallest figure reflects the heap between events, not
    // during one.
    heap.Measure();
    windows_.Dispatch(event);
  }
}

void Application::WarnOfLowMemory(std::uint32_t freeHeap) {
  if (freeHeap >= product_.lowMemory) return;
  services_.messages.Report(
      Format("This application may require %u of RAM, with only %u of RAM  available. ", product_.lowMemory, freeHeap));
}

}  // namespace kpt
