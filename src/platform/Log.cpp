/*
 * Keeps log lines in memory, echoes the more serious ones to stderr, and picks the sink: the
 * current engine's, or one shared by the process.
 */
#include "platform/Log.h"

#include <cstdio>

#include "platform/scene/Engine.h"

namespace sprint {

void LogSink::Write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  // At 20001 lines the oldest 10000 go in one move, which leaves 10001; Contains and Count see
  // just what is kept.
  if (lines_.size() > 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
  if (echo_ && level >= echoLevel_) {
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    // The length is passed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
}

bool LogSink::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogSink::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& line : lines_) n += line.level == level;
  return n;
}

LogSink& Log::Sink() {
  if (Engine* engine = Engine::Current()) return engine->log();
  static LogSink processSink;
  return processSink;
}

void Log::Write(LogLevel level, std::string_view text) {
  Sink().Write(level, text);
}

}  // namespace sprint
