#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace kpt::platform {
namespace {

void SortNames(std::vector<std::string>& names) {
  std::ranges::sort(names);
  std::ranges::stable_sort(names, {}, [](const std::string& name) { return ToUpper(name); });
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

FileContent ReadFile(const std::string& path) {
  const Descriptor file = Descriptor::Open(path, O_RDONLY | O_NONBLOCK);
  struct stat facts {};
  if (!file || fstat(file.Number(), &facts) != 0) return {.error = LastError()};
  if (!S_ISREG(facts.st_mode)) return {.error = std::make_error_code(std::errc::invalid_argument)};

  FileContent content;
  std::array<char, BUFSIZ> block;
  while (content.bytes.size() <= LargestFile) {
    const ssize_t count = read(file.Number(), block.data(), block.size());
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) return {.error = LastError()};
    if (count > 0) content.bytes.append(block.data(), count);
  }
  return {.error = std::make_error_code(std::errc::file_too_large)};
}

std::error_code WriteFile(const std::string& path, std::string_view bytes) {
  Descriptor file = Descriptor::Open(path, O_WRONLY | O_CREAT | O_TRUNC, DEFFILEMODE);
  if (!file) return LastError();
  const std::error_code error = file.WriteAll(bytes);
  return error ? error : file.Close();
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

DirectoryListing ListDirectory(const std::string& path) {
  DirectoryListing listing;
  for (std::filesystem::directory_iterator entry(path, listing.error), end; entry != end;
       entry.increment(listing.error)) {
    std::string name = entry->path().filename();
    if (name.starts_with('.')) continue;
    std::error_code brokenLink;
    (entry->is_directory(brokenLink) ? listing.directories : listing.files).push_back(std::move(name));
  }
  SortNames(listing.directories);
  SortNames(listing.files);
  return listing;
}

TemporaryDirectory::TemporaryDirectory()
    : path_(JoinPath(EnvironmentVariable("TMPDIR").value_or("/tmp"), "kpt-XXXXXX")) {
  if (mkdtemp(path_.data()) == nullptr) path_.clear();
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::PathOf(std::string_view name) const {
  return path_.empty() ? path_ : JoinPath(path_, name);
}

}  // namespace kpt::platform
