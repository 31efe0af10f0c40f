#include "simulated_radio/records.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "platform/text.h"

namespace kpt::sim {

std::optional<Bytes> FromHex(std::string_view digits) {
  constexpr std::string_view HexDigits = "0123456789ABCDEF";
  if (digits.size() % 2 != 0 || digits.find_first_not_of(HexDigits) != std::string_view::npos) return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(HexDigits.find(digits[i]) * HexDigits.size() + HexDigits.find(digits[i + 1])));
  }
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string digits;
  for (const std::uint8_t byte : bytes) digits += Format("%02X", byte);
  return digits;
}

std::optional<int> FromDecimal(std::string_view digits) {
  int number = 0;
  const char* const end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

std::uint8_t Checksum(const Bytes& bytes) {
  return static_cast<std::uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0));
}

std::string Record(std::optional<int> item, int sequence, const Bytes& data) {
  Bytes bytes;
  if (item) bytes.push_back(static_cast<std::uint8_t>(*item));
  bytes.push_back(static_cast<std::uint8_t>(sequence));
  bytes.push_back(static_cast<std::uint8_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  bytes.push_back(Checksum(bytes));
  return ToHex(bytes) + EndOfRecord;
}

std::string Message(std::optional<int> item, const Bytes& data) {
  std::string text;
  int sequence = 0;
  for (auto next = data.begin(); next != data.end(); sequence = NextSequence(sequence)) {
    const auto end = next + std::min<std::ptrdiff_t>(RecordCapacity, data.end() - next);
    text += Record(item, sequence, Bytes(next, end));
    next = end;
  }
  return text;
}

}  // namespace kpt::sim
