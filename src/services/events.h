// The program's own events, and the keys that give them.
#pragma once

#include "kit/event.h"

namespace kpt::kit {
class EventMap;
}

namespace kpt {

// The commands of the main window's menus. A page's command is EV_PAGE_FIRST plus its position.
inline constexpr kit::EventCode EV_PRINT{10001};
inline constexpr kit::EventCode EV_SHELL{10003};
inline constexpr kit::EventCode EV_COLOURS{10004};
inline constexpr kit::EventCode EV_DEFAULTS{10005};
inline constexpr kit::EventCode EV_READ{10007};
inline constexpr kit::EventCode EV_PROGRAM{10008};
inline constexpr kit::EventCode EV_LOAD{10009};
inline constexpr kit::EventCode EV_SAVE{10010};
inline constexpr kit::EventCode EV_SAVE_AS{10011};
inline constexpr kit::EventCode EV_NEW{10012};
inline constexpr kit::EventCode EV_PAGE_FIRST{11000};

// The answers to "Run Final Validation?".
inline constexpr kit::EventCode EV_SAVE_UNVALIDATED{10040};
inline constexpr kit::EventCode EV_SAVE_VALIDATED{10041};
inline constexpr kit::EventCode EV_SAVE_AS_UNVALIDATED{10042};
inline constexpr kit::EventCode EV_SAVE_AS_VALIDATED{10043};
inline constexpr kit::EventCode EV_PROGRAM_UNVALIDATED{10044};
inline constexpr kit::EventCode EV_PROGRAM_VALIDATED{10045};

// Other news for the main window.
inline constexpr kit::EventCode EV_FILE_NAME{10052};  // With the name as its text.
inline constexpr kit::EventCode EV_OPEN_EDIT_MENU{10070};

// The buttons of dialogs.
inline constexpr kit::EventCode EV_OK{10029};
inline constexpr kit::EventCode EV_CANCEL{10030};
inline constexpr kit::EventCode EV_YES{10048};
inline constexpr kit::EventCode EV_NO{10049};
inline constexpr kit::EventCode EV_NO_ANSWER{10047};  // A question was closed without one.

// Pages and their fields.
inline constexpr kit::EventCode EV_CLOSE_VALIDATED{10038};
inline constexpr kit::EventCode EV_CLOSE_UNVALIDATED{10039};
inline constexpr kit::EventCode EV_LEAVE_TABLE{10058};
inline constexpr kit::EventCode EV_INSERT_ROW{10059};
inline constexpr kit::EventCode EV_DELETE_ROW{10061};
inline constexpr kit::EventCode EV_INSERT_FIELD{10063};
inline constexpr kit::EventCode EV_DELETE_FIELD{10064};
inline constexpr kit::EventCode EV_SHOW_FIELD_ERROR{10069};  // With the message as its text.
inline constexpr kit::EventCode EV_SCROLL_LEFT{15005};
inline constexpr kit::EventCode EV_SCROLL_RIGHT{15006};
inline constexpr kit::EventCode EV_SCROLL_UP{15007};
inline constexpr kit::EventCode EV_SCROLL_DOWN{15008};

// The states of the Radio Window, each of which has a text for the status line.
inline constexpr kit::EventCode EV_RADIO_CLOSE{12002};
inline constexpr kit::EventCode EV_RADIO_CONNECT{12005};
inline constexpr kit::EventCode EV_RADIO_READ_CONFIG{12007};
inline constexpr kit::EventCode EV_RADIO_ENTER_PROGRAMMING{12008};
inline constexpr kit::EventCode EV_RADIO_EXIT_PROGRAMMING{12009};
inline constexpr kit::EventCode EV_RADIO_READ_SIZE{12010};
inline constexpr kit::EventCode EV_RADIO_SELECT_DATABASE{12011};
inline constexpr kit::EventCode EV_RADIO_READ_LIST{12012};
inline constexpr kit::EventCode EV_RADIO_READ_ITEMS{12013};
inline constexpr kit::EventCode EV_RADIO_WRITE_ITEMS{12014};
inline constexpr kit::EventCode EV_RADIO_MAP_ITEMS{12015};
inline constexpr kit::EventCode EV_LINK_ERROR{12018};

void AddProgramKeys(kit::EventMap& map);

}  // namespace kpt
