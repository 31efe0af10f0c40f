// Host paths and file patterns as text. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace kpt::platform {

// `name` within `directory`; a name that is an absolute path stands as it is.
std::string JoinPath(std::string_view directory, std::string_view name);

// Without ".", "..", doubled separators or a separator at the end. The root is "/", and is its own parent.
std::string NormalPath(std::string_view path);

// What stands before and after the last separator: "/a/b.dat" has "/a" and "b.dat", "/b" has "/" and "b".
std::string DirectoryOf(std::string_view path);
std::string FileNameOf(std::string_view path);

bool HasWildcards(std::string_view text);

// '*' stands for any characters and '?' for one, and case is ignored. A final ".*" also matches a name without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace kpt::platform
