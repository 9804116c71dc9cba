/*
 * Formats each analytics call as a single log line: a fixed prefix, then the arguments separated
 * by semicolons. It keeps no state, so calls may come in any order.
 */
#include "game/Analytics/Services/DebugAnalyticsService.h"

#include <fmt/format.h>

#include <variant>

#include "engine/core/Log.h"

namespace Game {
namespace {

// Written out by hand because fmt would print a bool in lower case.
const char* Flag(bool value) { return value ? "True" : "False"; }

constexpr const char* kStarted = "Analytics Debug Level Started: ";
constexpr const char* kFinished = "Analytics Debug Level Finished: ";
constexpr const char* kCustom = "Analytics Debug Custom Event: ";

}  // namespace

void DebugAnalyticsService::OnGameStarted(int level) { engine::Log::Info("{}{}", kStarted, level); }

void DebugAnalyticsService::OnGameStarted(const std::string& level_name1) {
  engine::Log::Info("{}{}", kStarted, level_name1);
}

// A failed level 4 on day 0 gives "False;4;0" after the prefix.
void DebugAnalyticsService::OnGameFinished(bool success, int level, int day) {
  engine::Log::Info("{}{};{};{}", kFinished, Flag(success), level, day);
}

void DebugAnalyticsService::OnGameFinished(bool success, const std::string& level_name1,
                                           const std::string& level_name2) {
  engine::Log::Info("{}{};{};{}", kFinished, Flag(success), level_name1, level_name2);
}

void DebugAnalyticsService::OnCustomEvent(const std::string& eventName) {
  engine::Log::Info("{}{}", kCustom, eventName);
}

void DebugAnalyticsService::OnCustomEvent(const std::string& eventName, double singleValue) {
  engine::Log::Info("{}{};{}", kCustom, eventName, singleValue);
}

void DebugAnalyticsService::OnCustomEvent(const std::string& eventName, const engine::EventFields& values) {
  std::string entries;
  for (const auto& [key, value] : values) {
    // Puts the separator before each entry except the first. Fields level = 3 and mode = hard,
    // visited in that order, give "[level, 3];[mode, hard]". With no fields the line ends in the
    // semicolon after the event name.
    if (!entries.empty()) entries += ';';
    // The generic lambda lets one format string serve whichever type the value holds.
    std::visit([&](const auto& v) { entries += fmt::format("[{}, {}]", key, v); }, value);
  }
  engine::Log::Info("{}{};{}", kCustom, eventName, entries);
}

}  // namespace Game
