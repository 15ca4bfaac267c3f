#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to stderr. Safe on any thread.
void Log(LogLevel level, const std::string& message);
/// Errors logged outside any `LogCapture`. Tests and playtests fail when this grows.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> text, Args&&... args) {
  Log(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> text, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> text, Args&&... args) {
  Log(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// While it lives, warnings and errors are collected here instead of being printed and counted.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  LogCapture* outer_;
};

}  // namespace Engine
