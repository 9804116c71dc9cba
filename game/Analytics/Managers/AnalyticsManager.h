#pragma once
// Game::AnalyticsManager — turns game events into analytics calls. Nothing calls it: it listens,
// from its creation to its destruction, and sends each call to every back end in list order
// (the debug log first, then the analytics service).
//
// L is the absolute level (LevelManager), W the arena wave (ArenaModeManager), read when the
// event arrives; a missing manager reads as level 0, wave 0, arena off.
// - Entering Gameplay: a start, "Arena_<W>" in the arena, else level L.
// - A result after Gameplay: a finish, success when the result is Success; in the arena with the
//   name "Arena_<W>" twice, else with level L and day 0. Other results send nothing.
// - A new day outside the arena: the custom event "Chapter_<L>:<day>" (a fresh run's day is -1).
// - A permanent stat upgrade: "heroUpgrade:HP", ":ATK" or ":DEF" with the hero's new total.
// - A feature unlocked by the player's tap (FeatureUnlockedView): the custom event
//   "unlocked:<feature id>".
// A back end that fails on a call is logged and the call still reaches the others.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Analytics/Services/IAnalyticsService.h"
#include "game/GameState/GameState.h"

namespace Game {

class AnalyticsManager : public engine::Behaviour {
 public:
  void AddServices();
  void SubscribeToEvents();

  void SendCustomEvent(const std::string& name);
  void SendCustomEvent(const std::string& name, double value);

  static void Describe(engine::Fields<AnalyticsManager>) {}

 protected:
  void Awake() override;

 private:
  void OnGameStateChanged(GameState state, GameState previous);
  void OnGameResultChanged(GameResult result);
  void OnDayChanged(int day);
  void OnMaxHealthUpgraded(int total);
  void OnDamageUpgraded(int total);
  void OnDefenceUpgraded(int total);
  void OnFeatureUnlocked(std::string featureID);

  // Calls `send` on every back end in order; a failure is logged and the next one still called.
  template <typename Send>
  void Deliver(const char* what, Send send);

  std::vector<std::unique_ptr<IAnalyticsService>> _analyticsServices;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
