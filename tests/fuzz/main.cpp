// The entry points for libFuzzer. KPT_FUZZ_TARGET names the target, and the first byte of an input chooses the program.
#include <algorithm>

#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "platform/environment.h"

namespace kpt::fuzz {
namespace {

const Target& ChosenTarget() {
  const std::string name = platform::EnvironmentVariable("KPT_FUZZ_TARGET").value_or("");
  const Target* target = std::ranges::find(Targets, name, &Target::name);
  Require(target != std::end(Targets), "KPT_FUZZ_TARGET names no target");
  return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  static const Target& target = ChosenTarget();
  static const std::vector<Subject> subjects = AllSubjects();
  Input input({bytes, size});
  const Subject& subject = input.OneOf(subjects);
  target.run(subject, input);
  return 0;
}

}  // namespace kpt::fuzz
