// Password hashes in the SHA-512 form of crypt(3), as `openssl passwd -6` makes them.
#pragma once

#include <string>
#include <string_view>

namespace kpt::platform {

bool IsPasswordHash(std::string_view hash);

// Case counts. Nothing matches a malformed hash.
bool PasswordMatches(const std::string& password, const std::string& hash);

}  // namespace kpt::platform
