#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/descriptor.h"

namespace kpt::platform {

// A child process, started without a shell and with every signal at its default. It may outlive this object.
class Process {
 public:
  // `output` takes both standard output and standard error.
  Process(std::vector<std::string> command, const Descriptor& input, const Descriptor& output);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Succeeded(); }

  std::error_code StartError() const { return startError_; }

  // Nothing while the process runs.
  std::optional<bool> Succeeded();

  void Wait();

 private:
  void Reap(int options);

  int id_ = 0;
  std::error_code startError_;
  std::optional<bool> succeeded_;
};

bool IsOnSearchPath(const std::string& program);

// Runs the user's shell on the controlling terminal until it ends. Only a shell that could not start is an error.
std::error_code RunShell();

}  // namespace kpt::platform
