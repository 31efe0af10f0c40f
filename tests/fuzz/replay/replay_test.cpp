#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kpt::fuzz {
namespace {

class Replay : public testing::TestWithParam<Target> {};

// What one program once stumbled over is tried on them all, so the first byte of a case is passed over.
TEST_P(Replay, EveryProgramWithstandsTheKeptCases) {
  const std::string folder = platform::JoinPath(FUZZ_CASES, GetParam().name);
  const std::vector<std::string> cases = platform::ListDirectory(folder).files;
  ASSERT_FALSE(cases.empty());
  for (const family::Program& program : family::Programs()) {
    const Subject subject(program);
    for (const std::string& name : cases) {
      const std::string bytes = platform::ReadFile(platform::JoinPath(folder, name)).bytes.substr(1);
      EXPECT_NO_THROW(GetParam().run(subject, Input(bytes))) << program.name << ", " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(Targets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

}  // namespace kpt::fuzz
