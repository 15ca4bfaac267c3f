/*
 * Sends each message either to the innermost living capture or to stderr, with one mutex guarding
 * the capture pointer, the error count and the output.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

std::mutex logMutex;
LogCapture* capture = nullptr;
int errorCount = 0;

}  // namespace

void Log(LogLevel level, const std::string& message) {
  const std::scoped_lock lock(logMutex);
  if (capture && level != LogLevel::Info) {
    (level == LogLevel::Error ? capture->errors : capture->warnings).push_back(message);
    return;
  }
  if (level == LogLevel::Error) ++errorCount;
  // Indexed by LogLevel, so the order must match the enum's.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], message.c_str());
}

int LoggedErrorCount() {
  const std::scoped_lock lock(logMutex);
  return errorCount;
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(logMutex);
  // Captures form a stack through outer_, so they must end in the reverse order of their creation.
  outer_ = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(logMutex);
  capture = outer_;
}

}  // namespace Engine
