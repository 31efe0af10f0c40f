// Measures the family's programs as a user meets them: start, keys, pages, a read and a programming run at 4800 baud,
// rest and memory, in a terminal and in a window. It prints figures and judges nothing.
#include <fcntl.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/process_figures.h"
#include "bench/terminal_session.h"
#include "frame/wn_main.h"
#include "platform/process.h"
#include "support/eventually.h"
#include "support/scratch_directory.h"
#include "support/virtual_desktop.h"

namespace kpt::bench {
namespace {

using namespace std::chrono_literals;

// The closing carriage return is the Enter key, so a single Send both types the password and
// submits it.
constexpr std::string_view Password = "FITTERCREW\r";  // Every program knows it.
constexpr std::string_view Down = "\x1bOB";
constexpr std::string_view Escape = "\x1b";
constexpr Duration RestTime = 3s;

double Milliseconds(Duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }
double MiB(std::int64_t kib) { return static_cast<double>(kib) / 1024; }

struct PageFigure {
  std::string_view title;
  Duration opening{};
};

// Opens every page that the Edit menu offers, and answers the slowest.
PageFigure SlowestPage(TerminalSession& session, const Product& product) {
  // The title stays empty and the time zero when no page title is recognised, and the printed line
  // then shows a blank title with 0.0 ms.
  PageFigure slowest;
  for (std::size_t index = 0; index < product.pages.size(); ++index) {
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that follows
    // it, so an e written in the same literal would become part of the number.
    session.Send(
        "\x1b"
        "e");
    session.AwaitQuiet();
    // The menu opens on its first entry, so page 0 needs no Down and page 3 needs three. A short
    // silence after each press lets the program take one key before the next arrives.
    for (std::size_t step = 0; step < index; ++step) session.Send(Down), session.AwaitQuiet(10ms);
    session.Send("\r");
    const Duration opening = session.AwaitQuiet();
    std::string_view opened;
    // One title may be contained in another that is longer, so the longest title painted since
    // Enter names the page. A page is thus identified by what the screen shows and not by its
    // index.
    for (const PageForm& page : product.pages) {
      if (page.title.size() > opened.size() && session.Paints(page.title)) {
        opened = page.title;
      }
    }
    if (!opened.empty() && opening > slowest.opening) slowest = {opened, opening};

    session.Send(Escape);
    session.AwaitQuiet();
    // Closing a page may bring up this question. Answering n leaves without a validation, and
    // without an answer the keys for the next page would go to the question instead of the menu.
    if (session.Paints("Perform Validation?")) {
      session.Send("n");
      session.AwaitQuiet();
    }
    session.Send(Escape);  // The Edit menu opens again when a page closes.
    session.AwaitQuiet();
  }
  return slowest;
}

// Runs one session from start to rest, and each stage needs the one before: the login opens the
// menus, the read fills the pages, and programming sends back what was read. The figures are
// printed only at the end, so a stage that throws prints none.
void InATerminal(const family::Program& program) {
  const test::ScratchDirectory directory;
  TerminalSession session(program, directory.Path());
  // No key has been sent yet, so this counts from the start of the program. The 200 ms bridge
  // pauses while it starts up and are not part of the answer.
  const Duration firstScreen = session.AwaitQuiet(200ms);
  session.Send(Password);
  session.AwaitQuiet();

  session.Send(
      "\x1b"
      "r");
  session.AwaitQuiet();
  session.Send("\r");
  const std::size_t readFrom = 2;  // The wake-up call and the configuration are the handshake.
  // AwaitText runs before LinkSince is entered, so the exchanges are complete when they are
  // summed. Index 2 is the third exchange, the first one after the handshake.
  const auto read = session.LinkSince(readFrom, session.AwaitText("Done"));
  session.Send("\r");
  session.AwaitQuiet();

  // Once the radio is read, every page of the Edit menu can be chosen.
  std::vector<Duration> keys;
  session.Send(
      "\x1b"
      "e");
  session.AwaitQuiet();
  for (int press = 0; press < 20; ++press) {
    session.Send(Down);
    // The answer runs to the last byte painted, so the 20 ms of silence are not in it. A press
    // that paints nothing counts as zero.
    keys.push_back(session.AwaitQuiet(20ms));
  }
  session.Send(Escape);
  session.AwaitQuiet();
  // Sorted, the middle element is the median and the last is the slowest: of 20 presses, index 10
  // and index 19.
  std::ranges::sort(keys);

  const PageFigure page = SlowestPage(session, program.makeProduct());

  session.Send(
      "\x1b"
      "r");
  session.AwaitQuiet();
  session.Send("p");
  session.AwaitText("Run Final Validation?");
  // Taken before y starts the transfer, so it counts only earlier exchanges. With 40 behind it,
  // the handshake is 40 and 41, and the measurement starts at 42.
  const std::size_t programFrom = session.ExchangeCount() + readFrom;
  session.Send("y");
  const auto programming = session.LinkSince(programFrom, session.AwaitText("Done"));
  session.Send("\r");
  session.AwaitQuiet();

  // The kernel's counters run from the start of the process, so only the difference of two
  // readings tells what the rest itself cost. The peak memory is taken as it stands.
  const ProcessFigures before = Measure(session.ProcessId());
  session.Rest(RestTime);
  const ProcessFigures after = Measure(session.ProcessId());

  std::printf("%-13s terminal  first screen %5.1f ms   key to paint %4.2f ms (slowest %4.2f)   %s %4.1f ms\n",
              std::string(program.name).c_str(), Milliseconds(firstScreen), Milliseconds(keys[keys.size() / 2]),
              Milliseconds(keys.back()), std::string(page.title).c_str(), Milliseconds(page.opening));
  std::printf("%-13s terminal  %lld wake-ups and %lld ms of processor in %lld s at rest   peak memory %4.1f MiB\n", "",
              static_cast<long long>(after.wakeUps - before.wakeUps),
              static_cast<long long>((after.cpuTime - before.cpuTime).count()),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(RestTime).count()),
              MiB(after.peakKiB));
  std::printf("%-13s link      read %5.2f s = %5.3f x its bytes on the wire   program %5.2f s = %5.3f x\n", "",
              Milliseconds(read.taken) / 1000, Milliseconds(read.taken) / Milliseconds(read.onWire),
              Milliseconds(programming.taken) / 1000,
              Milliseconds(programming.taken) / Milliseconds(programming.onWire));
}

// Measures the same program on a virtual desktop, without a radio or keys. It is started through
// env, which replaces itself with the program, so the process number that is measured belongs to
// the program.
void InAWindow(const family::Program& program) {
  constexpr std::size_t ColoursOfASmoothedText = 16;
  const test::ScratchDirectory directory;
  test::VirtualDesktop desktop;
  const auto start = std::chrono::steady_clock::now();
  platform::Process process({"env", "-C", directory.Path(), program.Executable()},
                            platform::Descriptor::Open("/dev/null", O_RDONLY),
                            platform::Descriptor::Open(directory.Write("output", ""), O_WRONLY));
  desktop.AwaitWindow(std::string(WN_MAIN::ProgramTitle));
  // The time of the look that finds text on the screen, not of its end: looking takes a while.
  auto lookedAt = start;
  // Smoothed glyph edges give many shades, while an empty window has few, so more than 16 colours
  // means that text is there. If that never happens, the time is that of the last look and the
  // printed line says so.
  const bool painted = test::Eventually([&desktop, &lookedAt] {
    lookedAt = std::chrono::steady_clock::now();
    const std::vector<std::uint32_t> pixels = desktop.Look().pixels;
    return std::set(pixels.begin(), pixels.end()).size() > ColoursOfASmoothedText;
  });
  const Duration firstScreen = lookedAt - start;

  // Lets the work of starting up settle, so that it does not count as activity at rest.
  std::this_thread::sleep_for(200ms);
  const ProcessFigures before = Measure(process.Id());
  std::this_thread::sleep_for(RestTime);
  const ProcessFigures after = Measure(process.Id());
  process.Signal(SIGTERM);
  process.Wait();

  std::printf(
      "%-13s window    first screen %5.1f ms%s   %lld wake-ups and %lld ms of processor in %lld s at rest   "
      "peak memory %4.1f MiB\n",
      "", Milliseconds(firstScreen), painted ? "" : " (never painted)",
      static_cast<long long>(after.wakeUps - before.wakeUps),
      static_cast<long long>((after.cpuTime - before.cpuTime).count()),
      static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(RestTime).count()), MiB(after.peakKiB));
}

}  // namespace
}  // namespace kpt::bench

int main(int argc, char** argv) try {
  // Without arguments the list is empty and every program is measured.
  const std::vector<std::string_view> chosen(argv + 1, argv + argc);
  for (const kpt::family::Program& program : kpt::family::Programs()) {
    if (!chosen.empty() && std::ranges::find(chosen, program.name) == chosen.end()) continue;
    kpt::bench::InATerminal(program);
    kpt::bench::InAWindow(program);
    // Shows the figures of each program as soon as it is done, even when the output goes to a pipe
    // or a file.
    std::fflush(stdout);
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
