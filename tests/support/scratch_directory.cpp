/*
 * Keeps a test's files below a temporary directory by turning each relative name into a full path
 * before it touches the disk.
 */
#include "support/scratch_directory.h"

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"

namespace kpt::test {

std::string ScratchDirectory::Write(std::string_view name, std::string_view bytes) const {
  MakeDirectory(platform::DirectoryOf(name));
  // A failed write throws here, so a test does not go on without its file.
  if (const std::error_code error = platform::WriteFile(PathOf(name), bytes)) throw std::system_error(error);
  return PathOf(name);
}

std::string ScratchDirectory::MakeDirectory(std::string_view name) const {
  std::filesystem::create_directories(PathOf(name));
  return PathOf(name);
}

std::string ScratchDirectory::Read(std::string_view name) const { return platform::ReadFile(PathOf(name)).bytes; }

bool ScratchDirectory::Has(std::string_view name) const { return platform::Exists(PathOf(name)); }

std::vector<std::string> ScratchDirectory::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Path())) names.push_back(entry.path().filename());
  // The iterator gives entries in no particular order, so sorting makes the result comparable.
  std::ranges::sort(names);
  return names;
}

}  // namespace kpt::test
