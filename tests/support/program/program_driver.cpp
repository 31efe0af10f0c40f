// Running the program in step with the test. What the user does is in program_driver_steps.cpp.
#include "support/program/program_driver.h"

#include <stdexcept>
#include <utility>

#include "simulated_radio/in_process_port.h"

namespace kpt::test {
namespace {

constexpr std::string_view PasswordFile = "program.passwords";

// Hashed with the fewest rounds allowed, as every test pays for them.
constexpr std::string_view QuickPassword = "TEST";
constexpr const char* QuickHash =
    "$6$rounds=1000$test$JSb2kpW.dwa3JslNZp1QyLuEWuqV14s0dAwbGX/99LQg/FlG7CeBuVl38Zg4BCHqnUX5Z9ZxWEzNqdi2/YeEY0";

}  // namespace

ProgramDriver::ProgramDriver(Product product) : product_(std::move(product)) {
  // The simulated radio shares the screen's clock, so both live in the same simulated time. The
  // pace is read when a port is opened, so a test can set it beforehand.
  host.openSerialPort = [this](int /*comPort*/) { return sim::OpenPort(radio, screen.Clock(), pace); };
  screen.SetIdleHook([this](const platform::WaitSet& wait) { return Rest(wait); });
}

ProgramDriver::~ProgramDriver() {
  // A program still in the middle of its run has to be told to exit and resumed until its body
  // returns, or joining its thread would never end.
  if (!IsRunning()) return;
  GetServices().events.BeginExit();
  run_->Resume();
}

void ProgramDriver::Start() {
  if (run_) Fail("cannot start twice", "");
  // A file already there is kept, which lets LogIn put its own in place first.
  if (!host.directory.Has(PasswordFile)) {
    host.directory.Write(PasswordFile, platform::ReadFile(STANDARD_PASSWORDS).bytes);
  }
  heap_.emplace(host);
  application_.emplace(product_, host, screen, screen.Clock());
  run_.emplace([this] { application_->Run(*heap_); });
  Run(patience);
}

void ProgramDriver::LogIn(int level) {
  host.directory.Write(PasswordFile, Format("%d %s\n", level, QuickHash));
  // The password is queued before Start, so the dialog finds it waiting as soon as it asks for
  // input.
  screen.Type(QuickPassword);
  screen.Press(kit::keys::Enter);
  Start();
}

void ProgramDriver::Press(std::initializer_list<kit::Key> keys) {
  screen.Press(keys);
  Run(patience);
}

void ProgramDriver::Type(std::string_view text) {
  screen.Type(text);
  Run(patience);
}

void ProgramDriver::ClickAt(kit::Point cell) {
  screen.Click(cell);
  Run(patience);
}

void ProgramDriver::Do(std::function<void()> action) {
  // The action is queued like input and so runs within the program's turn, not at once in the
  // test's.
  screen.Then(std::move(action));
  screen.Input({.code = kit::ev::Redisplay});
  Run(patience);
}

void ProgramDriver::Wait(platform::Duration duration) {
  Run(duration);
  // The program stops at the last deadline within the time. If that was at 7 of 10 seconds, the
  // clock still has to move on by 3.
  screen.Clock().Advance(restAt_ - screen.Clock().Now());
}

void ProgramDriver::Run(platform::Duration time) {
  if (!IsRunning()) Fail("the program is not running", "");
  // Rest reads restAt_ while the program runs, so it must be set before Resume.
  restAt_ = screen.Clock().Now() + time;
  run_->Resume();
}

// Answering false has the display move the clock to the deadline.
bool ProgramDriver::Rest(const platform::WaitSet& wait) {
  const std::optional<platform::TimePoint> deadline = wait.Deadline();
  // A deadline at restAt_ itself is still served; with a later one, or none, control goes back to
  // the test, and the next Resume goes on after Yield.
  if (deadline && *deadline <= restAt_) return false;
  run_->Yield();
  return true;
}

void ProgramDriver::Fail(std::string_view problem, std::string_view subject) const {
  // The screen is added so that a failed test shows what the program was displaying.
  throw std::runtime_error(std::string(problem) + std::string(subject) + '\n' + Screen());
}

}  // namespace kpt::test
