// Whole files and directories, byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kpt::platform {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

struct FileContent {
  std::error_code error;
  std::string bytes;
};

// Far more than any data, help or settings file holds.
inline constexpr std::size_t LargestFile = std::size_t{16} << 20;

// Refuses what could block or exhaust the program: anything but a regular file, and one above LargestFile.
FileContent ReadFile(const std::string& path);

// For scratch files. What the user keeps goes through ReplaceFile.
std::error_code WriteFile(const std::string& path, std::string_view bytes);

void RemoveFile(const std::string& path);

// Names only, sorted without regard to case. Hidden entries, which begin with a dot, are left out.
struct DirectoryListing {
  std::error_code error;
  std::vector<std::string> directories;
  std::vector<std::string> files;
};

DirectoryListing ListDirectory(const std::string& path);

// A new directory that only this user can enter. It goes, with all that is in it, when the object does.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  // Both are empty when the directory could not be made, so that every use of them fails.
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace kpt::platform
