/*
 * Turns level starts, level finishes, custom events and resource changes into events on the
 * engine's analytics singleton. Each method makes one call and the class keeps no state, so
 * nothing here depends on call order. Numbered levels get their name from Chapter(), while named
 * levels pass their strings through unchanged.
 */
#include "game/Analytics/Services/SdkAnalyticsService.h"

#include "engine/services/Analytics.h"

namespace Game {
namespace {

using engine::ProgressionStatus;

engine::Analytics& Sdk() { return engine::Analytics::Get(); }
// Level 7 gives "Chapter_7". Start and finish both build the name here, so one level's events
// carry the same string.
std::string Chapter(int level) { return "Chapter_" + std::to_string(level); }

}  // namespace

void SdkAnalyticsService::OnGameStarted(int level) {
  Sdk().AddProgressionEvent(ProgressionStatus::Start, Chapter(level));
}

void SdkAnalyticsService::OnGameStarted(const std::string& level_name1) {
  Sdk().AddProgressionEvent(ProgressionStatus::Start, level_name1);
}

// The day goes out only with a failure, as the second progression part: level 3 lost on day 5
// sends Fail, "Chapter_3", "5".
void SdkAnalyticsService::OnGameFinished(bool success, int level, int day) {
  if (success)
    Sdk().AddProgressionEvent(ProgressionStatus::Complete, Chapter(level));
  else
    Sdk().AddProgressionEvent(ProgressionStatus::Fail, Chapter(level), std::to_string(day));
}

void SdkAnalyticsService::OnGameFinished(bool success, const std::string& level_name1, const std::string& level_name2) {
  if (success)
    Sdk().AddProgressionEvent(ProgressionStatus::Complete, level_name1, level_name2);
  else
    Sdk().AddProgressionEvent(ProgressionStatus::Fail, level_name1);
}

void SdkAnalyticsService::OnCustomEvent(const std::string& eventName) { Sdk().AddDesignEvent(eventName); }

void SdkAnalyticsService::OnCustomEvent(const std::string& eventName, double singleValue) {
  Sdk().AddDesignEvent(eventName, static_cast<float>(singleValue));
}

void SdkAnalyticsService::OnCustomEvent(const std::string& eventName, const engine::EventFields& values) {
  Sdk().AddDesignEvent(eventName, values, false);
}

// The direction lies in the flow value, not in the sign of the price, which is passed on as given.
// Single precision holds whole numbers exactly up to 16777216, so a price of 16777217 would arrive
// as 16777216.
void SdkAnalyticsService::OnResourceEvent(bool spend, const std::string& currencyName, int price,
                                          const std::string& itemType, const std::string& itemName) {
  Sdk().AddResourceEvent(spend ? engine::ResourceFlow::Sink : engine::ResourceFlow::Source, currencyName,
                         static_cast<float>(price), itemType, itemName);
}

}  // namespace Game
