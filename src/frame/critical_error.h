#pragma once

#include <string_view>
#include <system_error>

namespace kpt {

// What the user is told about a disk that cannot be used.
std::string_view CriticalErrorText(std::error_code error);

}  // namespace kpt
