#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kpt::kit {

// The lines of a text at a width in cells. A line ends at a line feed, else at the last blank that fits, else in
// the middle of a word. A line feed at the very end starts no further line.
std::vector<std::string> WrapText(std::string_view text, int width);

// The text if it fits the width, or else its beginning and its end with dots between. The end gets the more room.
std::string Abridge(std::string_view text, int width);

}  // namespace kpt::kit
