// Timestamped logging. The target comes from the environment variable CTKAVO_LOG:
// a file path (lines are appended), "stderr", or unset/empty for no logging.
// Never call from the audio thread (it formats, locks and writes).
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace ctclap {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

// True when a target is configured (lets callers skip building expensive messages).
bool log_enabled();
void log_line(LogLevel level, std::string_view message);
// A fatal error: the message followed by a stack trace of the calling thread.
void log_fatal_with_trace(std::string_view message);

template <class... Args>
void log_info(fmt::format_string<Args...> f, Args&&... args) {
  if (log_enabled()) log_line(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_warning(fmt::format_string<Args...> f, Args&&... args) {
  if (log_enabled()) log_line(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_error(fmt::format_string<Args...> f, Args&&... args) {
  if (log_enabled()) log_line(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

// For tests: read the environment variable again (closing any open file).
void log_reconfigure();

}  // namespace ctclap
