/*
 * Translates the event codes of the radio link into the texts shown for them. The results are
 * views of string literals, so they stay valid for the whole run and need no copy.
 */
#include "services/wn_status_line.h"

#include "services/events.h"

namespace kpt {

std::string_view WN_STATUS_LINE::GetStateText(kit::EventCode state) {
  switch (state) {
    case EV_LINK_ERROR: return "ERROR! Hit ESC to abort the Procedure !!!";
    case EV_RADIO_CONNECT: return "Establishing Serial Link to Radio...";
    case EV_RADIO_READ_CONFIG: return "Reading Configuration...";
    case EV_RADIO_READ_SIZE: return "Reading Database Size...";
    case EV_RADIO_SELECT_DATABASE: return "Selecting Database...";
    case EV_RADIO_READ_LIST: return "Reading Database list...";
    case EV_RADIO_READ_ITEMS: return "Reading Database Items...";
    case EV_RADIO_WRITE_ITEMS: return "Writing Database Items...";
    case EV_RADIO_CLOSE: return "Closing Existing Port...";
    case EV_RADIO_MAP_ITEMS: return "Mapping Items...";
    case EV_RADIO_ENTER_PROGRAMMING: return "Programming Mode Entered...";
    case EV_RADIO_EXIT_PROGRAMMING: return "Exiting Programming Mode...";
    // Any event can be passed in without a check beforehand: an empty result tells the caller that
    // it is no state of the link and that there is nothing to show.
    default: return {};
  }
}

}  // namespace kpt
