#pragma once
// Levelled log lines: to stderr and to an in-memory sink that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace sprint {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  void Write(LogLevel level, std::string_view text);
  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }
  // Lines below this level stay in memory only.
  void SetEchoLevel(LogLevel level) { echoLevel_ = level; }
  void SetEchoEnabled(bool on) { echo_ = on; }

 private:
  std::vector<LogLine> lines_;
  LogLevel echoLevel_ = LogLevel::Warning;
  bool echo_ = true;
};

// Static front door: writes to the current engine's sink, or to a process-wide one without engine.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  static LogSink& Sink();
};

}  // namespace sprint
