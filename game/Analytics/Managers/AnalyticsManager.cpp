/*
 * Listens to game events and forwards them as analytics calls. Awake first fills the list of back
 * ends and then subscribes, so an event that arrives finds them in place. Each handler filters its
 * event, reads the level or arena name, and passes a small lambda to Deliver, which runs it on one
 * back end after another. Upgrades, new days and unlocks take the shorter way through
 * SendCustomEvent.
 */
#include "game/Analytics/Managers/AnalyticsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Analytics/Services/DebugAnalyticsService.h"
#include "game/Analytics/Services/SdkAnalyticsService.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/UnlockableFeatures/Views/FeatureUnlockedView.h"

ENGINE_REGISTER(Game::AnalyticsManager);

namespace Game {
namespace {

bool InArena() { return ArenaModeManager::instance && ArenaModeManager::instance->IsArenaMode(); }
int Level() { return LevelManager::instance ? LevelManager::instance->GetAbsoluteLevelID() : 0; }
// Wave 4 gives "Arena_4"; without a manager the name is "Arena_0".
std::string ArenaName() {
  return "Arena_" + std::to_string(ArenaModeManager::instance ? ArenaModeManager::instance->WaveID() : 0);
}

}  // namespace

void AnalyticsManager::Awake() {
  AddServices();
  SubscribeToEvents();
}

// Appends without checking what is there, so it should run once: a second call would send every
// event twice to each kind of back end. The order here is the order of delivery.
void AnalyticsManager::AddServices() {
  _analyticsServices.push_back(std::make_unique<DebugAnalyticsService>());
  _analyticsServices.push_back(std::make_unique<SdkAnalyticsService>());
}

// The returned subscriptions are kept in a member because they have to live as long as this object
// does. Calling this again would add a second set, and each event would be handled twice.
void AnalyticsManager::SubscribeToEvents() {
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &AnalyticsManager::OnGameStateChanged));
  _subscriptions.push_back(GameStateManager::GameResultChanged.Subscribe(this, &AnalyticsManager::OnGameResultChanged));
  _subscriptions.push_back(ChapterManager::DayChanged.Subscribe(this, &AnalyticsManager::OnDayChanged));
  _subscriptions.push_back(
      PlayerStatsManager::MaxHealthPermanentlyUpgraded.Subscribe(this, &AnalyticsManager::OnMaxHealthUpgraded));
  _subscriptions.push_back(
      PlayerStatsManager::DamagePermanentlyUpgraded.Subscribe(this, &AnalyticsManager::OnDamageUpgraded));
  _subscriptions.push_back(
      PlayerStatsManager::DefencePermanentlyUpgraded.Subscribe(this, &AnalyticsManager::OnDefenceUpgraded));
  _subscriptions.push_back(FeatureUnlockedView::FeatureUnlocked.Subscribe(this, &AnalyticsManager::OnFeatureUnlocked));
}

// The try block sits inside the loop, so a std::exception from one back end ends only that back
// end's turn. The lambda is called before Deliver returns, which is why callers can capture their
// locals by reference.
template <typename Send>
void AnalyticsManager::Deliver(const char* what, Send send) {
  for (const auto& service : _analyticsServices) {
    try {
      send(*service);
    } catch (const std::exception& e) {
      engine::Log::Error("AnalyticsManager: a back end failed on {} ({}); the others still get it", what, e.what());
    }
  }
}

void AnalyticsManager::SendCustomEvent(const std::string& name) {
  Deliver("a custom event", [&](IAnalyticsService& s) { s.OnCustomEvent(name); });
}

void AnalyticsManager::SendCustomEvent(const std::string& name, double value) {
  Deliver("a custom event", [&](IAnalyticsService& s) { s.OnCustomEvent(name, value); });
}

void AnalyticsManager::OnGameStateChanged(GameState state, GameState) {
  if (state != GameState::Gameplay) return;
  if (InArena()) {
    // Read once before delivery, so every back end gets the same name. The argument's type, string
    // or int, picks the OnGameStarted overload.
    const std::string name = ArenaName();
    Deliver("a start", [&](IAnalyticsService& s) { s.OnGameStarted(name); });
  } else {
    const int level = Level();
    Deliver("a start", [&](IAnalyticsService& s) { s.OnGameStarted(level); });
  }
}

void AnalyticsManager::OnGameResultChanged(GameResult result) {
  // Looks at the previous state, so a finish is sent only when the game has already moved on from
  // Gameplay by the time the result arrives. Without a GameStateManager nothing is sent.
  if (!GameStateManager::instance || GameStateManager::instance->previousGameState() != GameState::Gameplay) return;
  const bool success = result == GameResult::Success;
  if (InArena()) {
    const std::string name = ArenaName();
    Deliver("a finish", [&](IAnalyticsService& s) { s.OnGameFinished(success, name, name); });
  } else {
    const int level = Level();
    Deliver("a finish", [&](IAnalyticsService& s) { s.OnGameFinished(success, level, 0); });
  }
}

void AnalyticsManager::OnDayChanged(int day) {
  if (InArena()) return;
  // Day 2 of level 3 is sent as "Chapter_3:2". The day is part of the name, so no separate value
  // goes with it.
  SendCustomEvent("Chapter_" + std::to_string(Level()) + ":" + std::to_string(day));
}

// The int total converts to double and selects the overload with a value, so the new total travels
// beside the event name and not inside it.
void AnalyticsManager::OnMaxHealthUpgraded(int total) { SendCustomEvent("heroUpgrade:HP", total); }
void AnalyticsManager::OnDamageUpgraded(int total) { SendCustomEvent("heroUpgrade:ATK", total); }
void AnalyticsManager::OnDefenceUpgraded(int total) { SendCustomEvent("heroUpgrade:DEF", total); }
void AnalyticsManager::OnFeatureUnlocked(std::string featureID) { SendCustomEvent("unlocked:" + featureID); }

}  // namespace Game
