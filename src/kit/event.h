// The one record that carries input, the kit's notifications and the program's own commands.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "kit/geometry.h"
#include "kit/key.h"

namespace kpt::kit {

// What an event means. Codes can be compared and switched on, but a number does not become one by accident. The
// program declares its own from 10000 upward: `inline constexpr kit::EventCode EV_PRINT{10001};`
class EventCode {
 public:
  constexpr EventCode() = default;
  constexpr explicit EventCode(int value) : value_(value) {}

  constexpr operator int() const { return value_; }  // NOLINT(google-explicit-constructor)
  constexpr bool IsProgramCode() const { return value_ >= FirstProgramCode; }

 private:
  static constexpr int FirstProgramCode = 10000;

  int value_ = 0;
};

namespace ev {

inline constexpr EventCode None{0};

// From the display.
inline constexpr EventCode Key{1};
inline constexpr EventCode Mouse{2};
inline constexpr EventCode Resize{3};

// To the window manager, as a rule through the queue.
inline constexpr EventCode Exit{10};         // Ends the program: every loop stops.
inline constexpr EventCode ExitRequest{11};  // Runs the exit hook, which may ask the user first.
inline constexpr EventCode Close{12};        // Closes the target window, or else the top one.
inline constexpr EventCode Redisplay{13};    // Sends the whole screen afresh. No change of state ever needs it.
inline constexpr EventCode Help{14};         // Runs the help hook with the help context of the focus.
inline constexpr EventCode NextWindow{15};   // Raises the window beneath the top one, unless that is modal.

// To window objects.
inline constexpr EventCode Show{20};          // The object has come onto the screen, with its window or after it.
inline constexpr EventCode Removed{21};       // The object has been removed, or its window closed.
inline constexpr EventCode Current{22};       // The object has gained the focus, or its window is on top again.
inline constexpr EventCode Leave{23};         // The object loses the focus, or its window is being covered.
inline constexpr EventCode Select{24};        // Enter, or the press of a button.
inline constexpr EventCode CloseRequest{25};  // The user wants the window closed. Unless handled, it closes.

// Commands that a window carries out.
inline constexpr EventCode NextField{30};
inline constexpr EventCode PreviousField{31};
inline constexpr EventCode MenuBar{32};
inline constexpr EventCode SystemMenu{33};
inline constexpr EventCode Maximize{34};
inline constexpr EventCode Restore{35};
inline constexpr EventCode Move{36};     // The arrow keys move the window until Enter or Esc.
inline constexpr EventCode Stretch{37};  // The same for its size.

}  // namespace ev

// Only the left button and the wheel are reported, and motion only while the button is down.
struct Mouse {
  enum class Action { Press, Drag, Release, WheelUp, WheelDown };

  Action action = Action::Press;
  Point position;  // Display units as a display reports it; screen cells by the time an object sees it.

  bool IsWheel() const { return action == Action::WheelUp || action == Action::WheelDown; }
};

// Names a window without keeping it alive. No number is used twice.
enum class WindowId : std::uint32_t { None };

struct Event {
  EventCode code;
  int raw = 0;  // A number whose meaning goes with the code.
  std::string text;
  std::any data;
  WindowId target = WindowId::None;
  Key key;  // Of ev::Key. It stays when the event map turns the key into another code.
  Mouse mouse;
};

inline Event KeyEvent(Key key) { return {.code = ev::Key, .key = key}; }
inline Event MouseEvent(Mouse::Action action, Point position) {
  return {.code = ev::Mouse, .mouse = {action, position}};
}

// A handler's answer. Refusing an ev::Leave keeps the focus where it is; otherwise Refused counts as Handled.
enum class Reply { Ignored, Handled, Refused };

constexpr Reply HandledIf(bool handled) { return handled ? Reply::Handled : Reply::Ignored; }

}  // namespace kpt::kit
