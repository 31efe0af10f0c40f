// Replacing a file so that, whatever fails, it is afterwards wholly old or wholly new.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace kpt::platform {

// In the order in which they are taken.
enum class ReplaceStep { Create, Write, KeepMode, Sync, Close, Rename };

struct ReplaceResult {
  std::error_code error;
  ReplaceStep failedStep = ReplaceStep::Create;

  // The target is read-only or no regular file, or its directory takes no new file.
  bool CouldNotOpen() const { return error && failedStep == ReplaceStep::Create; }
};

// Asked before each step; an error that it answers counts as the failure of that step.
using ReplaceFault = std::function<std::error_code(ReplaceStep)>;

// Writes a copy beside the file, which need not exist, and renames it over it. Mode, owner and symbolic links are kept.
ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceFault& fault = {});

}  // namespace kpt::platform
