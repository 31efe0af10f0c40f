// The command line of kpt-radio-sim.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "simulated_radio/cable.h"
#include "simulated_radio/fault.h"

namespace kpt::sim {

inline constexpr std::string_view Usage = R"(usage: kpt-radio-sim [OPTION]... CONTENTS [-- COMMAND [ARGUMENT]...]
Plays a radio with the items of the file CONTENTS on a pseudo-terminal. With a COMMAND, runs it with KPT_COM1
set and ends with it; otherwise prints the device's path and runs until told to terminate.

  --paced            send at the speed of 4800 baud
  --link PATH        keep a symbolic link to the device at PATH
  --dump FILE        write the radio's contents to FILE at the end
  --fault KIND:N     spoil exchange N, counted from 0; with N+ all later ones too. KIND is error-tag,
                     damaged-digit, lost-record, silence, noise, over-long, hang-up, or a tag such as {X31}
)";

struct Options {
  std::string contents;
  Pace pace = Pace::Instant;
  std::string link;
  std::string dump;
  std::optional<Fault> fault;
  std::vector<std::string> command;
};

std::optional<Options> ParseOptions(std::span<const std::string> arguments);

}  // namespace kpt::sim
