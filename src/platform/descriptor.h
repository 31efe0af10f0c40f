#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace kpt::platform {

// The error of the system call that failed last.
std::error_code LastError();

// Owns a file descriptor; a negative number stands for none.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { Close(); }

  // The open file is never inherited by a child process and never becomes the controlling terminal.
  static Descriptor Open(const std::string& path, int flags, unsigned mode = 0);

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }

  std::error_code WriteAll(std::string_view bytes) const;
  std::error_code Close();

 private:
  int number_ = -1;
};

}  // namespace kpt::platform
