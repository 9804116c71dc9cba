#pragma once
// Game::SdkAnalyticsService — the back end that hands each call to the analytics service
// (engine::Analytics) as a progression, design or resource event:
// - a start: progression Start, "Chapter_<level>" or the given name;
// - a campaign finish: Complete with "Chapter_<level>", or Fail with "Chapter_<level>" and the day;
// - a named finish: Complete with both names, or Fail with the first name only;
// - a custom event: a design event, with its value narrowed to single precision, or with its
//   fields as custom fields, never merged.
// OnResourceEvent is a resource event (a sink when `spend`, else a source); nothing calls it.
#include "game/Analytics/Services/IAnalyticsService.h"

namespace Game {

class SdkAnalyticsService : public IAnalyticsService {
 public:
  void OnGameStarted(int level) override;
  void OnGameStarted(const std::string& level_name1) override;
  void OnGameFinished(bool success, int level, int day) override;
  void OnGameFinished(bool success, const std::string& level_name1, const std::string& level_name2) override;
  void OnCustomEvent(const std::string& eventName) override;
  void OnCustomEvent(const std::string& eventName, double singleValue) override;
  void OnCustomEvent(const std::string& eventName, const engine::EventFields& values) override;

  void OnResourceEvent(bool spend, const std::string& currencyName, int price, const std::string& itemType,
                       const std::string& itemName);
};

}  // namespace Game
