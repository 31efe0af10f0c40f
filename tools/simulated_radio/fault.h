// The ways in which a simulated radio can spoil an exchange.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kpt::sim {

// A kind that finds nothing to act on (no digit, no record to spare) leaves the exchange as it is.
enum class FaultKind {
  ErrorTag,      // The request is refused with a tag.
  DamagedDigit,  // One digit changes: of the record in a write, otherwise of the reply.
  LostRecord,    // A written record never arrives; a reply of several records lacks its first.
  Silence,       // The request is carried out, but not answered.
  Noise,         // Rubbish comes ahead of the reply.
  OverLong,      // Blanks ahead of the prompt make the reply longer than any program's buffer.
  HangUp,        // The line goes dead for good, as when the adapter is unplugged.
};

struct NamedFaultKind {
  std::string_view name;
  FaultKind kind;
};

inline constexpr auto FaultKinds = std::to_array<NamedFaultKind>({
    {"error-tag", FaultKind::ErrorTag},
    {"damaged-digit", FaultKind::DamagedDigit},
    {"lost-record", FaultKind::LostRecord},
    {"silence", FaultKind::Silence},
    {"noise", FaultKind::Noise},
    {"over-long", FaultKind::OverLong},
    {"hang-up", FaultKind::HangUp},
});

struct Fault {
  FaultKind kind = FaultKind::ErrorTag;
  std::size_t exchange = 0;  // An index into the radio's log: 0 is the first attention character.
  bool persistent = false;   // Spoils all later exchanges too.
  std::string tag = "{C03}";

  bool Strikes(std::size_t index) const { return persistent ? index >= exchange : index == exchange; }

  // What reaches the radio of a request, if anything does.
  std::optional<std::string> SpoilRequest(std::string request) const;
  // What reaches the computer of a reply.
  std::string SpoilReply(std::string reply) const;
};

// Reads "noise:7", "silence:7+" (persistent) or "{X31}:7" (an error tag of one's choice).
std::optional<Fault> ParseFault(std::string_view text);

}  // namespace kpt::sim
