#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "simulated_radio/lifetime.h"
#include "simulated_radio/options.h"
#include "simulated_radio/pseudo_terminal.h"

namespace kpt::sim {
namespace {

void RemoveLink(const std::string& path) {
  if (std::filesystem::is_symlink(path)) std::filesystem::remove(path);
}

int ServeToTheEnd(PseudoTerminal& terminal, Lifetime& lifetime) {
  const platform::SteadyClock clock;
  while (true) {
    terminal.Serve(clock.Now());
    if (const auto status = lifetime.ExitStatus()) return *status;

    platform::WaitSet wait;
    terminal.PrepareWait(wait);
    lifetime.PrepareWait(wait);
    wait.Wait(clock.Now());
  }
}

int Run(const Options& options) {
  Radio radio(LoadContents(options.contents));
  radio.SetFault(options.fault);
  PseudoTerminal terminal(radio, options.pace);
  Lifetime lifetime;

  if (!options.link.empty()) {
    RemoveLink(options.link);
    std::filesystem::create_symlink(terminal.Path(), options.link);
  }
  if (options.command.empty()) {
    std::cout << terminal.Path() << '\n' << std::flush;
  } else {
    setenv("KPT_COM1", terminal.Path().c_str(), 1);
    lifetime.Start(options.command);
  }

  const int status = ServeToTheEnd(terminal, lifetime);
  if (!options.dump.empty()) SaveContents(radio.GetContents(), options.dump);
  if (!options.link.empty()) RemoveLink(options.link);
  return status;
}

}  // namespace
}  // namespace kpt::sim

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto options = kpt::sim::ParseOptions(arguments)) return kpt::sim::Run(*options);
  std::cerr << kpt::sim::Usage;
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "kpt-radio-sim: " << error.what() << '\n';
  return EXIT_FAILURE;
}
