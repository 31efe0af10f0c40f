/*
 * Starts child processes with posix_spawnp, collects their exit statuses and runs the user's shell
 * on the terminal. A Process settles its outcome once: exitStatus_ stays empty while the child
 * runs, and Reap fills it, either in passing from ExitStatus or blocking from Wait. RunShell
 * builds on this and takes the terminal back afterwards.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/signal_action.h"

namespace kpt::platform {

Process::Process(std::vector<std::string> command, const Descriptor& input, const Descriptor& output) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into the words of command, which must stay unchanged until the spawn below.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input) posix_spawn_file_actions_adddup2(&files, input.Number(), STDIN_FILENO);
  if (output) posix_spawn_file_actions_adddup2(&files, output.Number(), STDOUT_FILENO);
  if (output) posix_spawn_file_actions_adddup2(&files, output.Number(), STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);  // Libraries leave theirs inheritable.

  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Ignored signals and the signal mask would otherwise pass on to the child, such as the SIGPIPE
  // that the host ignores.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // The spawn returns its error number and does not report it through errno.
  startError_.assign(posix_spawnp(&id_, arguments.front(), &files, &attributes, arguments.data(), environ),
                     std::generic_category());
  // With a status set from the start, no later call reaches waitpid or kill with an id of 0, which
  // would mean the whole process group.
  if (startError_) exitStatus_ = EXIT_FAILURE;

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

std::optional<int> Process::ExitStatus() {
  if (!exitStatus_) Reap(WNOHANG);
  return exitStatus_;
}

std::optional<bool> Process::Succeeded() {
  if (!ExitStatus()) return std::nullopt;
  return exitStatus_ == EXIT_SUCCESS;
}

void Process::Signal(int signal) {
  // The check comes first because a child that has not been reaped keeps its id, so the signal
  // cannot hit an unrelated process.
  if (!ExitStatus()) kill(id_, signal);
}

void Process::Wait() {
  while (!exitStatus_) Reap(0);
}

void Process::Reap(int options) {
  constexpr int SignalledStatus = 128;
  int status = 0;
  const pid_t ended = waitpid(id_, &status, options);
  // With WNOHANG a running child gives 0 and nothing is recorded. An interrupted wait is tried
  // again by Wait's loop, while other failures end it.
  if (ended == id_ || (ended < 0 && errno != EINTR)) {
    // A child killed by SIGKILL, signal 9, gives 137.
    exitStatus_ = WIFSIGNALED(status) ? SignalledStatus + WTERMSIG(status) : WEXITSTATUS(status);
  }
}

bool IsOnSearchPath(const std::string& program) {
  std::istringstream directories(EnvironmentVariable("PATH").value_or("/bin:/usr/bin"));
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (access(JoinPath(directory, program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::error_code RunShell() {
  const Descriptor terminal = Descriptor::Open("/dev/tty", O_RDWR);
  if (!terminal) return LastError();
  // A shell started from a background job would stop the whole job, and its window with it.
  if (tcgetpgrp(terminal.Number()) != getpgrp()) return std::make_error_code(std::errc::device_or_resource_busy);

  const SignalAction interrupt(SIGINT, SIG_IGN);
  const SignalAction quit(SIGQUIT, SIG_IGN);
  // Taking the terminal back from the background raises SIGTTOU, which would stop this process if
  // it were not ignored.
  const SignalAction backgroundOutput(SIGTTOU, SIG_IGN);
  Process shell({EnvironmentVariable("SHELL").value_or("/bin/sh")}, terminal, terminal);
  shell.Wait();
  tcsetpgrp(terminal.Number(), getpgrp());  // A shell that was killed has not handed the terminal back.
  return shell.StartError();
}

}  // namespace kpt::platform
