#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace kpt {

// The value of a palette setting that leaves the built-in colours, and the word for it.
inline constexpr int BuiltInPalette = 255;
inline constexpr std::string_view BuiltInPaletteName = "ZINC";

// The words for the colour schemes and the background colours, each at the place of its number.
inline constexpr auto SchemeWords = std::to_array<std::string_view>({"BORDEAUX", "HARVEST", "STEEL", "OCEAN"});
inline constexpr auto ColourWords = std::to_array<std::string_view>(
    {"BLACK", "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "BROWN", "LIGHTGRAY", "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN",
     "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE"});

// KPT.INI in the start directory: lines of the form KEY = "value". Every call reads the file afresh, and no failure is
// reported.
class SY_INI_FILE {
 public:
  explicit SY_INI_FILE(platform::Host& host) : host_(host) {}

  std::string ReadString(std::string_view key, std::string_view fallback = {}) const;
  std::string ReadIndexedString(std::string_view key, int index, std::string_view fallback) const;
  // The number that a word such as COM2, LPT1, OCEAN or YELLOW stands for.
  int ReadSymbol(std::string_view key, int fallback) const;

  // A value that is the fallback, or that the key has already, is not written. Other lines stay as they are.
  void WriteString(std::string_view key, std::string_view value, std::string_view fallback = {});
  void WriteIndexedString(std::string_view key, int index, std::string_view value, std::string_view fallback);

 private:
  std::string Path() const;

  platform::Host& host_;
};

}  // namespace kpt
