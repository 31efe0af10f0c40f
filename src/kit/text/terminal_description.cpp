#include "kit/text/terminal_description.h"

#include <curses.h>
#include <linux/kd.h>
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/text.h"

namespace kpt::kit {
namespace {

constexpr int FunctionKeys = 12;

// Shift-F1 is F13, except with the kernel's built-in key map, which knows only ten function keys.
int ShiftedFunctionOffset() {
  constexpr unsigned char F1KeyCode = 59;
  constexpr int BuiltInOffset = 10;
  kbentry entry{.kb_table = K_SHIFTTAB, .kb_index = F1KeyCode};
  return ioctl(STDIN_FILENO, KDGKBENT, &entry) == 0 && entry.kb_value == K_F11 ? BuiltInOffset : FunctionKeys;
}

bool CanPlaceCursor(const std::string& name, int descriptor) {
  int failure = 0;  // With a place for it, curses prints nothing and does not exit.
  if (setupterm(name.c_str(), descriptor, &failure) != OK) return false;
  const bool can = !Capability("cup").empty();
  del_curterm(cur_term);
  return can;
}

}  // namespace

std::optional<std::string> ChooseDescription(int descriptor) {
  const std::string name = platform::EnvironmentVariable("TERM").value_or("dumb");
  // For history's sake these entries list eight colours; the terminals that go by their names take 256.
  const bool modest = name == "xterm" || name == "tmux" || name == "screen";
  if (const std::string richer = name + "-256color"; modest && CanPlaceCursor(richer, descriptor)) return richer;
  return CanPlaceCursor(name, descriptor) ? std::optional(name) : std::nullopt;
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  std::string bytes = value ? value : "";
  for (std::size_t delay = 0; (delay = bytes.find("$<")) != std::string::npos;) {
    bytes.erase(delay, std::min(bytes.find('>', delay), bytes.size()) - delay + 1);
  }
  return bytes;
}

TerminalModes ExtraModes() {
  const std::string_view name = termname();
  TerminalModes modes;
  // Presses and the wheel (1000), drags (1002), and positions in decimal, which has no limit (1006).
  if (!Capability("kmous").empty() && !name.starts_with("linux")) {
    modes.enter += "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
    modes.leave += "\x1B[?1006l\x1B[?1002l\x1B[?1000l";
  }
  // Alt as a leading Esc and not as an eighth bit (1036, whose setting is saved), and Ctrl-Tab apart from Tab (>4).
  if (name.starts_with("xterm") || name.starts_with("tmux")) {
    modes.enter += "\x1B[?1036s\x1B[?1036h\x1B[>4;1m";
    modes.leave += "\x1B[>4m\x1B[?1036r";
  }
  modes.enter += Capability("sgr0");
  modes.leave += Capability("sgr0");
  if (Capability("rmcup").empty()) modes.leave += Capability("clear");
  return modes;
}

std::vector<KeySequence> OwnKeySequences() {
  std::vector<KeySequence> sequences;
  const auto add = [&sequences](const std::string& name, Key key) {
    std::string bytes = Capability(name.c_str());
    if (bytes.size() > 1) sequences.push_back({std::move(bytes), key});
  };
  add("kcuu1", keys::Up);
  add("kcud1", keys::Down);
  add("kcub1", keys::Left);
  add("kcuf1", keys::Right);
  add("khome", keys::Home);
  add("kend", keys::End);
  add("kpp", keys::PageUp);
  add("knp", keys::PageDown);
  add("kich1", keys::Insert);
  add("kdch1", keys::Delete);
  add("kcbt", Shift(keys::Tab));
  for (int number = 1; number <= FunctionKeys; ++number) add(Format("kf%d", number), keys::F(number));
  const int offset = ShiftedFunctionOffset();
  for (int number = 1; number <= FunctionKeys; ++number) add(Format("kf%d", number + offset), Shift(keys::F(number)));
  return sequences;
}

Key ConsoleModifiers() {
  char state = TIOCL_GETSHIFTSTATE;  // The request, which the answer overwrites.
  if (ioctl(STDIN_FILENO, TIOCLINUX, &state) != 0) return {};
  const auto held = [state](int modifier) { return (state >> modifier & 1) != 0; };
  return {.shift = held(KG_SHIFT) || held(KG_SHIFTL) || held(KG_SHIFTR),
          .ctrl = held(KG_CTRL) || held(KG_CTRLL) || held(KG_CTRLR),
          .alt = held(KG_ALT)};
}

}  // namespace kpt::kit
