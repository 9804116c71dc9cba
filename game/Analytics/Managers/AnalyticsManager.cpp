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

ENGINE_REGISTER(Game::AnalyticsManager);

namespace Game {
namespace {

bool InArena() { return ArenaModeManager::instance && ArenaModeManager::instance->IsArenaMode(); }
int Level() { return LevelManager::instance ? LevelManager::instance->GetAbsoluteLevelID() : 0; }
std::string ArenaName() {
  return "Arena_" + std::to_string(ArenaModeManager::instance ? ArenaModeManager::instance->WaveID() : 0);
}

}  // namespace

void AnalyticsManager::Awake() {
  AddServices();
  SubscribeToEvents();
}

void AnalyticsManager::AddServices() {
  _analyticsServices.push_back(std::make_unique<DebugAnalyticsService>());
  _analyticsServices.push_back(std::make_unique<SdkAnalyticsService>());
}

void AnalyticsManager::SubscribeToEvents() {
  GameStateManager::GameStateChanged.Join(this, &AnalyticsManager::OnGameStateChanged);
  GameStateManager::GameResultChanged.Join(this, &AnalyticsManager::OnGameResultChanged);
  ChapterManager::DayChanged.Join(this, &AnalyticsManager::OnDayChanged);
  PlayerStatsManager::MaxHealthPermanentlyUpgraded.Join(this, &AnalyticsManager::OnMaxHealthUpgraded);
  PlayerStatsManager::DamagePermanentlyUpgraded.Join(this, &AnalyticsManager::OnDamageUpgraded);
  PlayerStatsManager::DefencePermanentlyUpgraded.Join(this, &AnalyticsManager::OnDefenceUpgraded);
}

void AnalyticsManager::OnDestroy() {
  GameStateManager::GameStateChanged.Leave(this, &AnalyticsManager::OnGameStateChanged);
  GameStateManager::GameResultChanged.Leave(this, &AnalyticsManager::OnGameResultChanged);
  ChapterManager::DayChanged.Leave(this, &AnalyticsManager::OnDayChanged);
  PlayerStatsManager::MaxHealthPermanentlyUpgraded.Leave(this, &AnalyticsManager::OnMaxHealthUpgraded);
  PlayerStatsManager::DamagePermanentlyUpgraded.Leave(this, &AnalyticsManager::OnDamageUpgraded);
  PlayerStatsManager::DefencePermanentlyUpgraded.Leave(this, &AnalyticsManager::OnDefenceUpgraded);
}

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
    const std::string name = ArenaName();
    Deliver("a start", [&](IAnalyticsService& s) { s.OnGameStarted(name); });
  } else {
    const int level = Level();
    Deliver("a start", [&](IAnalyticsService& s) { s.OnGameStarted(level); });
  }
}

void AnalyticsManager::OnGameResultChanged(GameResult result) {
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
  SendCustomEvent("Chapter_" + std::to_string(Level()) + ":" + std::to_string(day));
}

void AnalyticsManager::OnMaxHealthUpgraded(int total) { SendCustomEvent("heroUpgrade:HP", total); }
void AnalyticsManager::OnDamageUpgraded(int total) { SendCustomEvent("heroUpgrade:ATK", total); }
void AnalyticsManager::OnDefenceUpgraded(int total) { SendCustomEvent("heroUpgrade:DEF", total); }

}  // namespace Game
