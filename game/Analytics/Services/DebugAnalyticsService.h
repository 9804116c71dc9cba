#pragma once
// Game::DebugAnalyticsService — the back end that writes each call as one plain line to the log:
//   "Analytics Debug Level Started: 3"
//   "Analytics Debug Level Finished: False;4;0"
//   "Analytics Debug Custom Event: heroUpgrade:HP;150"
//   "Analytics Debug Custom Event: name;[key, value];[key, value]"
// Flags are written "True" or "False"; numbers in their shortest decimal form (150, 1.5).
#include "game/Analytics/Services/IAnalyticsService.h"

namespace Game {

class DebugAnalyticsService : public IAnalyticsService {
 public:
  void OnGameStarted(int level) override;
  void OnGameStarted(const std::string& level_name1) override;
  void OnGameFinished(bool success, int level, int day) override;
  void OnGameFinished(bool success, const std::string& level_name1, const std::string& level_name2) override;
  void OnCustomEvent(const std::string& eventName) override;
  void OnCustomEvent(const std::string& eventName, double singleValue) override;
  void OnCustomEvent(const std::string& eventName, const engine::EventFields& values) override;
};

}  // namespace Game
