/*
 * Writes timestamped lines to one process-wide target, chosen from the environment on first use.
 * The public calls take the target's mutex, configure it if that has not happened yet, and do
 * nothing more when no file is open. Fatal messages go through the ordinary line path first and
 * then add a stack trace.
 */
#include "clap/logging.h"

#include <execinfo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace ctclap {
namespace {

struct LogTarget {
  std::mutex mutex;
  bool configured = false;
  FILE* file = nullptr;
  // True only for a file opened here, so that stderr is never closed.
  bool owns = false;

  void configure_locked() {
    if (owns && file != nullptr) std::fclose(file);
    file = nullptr;
    owns = false;
    // Set even when no target results, so an unset variable or a failed open is not tried again on
    // each line.
    configured = true;
    const char* v = std::getenv("CTKAVO_LOG");
    if (v == nullptr || *v == '\0') return;
    if (std::string_view(v) == "stderr") {
      file = stderr;
      return;
    }
    file = std::fopen(v, "a");
    owns = file != nullptr;
  }
  ~LogTarget() {
    if (owns && file != nullptr) std::fclose(file);
  }
};

LogTarget& target() {
  static LogTarget t;
  return t;
}

const char* level_name(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARN";
    case LogLevel::Error:
      return "ERROR";
    case LogLevel::Fatal:
      return "FATAL";
  }
  return "?";
}

std::string timestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  // UTC, hence the Z suffix; the _r form fills the caller's struct instead of a shared static one.
  gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

}  // namespace

bool log_enabled() {
  auto& t = target();
  std::lock_guard lock(t.mutex);
  if (!t.configured) t.configure_locked();
  return t.file != nullptr;
}

void log_line(LogLevel level, std::string_view message) {
  auto& t = target();
  std::lock_guard lock(t.mutex);
  if (!t.configured) t.configure_locked();
  if (t.file == nullptr) return;
  const std::string line = fmt::format("{} [{}] {}\n", timestamp(), level_name(level), message);
  std::fwrite(line.data(), 1, line.size(), t.file);
  // Flushed per line so that the text survives a crash right after it.
  std::fflush(t.file);
}

void log_fatal_with_trace(std::string_view message) {
  log_line(LogLevel::Fatal, message);
  auto& t = target();
  // Locked only now, since log_line takes the same non-recursive mutex itself.
  std::lock_guard lock(t.mutex);
  if (t.file == nullptr) return;
  void* frames[64];
  const int n = backtrace(frames, 64);
  // The trace is written straight to the descriptor, past the stdio buffer, so buffered text has
  // to go out first to keep the order.
  std::fflush(t.file);
  backtrace_symbols_fd(frames, n, fileno(t.file));
}

void log_reconfigure() {
  auto& t = target();
  std::lock_guard lock(t.mutex);
  t.configure_locked();
}

}  // namespace ctclap
