#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/replace_file.h"
#include "platform/serial_port.h"

namespace kpt::platform {

// The machine that a program runs on, as far as a test may want to take its place.
class Host {
 public:
  virtual ~Host() = default;

  // Drive c:, and the place of the settings file. The process never changes its own directory.
  virtual std::string StartDirectory() const = 0;

  // The file beside the executable that has its name and this extension (".txt").
  virtual std::string ProgramFile(std::string_view extension) const = 0;

  virtual std::vector<Drive> Drives() const = 0;
  virtual DirectoryListing ListDirectory(const std::string& path) const = 0;
  virtual ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) = 0;

  // COM ports count from 1.
  virtual OpenedSerialPort OpenSerialPort(int comPort) = 0;
  virtual int MouseComPort() const = 0;  // 0 for none.
  virtual char RadioAcknowledgement() const = 0;

  // 0 is LPT1. Never null.
  virtual std::unique_ptr<Printer> OpenPrinter(int port) = 0;

  virtual std::uint32_t FreeHeap() const = 0;

  // Returns when the user leaves the shell; the display must have let go of the terminal. Only a shell that could not
  // start is an error.
  virtual std::error_code RunShell() = 0;
};

// The machine itself.
std::unique_ptr<Host> MakeSystemHost();

}  // namespace kpt::platform
