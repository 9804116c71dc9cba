#pragma once
// engine::Log — the one diagnostic channel: plain info, warning and error lines.
//
// Lines go to stderr and to every attached sink (tests capture the log through a sink).
// Formatting uses fmt's "{}" syntax; a formatting fault is logged as text, never thrown.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view line);

  // Adds a sink; returns a token for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int token);
  // When false, lines reach the sinks only (tests keep their output quiet).
  static void SetEcho(bool echo);
};

const char* ToString(LogLevel level);

}  // namespace engine
