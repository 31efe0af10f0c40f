#include "simulated_radio/options.h"

namespace kpt::sim {

std::optional<Options> ParseOptions(std::span<const std::string> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& argument = *next++;
    const bool hasValue = next != arguments.end();
    if (argument == "--paced") {
      options.pace = Pace::Baud4800;
    } else if (argument == "--link" && hasValue) {
      options.link = *next++;
    } else if (argument == "--dump" && hasValue) {
      options.dump = *next++;
    } else if (argument == "--fault" && hasValue) {
      options.fault = ParseFault(*next++);
      if (!options.fault) return std::nullopt;
    } else if (argument == "--" && hasValue) {
      options.command.assign(next, arguments.end());
      break;
    } else if (!argument.starts_with('-') && options.contents.empty()) {
      options.contents = argument;
    } else {
      return std::nullopt;
    }
  }
  if (options.contents.empty()) return std::nullopt;
  return options;
}

}  // namespace kpt::sim
