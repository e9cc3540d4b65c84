#include "platform/open_external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace ctplatform {

bool open_external(const std::string& target) {
    if (target.empty()) return false;
    // A target starting with '-' would be read as an option by xdg-open.
    std::string arg = target;
    if (arg.front() == '-') arg = "./" + arg;
    std::string prog = "xdg-open";
    std::vector<char*> argv{prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap the child so it does not linger as a zombie; the waiter owns nothing of ours.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace ctplatform
