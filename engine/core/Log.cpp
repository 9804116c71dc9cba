/*
 * Writes each line to stderr, when echo is on, and then to the attached sinks. Sinks, token
 * counter and echo flag sit in one state made on first use and guarded by one mutex. Write copies
 * the sinks under that lock and calls them after it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextToken = 1;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (s.echo) {
      std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(line.size()), line.data());
    }
    for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
  }
  // The lock is released by now, so a sink may itself log or add and remove sinks. One removed by
  // another thread meanwhile can still get this line.
  for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextToken, std::move(sink));
  return s.nextToken++;
}

void Log::RemoveSink(int token) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [token](auto& entry) { return entry.first == token; });
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
