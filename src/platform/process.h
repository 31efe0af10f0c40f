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
  // `output` takes both standard output and standard error. Without a descriptor, the child shares this process's.
  Process(std::vector<std::string> command, const Descriptor& input, const Descriptor& output);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Succeeded(); }

  std::error_code StartError() const { return startError_; }

  int Id() const { return id_; }

  // Both give nothing while the process runs. Death by a signal counts as in a shell: 128 plus its number.
  std::optional<int> ExitStatus();
  std::optional<bool> Succeeded();

  // Does nothing once the process has ended.
  void Signal(int signal);
  void Wait();

 private:
  void Reap(int options);

  int id_ = 0;
  std::error_code startError_;
  std::optional<int> exitStatus_;
};

bool IsOnSearchPath(const std::string& program);

// Runs the user's shell on the controlling terminal until it ends. Only a shell that could not start is an error.
std::error_code RunShell();

}  // namespace kpt::platform
