#include "bench/process_figures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kpt::bench {
namespace {

// The figure behind `key` in a /proc status file, such as "VmHWM:	  5120 kB".
std::int64_t StatusFigure(const std::string& path, std::string_view key) {
  std::ifstream status(path);
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stoll(line.substr(key.size()));
  }
  return 0;
}

std::chrono::milliseconds CpuTime(const std::string& statPath) {
  std::ifstream stat(statPath);
  std::string line;
  std::getline(stat, line);
  // The name in parentheses may hold blanks; utime and stime are the 12th and 13th fields after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int index = 0; index < 13 && fields >> field; ++index) {
    if (index >= 11) ticks += std::stoll(field);
  }
  return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

}  // namespace

ProcessFigures Measure(int processId) {
  const std::filesystem::path process = "/proc/" + std::to_string(processId);
  ProcessFigures figures;
  for (const auto& thread : std::filesystem::directory_iterator(process / "task")) {
    const std::string status = (thread.path() / "status").string();
    figures.wakeUps += StatusFigure(status, "voluntary_ctxt_switches:");
    figures.wakeUps += StatusFigure(status, "nonvoluntary_ctxt_switches:");
  }
  figures.cpuTime = CpuTime((process / "stat").string());
  figures.peakKiB = StatusFigure((process / "status").string(), "VmHWM:");
  return figures;
}

}  // namespace kpt::bench
