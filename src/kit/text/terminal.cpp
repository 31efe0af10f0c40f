#include "kit/text/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <clocale>

#include "platform/environment.h"
#include "platform/text.h"

namespace kpt::kit {
namespace {

// A remote login often names a locale that is not installed here, which still tells the terminal's encoding.
bool AdoptUnicodeLocale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    std::optional<std::string> name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      if (!name) name = platform::EnvironmentVariable(variable);
    }
    if (ToUpper(name.value_or("")).find(".UTF") != std::string::npos) std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

bool UnderlinesInColour() {
  constexpr int UnderlineBit = 2;
  const int lostInColour = tigetnum("ncv");
  return lostInColour < 0 || (lostInColour & UnderlineBit) == 0;
}

attr_t AttributesOf(Emphasis emphasis) {
  return (emphasis.reverse ? A_REVERSE : 0) | (emphasis.bold ? A_BOLD : 0) | (emphasis.underline ? A_UNDERLINE : 0) |
         (emphasis.dim ? A_DIM : 0);
}

}  // namespace

std::unique_ptr<Terminal> Terminal::Open() {
  auto terminal = std::make_unique<Terminal>();
  if (!terminal->Start()) return nullptr;
  return terminal;
}

Terminal::~Terminal() {
  if (screen_ == nullptr) return;
  Leave();
  delscreen(screen_);
}

bool Terminal::Start() {
  if (tcgetattr(STDIN_FILENO, &rescue_.settings) != 0) return false;
  // Standard output may be redirected to keep what the program prints at its end.
  rescue_.descriptor = fcntl(isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  output_.reset(fdopen(rescue_.descriptor, "w"));
  const std::optional<std::string> description = ChooseDescription(rescue_.descriptor);
  if (!output_ || !description) return false;

  abilities_.unicode = AdoptUnicodeLocale();
  use_env(false);  // LINES and COLUMNS would pin the size.
  use_tioctl(true);
  screen_ = newterm(description->c_str(), output_.get(), stdin);
  if (screen_ == nullptr) return false;

  raw();
  noecho();
  nonl();
  typeahead(-1);  // Otherwise curses would abandon an update whenever a key is waiting.
  def_prog_mode();
  if (has_colors() && start_color() == OK) abilities_.colours = COLORS;
  abilities_.underlineInColour = UnderlinesInColour();
  modes_ = ExtraModes();
  rescue_.bytes = modes_.leave + Capability("cnorm") + Capability("rmcup");
  Enter();
  return true;
}

void Terminal::Enter() {
  signals_.SetRescue(&rescue_);
  reset_prog_mode();
  if (!entered_) Send(modes_.enter);
  entered_ = true;
  Invalidate();
}

void Terminal::Leave() {
  if (!entered_) return;
  entered_ = false;
  endwin();
  Send(modes_.leave);
  tcsetattr(rescue_.descriptor, TCSAFLUSH, &rescue_.settings);  // Drops the mouse reports that are still unread.
  signals_.SetRescue(nullptr);
}

Size Terminal::Measure() {
  winsize size{};
  if (ioctl(rescue_.descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  return {COLS, LINES};
}

void Terminal::Put(Point position, const Cell& cell) {
  const CellLook look = LookOf(cell, abilities_);
  const int pair = abilities_.colours >= FewestColours ? alloc_pair(look.foreground, look.background) : 0;
  const std::array<wchar_t, 2> text{static_cast<wchar_t>(look.character)};
  cchar_t character{};
  setcchar(&character, text.data(), AttributesOf(look.emphasis), static_cast<short>(pair), nullptr);
  mvadd_wchnstr(position.y, position.x, &character, 1);
}

void Terminal::Update(std::optional<Point> cursor) {
  if (!entered_) return;
  leaveok(stdscr, !cursor);
  if (cursor) {
    wmove(stdscr, cursor->y, cursor->x);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
  curs_set(cursor ? 1 : 0);
}

void Terminal::Invalidate() { clearok(curscr, true); }

// The bell of curses would fall back on a flash, which pauses.
void Terminal::Beep() { Send(Capability("bel")); }

void Terminal::Send(const std::string& bytes) const {
  std::fputs(bytes.c_str(), output_.get());
  std::fflush(output_.get());
}

}  // namespace kpt::kit
