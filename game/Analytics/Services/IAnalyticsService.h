#pragma once
// Game::IAnalyticsService — one back end of the game's analytics: the calls AnalyticsManager
// makes, each delivered to every back end in turn.
//
// Values are numbers (the game sends integers; a double carries any int exactly); the map of
// custom fields takes text or numbers (engine::EventFields).
#include <string>

#include "engine/services/EventFields.h"

namespace Game {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void OnGameStarted(int level) = 0;
  virtual void OnGameStarted(const std::string& level_name1) = 0;
  virtual void OnGameFinished(bool success, int level, int day) = 0;
  virtual void OnGameFinished(bool success, const std::string& level_name1, const std::string& level_name2) = 0;
  virtual void OnCustomEvent(const std::string& eventName) = 0;
  virtual void OnCustomEvent(const std::string& eventName, double singleValue) = 0;
  virtual void OnCustomEvent(const std::string& eventName, const engine::EventFields& values) = 0;
};

}  // namespace Game
