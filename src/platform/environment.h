// What the process is told by its surroundings.
#pragma once

#include <optional>
#include <string>

namespace kpt::platform {

// An empty variable counts as unset.
std::optional<std::string> EnvironmentVariable(const std::string& name);

std::string CurrentDirectory();

// The running executable, with every symbolic link resolved.
std::string ExecutablePath();

}  // namespace kpt::platform
