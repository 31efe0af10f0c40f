#pragma once

#include <string_view>
#include <vector>

namespace kpt {

// The lines of a text, without their ends, which may be LF or CR LF. The last line needs none.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace kpt
