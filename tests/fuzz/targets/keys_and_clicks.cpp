// Works a whole program, which holds the demo radio's data and has that radio on its cable. A printable byte is typed,
// a control character stands for a key, and any other byte for an Action, which takes the bytes that it needs.
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "support/program/program_driver.h"

namespace kpt::fuzz {
namespace {

namespace keys = kit::keys;
using namespace std::chrono_literals;
using test::ProgramDriver;

constexpr int Levels = 8;
// Counts the codes from FirstNamed up to and including F12, hence the 1.
constexpr int NamedKeys = keys::F(12).code - kit::Key::FirstNamed + 1;
constexpr int MostRepeats = 40;
// Neither side exceeds 256, so Below takes a single byte for each coordinate.
constexpr kit::Size LargestScreen{140, 60};

constexpr kit::Key UsualKeys[] = {
    keys::Enter, keys::Escape, keys::Tab,  Shift(keys::Tab), keys::Up,         keys::Down,      keys::Backspace,
    keys::F(1),  keys::F(2),   keys::F(3), Ctrl(keys::F(2)), Ctrl(keys::F(3)), Ctrl(keys::Tab), keys::End,
};

// Many of these lie at or just beyond the limits of 8, 16 and 32 bit numbers, such as 255 and 256,
// which chance would seldom type.
constexpr std::string_view TellingTexts[] = {
    "",    "0",   "1",    "-1",    "2",     "99",         "200",         "255",
    "256", "999", "8191", "32768", "65536", "2147483647", "-2147483648", "99999999999",
    ".5",  "é€",  "*#",   "FFFF",  "150.0", "450.0125",   "demo",        "..",
};

using Action = void (*)(ProgramDriver& program, Input& input);

void Repeat(ProgramDriver& program, kit::Key key, int times) {
  for (; times > 0; --times) program.screen.Press(key);
}

kit::Point AnyCell(Input& input) { return {input.Below(LargestScreen.width), input.Below(LargestScreen.height)}; }

void PressNamedKey(ProgramDriver& program, Input& input) {
  // A braced list is evaluated from left to right, so the key's byte always comes before those of
  // the three flags.
  program.screen.Press({kit::Key::FirstNamed + input.Below(NamedKeys), input.Flag(), input.Flag(), input.Flag()});
}

void PressHotKey(ProgramDriver& program, Input& input) { program.screen.Press(kit::Alt(input.Byte())); }

void HoldKey(ProgramDriver& program, Input& input) {
  const kit::Key key = input.OneOf(UsualKeys);
  Repeat(program, key, input.Below(MostRepeats));
}

void OpenPage(ProgramDriver& program, Input& input) {
  program.screen.Press(kit::Alt(U'e'));
  // Moves down 0 to n - 1 times for n pages. There must be at least one page, as Below divides by
  // its limit.
  Repeat(program, keys::Down, input.Below(program.GetProduct().pages.size()));
  program.screen.Press(keys::Enter);
}

void EnterText(ProgramDriver& program, Input& input) {
  program.screen.Press(keys::Backspace);
  program.screen.Type(input.OneOf(TellingTexts));
  program.screen.Press(keys::Enter);
}

void Click(ProgramDriver& program, Input& input) { program.screen.Click(AnyCell(input)); }

void UseMouse(ProgramDriver& program, Input& input) {
  using enum kit::Mouse::Action;
  constexpr kit::Mouse::Action Actions[] = {Press, Drag, Release, WheelUp, WheelDown};
  // Taken in a statement of its own because the order in which function arguments are evaluated is
  // not fixed. Otherwise the same input could mean different events under different compilers.
  const kit::Mouse::Action action = input.OneOf(Actions);
  program.screen.Input(kit::MouseEvent(action, AnyCell(input)));
}

void Resize(ProgramDriver& program, Input& input) {
  const kit::Point corner = AnyCell(input);
  // Cells count from 0, so adding 1 gives sizes from 1 by 1 to 140 by 60 and never an empty
  // screen.
  program.screen.Resize({corner.x + 1, corner.y + 1});
}

// The program comes to rest and paints; what follows meets it as its devices wake.
void Pause(ProgramDriver& program, Input& /*input*/) {
  program.screen.Then([&program] { program.screen.Clock().Advance(3s); });
}

void SpoilExchange(ProgramDriver& program, Input& input) {
  const sim::Fault fault{
      .kind = input.OneOf(sim::FaultKinds).kind, .exchange = input.Byte(), .persistent = input.Flag()};
  // The fault is captured by value, since the step may run after this function has returned.
  program.screen.Then([&program, fault] { program.radio.SetFault(fault); });
}

// A byte picks its action by position: 0x8B gives 11, and 11 % 10 is 1, PressHotKey. Adding,
// removing or moving an entry changes what existing inputs do.
constexpr Action Actions[] = {PressNamedKey, PressHotKey, HoldKey, OpenPage, EnterText,
                              Click,         UseMouse,    Resize,  Pause,    SpoilExchange};

}  // namespace

void KeysAndClicks(const Subject& subject, Input input) {
  ProgramDriver program(subject.product);
  program.host.confined = true;
  program.host.directory.Write("demo.dat", subject.dataFile);
  program.radio = sim::Radio(subject.radio);
  program.LogIn(input.Below(Levels));
  subject.Fill(program.GetDatabase());
  program.GetServices().events.Add(std::make_unique<MessageWatch>(program.GetServices().windows));

  while (!input.IsEmpty()) {
    const std::uint8_t byte = input.Byte();
    if (byte < ' ') {
      // With 14 keys, byte 0 is Enter, and byte 16 wraps round to 2, Tab.
      program.screen.Press(UsualKeys[byte % std::size(UsualKeys)]);
    } else if (byte <= INT8_MAX) {
      program.screen.Press(kit::Key{byte});
    } else {
      Actions[(byte & INT8_MAX) % std::size(Actions)](program, input);
    }
  }
  // Gives timed work that the last input set off a chance to go on under the watch.
  program.Wait(3s);
}

}  // namespace kpt::fuzz
