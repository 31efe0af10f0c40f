#include "platform/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kpt::platform {

std::error_code LastError() { return {errno, std::generic_category()}; }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  std::swap(number_, other.number_);
  return *this;
}

Descriptor Descriptor::Open(const std::string& path, int flags, unsigned mode) {
  return Descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode));
}

std::error_code Descriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(number_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return {};
}

std::error_code Descriptor::Close() {
  if (number_ >= 0 && close(std::exchange(number_, -1)) != 0) return LastError();
  return {};
}

}  // namespace kpt::platform
