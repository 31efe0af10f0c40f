#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace kpt::test {

// A directory that lasts for one test. Names are relative to it and may contain '/'.
class ScratchDirectory : public platform::TemporaryDirectory {
 public:
  // Both create the directories on the way, and answer the full path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string MakeDirectory(std::string_view name) const;

  // Empty for a file that does not exist.
  std::string Read(std::string_view name) const;
  bool Has(std::string_view name) const;

  // Everything at the top level, hidden entries included, sorted.
  std::vector<std::string> Names() const;
};

}  // namespace kpt::test
