// Decodes what a terminal sends, which must mean the same whole and byte by byte.
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "kit/text/event_names.h"
#include "kit/text/input_decoder.h"

namespace kpt::fuzz {
namespace {

// Feeds the bytes in pieces of atOnce and joins the names of the resulting events, so two ways of
// cutting the input compare as strings.
std::string Decode(std::string_view bytes, std::size_t atOnce) {
  kit::InputDecoder decoder({{"\033[[B", kit::keys::F(2)}});
  platform::TimePoint now;
  std::string names;
  const auto takeEvents = [&] {
    while (const std::optional<kit::Event> event = decoder.Next(now)) names += test::NameOf(*event) + ' ';
  };
  // Empty input makes atOnce zero, but then the loop does not run at all.
  for (std::size_t start = 0; start < bytes.size(); start += atOnce) {
    decoder.Add(bytes.substr(start, atOnce), now);
    takeEvents();
  }
  // Time stands still while the bytes arrive; the minute lets the decoder stop waiting for more.
  now += std::chrono::minutes{1};
  takeEvents();
  Require(!decoder.Deadline(), "the decoder does not come to rest");
  return names;
}

}  // namespace

void TerminalInput(const Subject& /*subject*/, Input input) {
  const std::string_view bytes = input.Rest();
  Require(Decode(bytes, bytes.size()) == Decode(bytes, 1), "the events depend on how the bytes arrive");
}

}  // namespace kpt::fuzz
