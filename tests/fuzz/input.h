#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace kpt::fuzz {

// The bytes of one run, taken from the front. Once they are used up, every number is 0 and every text empty.
class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}

  bool IsEmpty() const { return bytes_.empty(); }

  std::uint8_t Byte() { return IsEmpty() ? 0 : static_cast<std::uint8_t>(Take(1).front()); }
  bool Flag() { return Byte() % 2 != 0; }
  // Takes one byte, or two where the limit needs them.
  int Below(std::size_t limit) {
    std::size_t number = Byte();
    if (limit > UINT8_MAX + 1) number = number << 8 | Byte();
    return static_cast<int>(number % limit);
  }
  auto& OneOf(auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

  // As many bytes as the first says.
  std::string_view Counted() { return Take(Byte()); }
  std::string_view Rest() { return Take(bytes_.size()); }

 private:
  std::string_view Take(std::size_t count) {
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view bytes_;
};

// Makes one change to a text or a vector of bytes. Damage to sound data gets much further than bytes made from nothing.
template <class Sequence>
void Damage(Sequence& bytes, Input& input) {
  enum Kind { Overwrite, Insert, Erase, Repeat, Cut, Kinds };

  const int kind = input.Below(Kinds);
  const auto place = bytes.begin() + input.Below(bytes.size() + 1);
  const auto ahead = [&](std::ptrdiff_t count) { return place + std::min(count, bytes.end() - place); };
  if (kind == Overwrite || kind == Insert) {
    const std::string_view others = input.Counted();
    bytes.insert(bytes.erase(place, ahead(kind == Overwrite ? std::ssize(others) : 0)), others.begin(), others.end());
  } else if (kind == Repeat) {
    const Sequence piece(place, ahead(input.Byte()));
    Sequence pieces;
    for (int times = input.Byte(); times > 0; --times) pieces.insert(pieces.end(), piece.begin(), piece.end());
    bytes.insert(place, pieces.begin(), pieces.end());
  } else {
    bytes.erase(place, kind == Cut ? bytes.end() : ahead(input.Byte()));
  }
}

}  // namespace kpt::fuzz
