#include "platform/open_external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace ctplatform {

namespace {

// Starts xdg-open with one argument; 0 when it could not be started.
pid_t spawn_opener(const std::string& target) {
  if (target.empty()) return 0;
  // A target starting with '-' would be read as an option by xdg-open.
  std::string arg = target;
  if (arg.front() == '-') arg = "./" + arg;
  std::string prog = "xdg-open";
  std::vector<char*> argv{prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

bool open_external(const std::string& target) {
  const pid_t pid = spawn_opener(target);
  if (pid == 0) return false;
  // Reap the child so it does not linger as a zombie; the waiter owns nothing of ours.
  std::thread([pid] { wait_for(pid); }).detach();
  return true;
}

bool open_external_and_wait(const std::string& target) {
  const pid_t pid = spawn_opener(target);
  if (pid == 0) return false;
  const int status = wait_for(pid);
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ctplatform
