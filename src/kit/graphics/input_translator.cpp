/*
 * Sorts SDL's events into the kit's, giving an empty list for those of no interest. A key press
 * and the text it types arrive separately, so the work is divided: named keys and commands are
 * reported from the press, other characters from the text. The last key pressed is remembered
 * between the two, because a text event does not carry modifiers.
 */
#include "kit/graphics/input_translator.h"

#include <array>
#include <optional>

#include "kit/unicode.h"

namespace kpt::kit {
namespace {

struct NamedKey {
  Key key;
  SDL_Keycode code;
  std::optional<SDL_Keycode> keypadCode;  // While Num Lock is off.
};

// A key without a second code leaves it empty, and an empty optional equals no key code.
constexpr auto NamedKeys = std::to_array<NamedKey>({
    {keys::Enter, SDLK_RETURN},
    {keys::Enter, SDLK_KP_ENTER},
    {keys::Escape, SDLK_ESCAPE},
    {keys::Tab, SDLK_TAB},
    {keys::Backspace, SDLK_BACKSPACE},
    {keys::Delete, SDLK_DELETE, SDLK_KP_PERIOD},
    {keys::Insert, SDLK_INSERT, SDLK_KP_0},
    {keys::Home, SDLK_HOME, SDLK_KP_7},
    {keys::End, SDLK_END, SDLK_KP_1},
    {keys::PageUp, SDLK_PAGEUP, SDLK_KP_9},
    {keys::PageDown, SDLK_PAGEDOWN, SDLK_KP_3},
    {keys::Up, SDLK_UP, SDLK_KP_8},
    {keys::Down, SDLK_DOWN, SDLK_KP_2},
    {keys::Left, SDLK_LEFT, SDLK_KP_4},
    {keys::Right, SDLK_RIGHT, SDLK_KP_6},
});

bool IsHeld(const SDL_Keysym& key, unsigned modifiers) { return (key.mod & modifiers) != 0; }

// Many keyboards type further characters with the right Alt key, so only its text can tell what it means.
bool IsCommand(const SDL_Keysym& key) { return IsHeld(key, KMOD_CTRL) || IsHeld(key, KMOD_LALT); }

std::optional<Key> NameOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return keys::F(key.sym - SDLK_F1 + 1);
  for (const NamedKey& named : NamedKeys) {
    // With Num Lock off, keypad 7 is Home. With it on, the key has no name here and its digit
    // arrives as text.
    if (named.code == key.sym || (named.keypadCode == key.sym && !IsHeld(key, KMOD_NUM))) return named.key;
  }
  return std::nullopt;
}

std::vector<Event> ButtonEvent(const SDL_MouseButtonEvent& button, Mouse::Action action) {
  if (button.button != SDL_BUTTON_LEFT) return {};
  return {MouseEvent(action, {button.x, button.y})};
}

std::vector<Event> MotionEvent(const SDL_MouseMotionEvent& motion) {
  // Movement counts only as a drag, with the left button held.
  if ((motion.state & SDL_BUTTON_LMASK) == 0) return {};
  return {MouseEvent(Mouse::Action::Drag, {motion.x, motion.y})};
}

std::vector<Event> WheelEvent(const SDL_MouseWheelEvent& wheel) {
  if (wheel.y == 0) return {};
  return {MouseEvent(wheel.y > 0 ? Mouse::Action::WheelUp : Mouse::Action::WheelDown, {wheel.mouseX, wheel.mouseY})};
}

std::vector<Event> WindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    // SDL sends this for a change of size by the user and by the program alike.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return {{.code = ev::Resize}};
    case SDL_WINDOWEVENT_EXPOSED: return {{.code = ev::Redisplay}};
    case SDL_WINDOWEVENT_CLOSE: return {{.code = ev::ExitRequest}};
    default: return {};
  }
}

}  // namespace

std::vector<Event> InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyPressed(event.key.keysym);
    case SDL_TEXTINPUT: return TextTyped(event.text.text);
    case SDL_MOUSEBUTTONDOWN: return ButtonEvent(event.button, Mouse::Action::Press);
    case SDL_MOUSEBUTTONUP: return ButtonEvent(event.button, Mouse::Action::Release);
    case SDL_MOUSEMOTION: return MotionEvent(event.motion);
    case SDL_MOUSEWHEEL: return WheelEvent(event.wheel);
    case SDL_WINDOWEVENT: return WindowEvent(event.window);
    // Text can also arrive without a key press, as from an input method, and must not be judged by
    // the modifiers of a key already released.
    case SDL_KEYUP: lastKey_ = {}; return {};
    default: return {};
  }
}

std::vector<Event> InputTranslator::KeyPressed(const SDL_Keysym& key) {
  // Stored before any return, since the text that follows is judged by it whatever the key was.
  lastKey_ = key;
  const bool ctrl = IsHeld(key, KMOD_CTRL);
  const bool alt = IsHeld(key, KMOD_ALT);
  if (const auto named = NameOf(key)) return {KeyEvent({named->code, IsHeld(key, KMOD_SHIFT), ctrl, alt})};

  const auto character = static_cast<char32_t>(key.sym);
  // An ordinary character is left to the text event, or it would be reported twice. The key code
  // ignores Shift, so Ctrl+Shift+A gives the same event as Ctrl+A.
  if (!IsCommand(key) || !Key{character}.IsCharacter()) return {};
  return {KeyEvent({.code = character, .ctrl = ctrl, .alt = alt})};
}

std::vector<Event> InputTranslator::TextTyped(std::string_view text) const {
  // KeyPressed() has already dealt with this key as a command.
  if (IsCommand(lastKey_)) return {};
  std::vector<Event> events;
  for (const char32_t character : FromUtf8(text)) {
    // If the right Alt key changes nothing, it is meant as plain Alt: with X it types "x", the
    // key's own character, and gives Alt+X. Where the layout makes a euro sign of E, the two
    // differ and the sign is reported without Alt.
    const bool alt = IsHeld(lastKey_, KMOD_RALT) && character == static_cast<char32_t>(lastKey_.sym);
    events.push_back(KeyEvent({.code = character, .alt = alt}));
  }
  return events;
}

}  // namespace kpt::kit
