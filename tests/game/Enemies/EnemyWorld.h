#pragma once
// The fight world of the enemy, wave and level-finish tests, over the content root
// tests/data/game/levels: the game-flow managers, the chapter run over TestLevelsChapter, sound
// and haptics, the hero (roster LevelHeroes) and an EnemiesManager with three lanes at local
// heights 0.5, 1 and 1.5 (x 1, 2, 3) and an off-screen point at x 10. The arena manager takes the
// config named by `arenaConfig`.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace EnemyWorld {

constexpr float kWalkIn = 0.5f;  // TestTurns' waveWalkInTime

class Fixture : public GameTest::Fixture {
 protected:
  Fixture() { h.UseContent(GameTest::ContentRoot() + "/levels"); }

  // Builds the world on level `level` of TestLevelsChapter; `placed` enemy objects (JSON, the
  // children of the enemies manager) form a placed wave; with `vehicle` the manager has an enemy
  // vehicle whose child "Body" carries the animator. Runs until the level scene is loaded.
  void Make(int level, const std::string& placed = "", bool vehicle = false) {
    Game::DataManager::SetInt(Game::SaveKeys::currentLevel, level);
    const std::string arenaFields = arenaConfig.empty() ? "" : R"(, "fields": {"config": ")" + arenaConfig + R"("})";
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager")" +
          arenaFields + R"(}, {"type": "ChapterManager"}, {"type": "FinishLevelController"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}},
      {"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}]})");
    BuildFeedbackAndHeroStats("LevelHeroes");
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "Player"}]})");
    Build(R"({"name": "Lanes", "children": [
      {"name": "Lane0", "id": "l0", "position": [1, 0.5, 0]}, {"name": "Lane1", "id": "l1", "position": [2, 1, 0]},
      {"name": "Lane2", "id": "l2", "position": [3, 1.5, 0]}, {"name": "Off", "id": "off", "position": [10, 0, 0]},
      {"name": "Enemies", "components": [{"type": "EnemiesManager", "fields": {
        "_spawnPoints": [{"object": "l0"}, {"object": "l1"}, {"object": "l2"}], "_outOfScreenSpawnPoint": {"object": "off"},
        "_turnConfig": "TestTurns")" +
          std::string(vehicle ? R"(, "_vehicle": {"object": "vehicle"})" : "") + R"(}}], "children": [)" + placed +
          R"(]},
      {"name": "Vehicle", "id": "vehicle", "position": [0, -5, 0], "children": [
        {"name": "Body", "position": [0, 0.25, 0], "components": [{"type": "Animator"}]}]}]})");
    h.Step();
    ASSERT_TRUE(h.RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h.LogText();
    chapters().randomValue = [this] { return Next(fractions, 0.0f); };
    chapters().randomRange = [this](int a, int) { return Next(ints, a); };
  }

  template <typename T>
  static T Next(std::deque<T>& q, T otherwise) {
    if (q.empty()) return otherwise;
    T v = q.front();
    q.pop_front();
    return v;
  }

  void EnterGameplay() { Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay); }
  void StartCombat() { Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat); }
  // From PlayerInput, the steps up to FinishLevelCheck (whose owners are not in this world).
  void PlayTurn() {
    for (int i = 0; i < 6; ++i) Game::TurnQueue::instance->NextStep();
  }
  Game::ChapterManager& chapters() { return *Game::ChapterManager::instance; }
  Game::EnemiesManager& wave() { return *Game::EnemiesManager::instance; }
  Game::GameState state() { return Game::GameStateManager::instance->currentGameState(); }

  std::string arenaConfig;  // the ArenaModeManager's config asset, set before Make; none when empty
  engine::GameObject* hero = nullptr;
  std::deque<float> fractions;
  std::deque<int> ints;
};

}  // namespace EnemyWorld
