#include "simulated_radio/fault.h"

#include <algorithm>

#include "simulated_radio/records.h"

namespace kpt::sim {
namespace {

constexpr std::string_view Rubbish = "\xFF~?\x1B[2J\x9Bz";
constexpr std::size_t OverLongPadding = 4200;

// Changes the digit before the first record's last two, so that data suffer where there are any.
void DamageDigit(std::string& text) {
  constexpr std::size_t FromEnd = 3;
  const auto end = text.find(EndOfRecord);
  if (end == std::string::npos || end < FromEnd || text.front() == '{') return;
  char& digit = text[end - FromEnd];
  digit = digit == '0' ? '1' : '0';
}

}  // namespace

std::optional<std::string> Fault::SpoilRequest(std::string request) const {
  if (kind == FaultKind::ErrorTag || kind == FaultKind::HangUp) return std::nullopt;
  if (request.starts_with('w')) {
    if (kind == FaultKind::LostRecord) return std::nullopt;
    if (kind == FaultKind::DamagedDigit) DamageDigit(request);
  }
  return request;
}

std::string Fault::SpoilReply(std::string reply) const {
  switch (kind) {
    case FaultKind::ErrorTag: return tag + EndOfRecord + Prompt;
    case FaultKind::DamagedDigit: DamageDigit(reply); break;
    case FaultKind::LostRecord:
      if (std::ranges::count(reply, EndOfRecord) > 1) reply.erase(0, reply.find(EndOfRecord) + 1);
      break;
    case FaultKind::Noise: reply.insert(0, Rubbish); break;
    case FaultKind::OverLong:
      if (reply.ends_with(Prompt)) reply.insert(reply.size() - 1, OverLongPadding, ' ');
      break;
    case FaultKind::Silence:
    case FaultKind::HangUp: return {};
  }
  return reply;
}

std::optional<Fault> ParseFault(std::string_view text) {
  Fault fault{.persistent = text.ends_with('+')};
  if (fault.persistent) text.remove_suffix(1);

  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto exchange = FromDecimal(text.substr(colon + 1));
  if (!exchange || *exchange < 0) return std::nullopt;
  fault.exchange = static_cast<std::size_t>(*exchange);

  const std::string_view name = text.substr(0, colon);
  if (name.starts_with('{')) {
    fault.tag = name;
    return fault;
  }
  const auto* const named = std::ranges::find(FaultKinds, name, &NamedFaultKind::name);
  if (named == FaultKinds.end()) return std::nullopt;
  fault.kind = named->kind;
  return fault;
}

}  // namespace kpt::sim
