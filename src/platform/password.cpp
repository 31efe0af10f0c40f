/*
 * Checks the form of a SHA-512 crypt hash, and matches a password by hashing it again with the
 * same salt and comparing the whole strings.
 */
#include "platform/password.h"

#include <crypt.h>

#include <algorithm>
#include <memory>

#include "platform/text.h"

namespace kpt::platform {

bool IsPasswordHash(std::string_view hash) {
  constexpr std::string_view Method = "$6$";
  constexpr std::size_t DigestLength = 86;
  if (!hash.starts_with(Method)) return false;
  // In "$6$" with a digest right behind it, the last '$' is at index 2, below the method's length
  // of 3, so a hash without a salt part is refused.
  const std::size_t endOfSalt = hash.rfind('$');
  const std::string_view digest = hash.substr(endOfSalt + 1);
  return endOfSalt >= Method.size() && digest.size() == DigestLength &&
         std::ranges::all_of(digest, [](char c) { return IsDigit(c) || IsUpper(ToUpper(c)) || c == '.' || c == '/'; });
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
  if (!IsPasswordHash(hash)) return false;
  const auto scratch = std::make_unique<crypt_data>();
  const char* computed = crypt_r(password.c_str(), hash.c_str(), scratch.get());
  return computed != nullptr && hash == computed;
}

}  // namespace kpt::platform
