/*
 * Asks the user for a WAV file and blocks the calling thread until there is an answer. An
 * environment variable can supply the path outright; otherwise the portal is asked first, then
 * zenity, then kdialog. The two command-line tools run as child processes that print the chosen
 * path on standard output, and their exit status separates a choice from a cancel or a failure.
 */
#include "platform/file_chooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/portal_chooser.h"

extern char** environ;

namespace ctplatform {

namespace {

// Searching before the spawn lets run_chooser tell a tool that is not installed from one that
// failed to start. A name containing a slash is returned without a check.
std::optional<std::string> find_on_path(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view rest(path);
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // An empty PATH entry means the current directory, so "/usr/bin:" also tries "./zenity".
    const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// The result is a view into the argument, which must outlive it.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t a = s.find_first_not_of(kSpace);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(kSpace) - a + 1);
}

ChooserResult failed(std::string error) { return {ChooserResult::Kind::failed, {}, std::move(error)}; }

}  // namespace

std::string chooser_prompt(std::string_view prompt) {
  std::string out;
  for (const char c : prompt) {
    if (c != '"' && c != '\\') out += c;
  }
  return out;
}

// The first element is both the name looked up on PATH and the child's argv[0]. No shell is
// involved, so spaces in the title need no quoting.
std::vector<std::string> zenity_arguments(std::string_view prompt) {
  return {"zenity", "--file-selection", "--title", chooser_prompt(prompt), "--file-filter", "WAV files | *.wav *.WAV"};
}

// The filter puts the patterns before the label, the reverse of zenity's order.
std::vector<std::string> kdialog_arguments(std::string_view prompt) {
  return {"kdialog", "--title", chooser_prompt(prompt), "--getopenfilename", ".", "*.wav *.WAV|WAV files"};
}

ChooserResult run_chooser(const std::vector<std::string>& argv) {
  if (argv.empty()) return {};
  const auto program = find_on_path(argv.front());
  if (!program) return {};

  int out[2];
  // Close-on-exec keeps both pipe ends out of other children, where a stray write end would hold
  // back end of file. The dup2 copy on standard output does not carry the flag, so this child
  // keeps it.
  if (::pipe2(out, O_CLOEXEC) != 0) return failed(std::generic_category().message(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // posix_spawn takes non-const char pointers, so the strings are copied; raw points into args,
  // which must stay unchanged until the call returns.
  std::vector<std::string> args = argv;
  std::vector<char*> raw;
  for (std::string& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program->c_str(), &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  // posix_spawn returns its error number instead of setting errno.
  if (spawned != 0) {
    ::close(out[0]);
    return failed(std::generic_category().message(spawned));
  }

  // The output is drained before waitpid, since a child blocked on a full pipe would never exit.
  // End of file can arrive only because the parent has already closed its own write end.
  std::string answer;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return failed(std::generic_category().message(errno));
  }

  if (WIFSIGNALED(status)) return failed("stopped by signal " + std::to_string(WTERMSIG(status)));
  if (!WIFEXITED(status)) return failed("ended without an exit status");
  const int code = WEXITSTATUS(status);
  // Both tools exit with 1 when the user cancels, so that is not reported as an error.
  if (code == 1) return {ChooserResult::Kind::cancelled, {}, {}};
  if (code != 0) return failed("exit status " + std::to_string(code));
  if (!valid_utf8(answer)) return failed("its answer was not UTF-8");
  // The tools end the path with a newline: "/a/b.wav\n" becomes "/a/b.wav".
  const std::string_view path = trimmed(answer);
  if (path.empty()) return {ChooserResult::Kind::cancelled, {}, {}};
  return {ChooserResult::Kind::chosen, std::filesystem::path(std::string(path)), {}};
}

ChooserResult choose_wav_file(std::string_view prompt) {
  if (const char* fixed = std::getenv("CTKAVO_REF_WAV")) {
    return {ChooserResult::Kind::chosen, std::filesystem::path(fixed), {}};
  }
  if (auto answer = portal_choose_wav(prompt)) return std::move(*answer);
  for (const auto& argv : {zenity_arguments(prompt), kdialog_arguments(prompt)}) {
    ChooserResult r = run_chooser(argv);
    // Only a missing tool leads on to the next one; after a cancel or a failure no second dialog
    // opens.
    if (r.kind != ChooserResult::Kind::no_chooser) return r;
  }
  return {};
}

}  // namespace ctplatform
