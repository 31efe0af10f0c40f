// What a simulated radio holds, and the text form in which that is kept:
//
//   # A comment runs to the end of its line.
//   product: K7150
//   software: 0273
//   version: 0504
//   partition: 08 00
//   database: 1
//   12: 0A 0B 0C        # the item's number in decimal, its bytes in hexadecimal
//       0D              # an indented line goes on with the item above it
//   database: 2
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kpt::sim {

using Bytes = std::vector<std::uint8_t>;
using Items = std::map<int, Bytes>;

struct Contents {
  std::string product = "K7150";
  std::string software = "0273";
  std::string version = "0504";
  Bytes partition = {0x08, 0x00};
  std::vector<Items> databases = {Items{}};

  bool operator==(const Contents&) const = default;
};

// Throws std::runtime_error, which names the line at fault.
Contents ParseContents(std::string_view text);
std::string FormatContents(const Contents& contents);

// These throw std::runtime_error too.
Contents LoadContents(const std::string& path);
void SaveContents(const Contents& contents, const std::string& path);

}  // namespace kpt::sim
