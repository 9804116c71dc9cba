#pragma once
// A small fight world for the hero's turn, over the content root tests/data/game/levels: the three
// managers of the PlayerAttack step (PlayerAttackManager, PlayerDefenceManager, PlayerHealManager
// with AttackPlayerConfig and TestTurns: delayAfterPlayerAttacks 0.3 s), the turn queue, object
// pool, sound, haptics, perks, the roster AttackHeroes (0: Archer, ranged, arrow AttackArrow;
// 1: Brawler, melee; both base damage 5, defence 5, health 100) and the hero at the origin with
// its arrow pivot one unit up.
//
// The link and the score are set by the test: the gem input controller (AttackGemsConfig, used
// only to pick up the link's gem), the score manager and the enemies manager are present but
// disabled, so no other owner acts on the turn's steps.
// Nothing owns EnemyAttack: a turn rests there once the hero's manager has called NextStep.
//
// AttackPlayerConfig: arrowSpeedCurve 4, 8, 5 at shots 0, 1, 2; chain jumpTime 0.25 s; melee
// distanceFromEnemy 1, jumpToEnemyTime 0.25, basicAttackTime 0.4, delayBetweenAttacks 0.1,
// delayAfterAttacks 0.2, delayAfterJumpBack 0.3. Hit particles: AttackHitParticle (plain),
// AttackKindHitParticle (chain, area, damage over time); chain jumps: AttackChainParticle.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TemplateDatabase.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Health/Health.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/ObjectPool/Managers/ObjectPool.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/game/GameTest.h"

namespace AttackWorld {

inline constexpr float kFrame = 0.01f;

class Fixture : public GameTest::Fixture {
 protected:
  Fixture() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    Build(R"({"name": "Managers", "id": "managers", "components": [{"type": "GameStateManager"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}, {"type": "PerkManager"},
      {"type": "GemInputController", "enabled": false, "fields": {"config": "AttackGemsConfig"}},
      {"type": "ScoreManager", "enabled": false, "fields": {"_turnConfig": "TestTurns"}},
      {"type": "EnemiesManager", "enabled": false, "fields": {"_turnConfig": "TestTurns", "_outOfScreenSpawnPoint": {"object": "managers"}}},
      {"type": "PlayerAttackManager", "fields": {"_playerConfig": "AttackPlayerConfig", "_turnConfig": "TestTurns",
        "_attackGemTypes": ["AttackPlainGem", "AttackChainGem", "AttackAreaGem", "AttackDotGem", "AttackOddGem"]}},
      {"type": "PlayerDefenceManager", "fields": {"_playerConfig": "AttackPlayerConfig", "_turnConfig": "TestTurns",
        "_defenceGemTypes": ["AttackDefenceGem"]}},
      {"type": "PlayerHealManager", "fields": {"_playerConfig": "AttackPlayerConfig", "_turnConfig": "TestTurns",
        "_healGemTypes": ["AttackHealGem"]}}]})");
    BuildFeedbackAndHeroStats("AttackHeroes");
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"},
      {"type": "Player", "fields": {"arrowPivot": {"object": "pivot", "type": "Transform"}}}],
      "children": [{"name": "Pivot", "id": "pivot", "position": [0, 1, 0]}]})");
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
    steps = Game::TurnQueue::TurnStepChanged.Join([this](Game::TurnStep s) { stepsSeen.push_back(s); });
  }
  ~Fixture() override { Game::TurnQueue::TurnStepChanged.Leave(steps); }

  // Every test of this world runs without an error line.
  void TearDown() override { EXPECT_EQ(h.errors(), 0) << h.LogText(); }

  // An enemy at `position` with `health`, `defence` and attack `damage`, appended to the wave.
  Game::Enemy& AddEnemy(engine::Vector3 position, int health, int defence = 0, int damage = 5) {
    const std::string json = "{\"name\": \"Enemy\", \"position\": [" + std::to_string(position.x) + ", " +
                             std::to_string(position.y) + ", " + std::to_string(position.z) +
                             R"(], "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "MeleeEnemy",
                             "fields": {"enemyConfig": {"maxHealth": )" +
                             std::to_string(health) + R"(, "defence": )" + std::to_string(defence) + R"(, "damage": )" +
                             std::to_string(damage) + "}}}]}";
    Game::Enemy* enemy = BuildComponent<Game::Enemy>(json);
    wave().emplace_back(enemy);
    return *enemy;
  }

  // Owned perks: one more perk of `type` worth `value` (sums add up per type).
  Game::PerkConfig& OwnPerk(Game::PerkEffectType type, float value) {
    Game::PerkConfig& perk = perks.emplace_back();
    perk.effectType = type;
    perk.value = value;
    Game::PerkManager::instance->perksOwned.push_back(&perk);
    return perk;
  }

  // GetDamage() = damage and GetPermanentDamage() = permanent (base 5 of both heroes).
  void SetDamage(int damage, int permanent) {
    stats().UpgradeDamage(true, permanent - 5);
    stats().UpgradeDamage(false, damage - permanent);
  }

  // The queue is brought to GemsRefill (a new turn when needed), the link becomes one gem of
  // `gemType` (destroyed again when `gemGone`, as the scoring does with a gem placed in the level)
  // and the score `score`; then the PlayerAttack step is announced.
  void StartTurn(const std::string& gemType, int score, bool gemGone = false) {
    while (queue().CurrentStep() != Game::TurnStep::GemsRefill) queue().NextStep();
    Game::GemInputController& input = *Game::GemInputController::instance;
    input.pickedUpGems.clear();
    Game::Gem* gem = GemOf(gemType);
    input.PickUpGem(gem, 0);
    if (gemGone) {
      gems.erase(std::find(gems.begin(), gems.end(), gem));
      engine::Object::Destroy(gem->gameObject());
      h.Step(1, kFrame);
    }
    Game::ScoreManager::instance->SetPlayerScore(score);
    stepsSeen.clear();
    queue().NextStep();
  }
  // Steps until the hero's manager has handed the turn on (at most 20 s).
  void RunToEnemyAttack() {
    EXPECT_TRUE(h.RunUntil([&] { return queue().CurrentStep() == Game::TurnStep::EnemyAttack; }, 2000, kFrame));
  }
  void PlayTurn(const std::string& gemType, int score, bool gemGone = false) {
    StartTurn(gemType, score, gemGone);
    RunToEnemyAttack();
  }

  // Resting and handed-out copies of a pooled template that are active under its pool object.
  int ActiveInPool(const std::string& templateName) {
    Game::ObjectPool& pool = Game::ObjectPoolManager::instance->GetOrCreatePool(*engine::Templates::Get(templateName));
    int n = 0;
    for (int i = 0; i < pool.transform()->childCount(); ++i)
      n += pool.transform()->GetChild(i)->gameObject()->activeSelf();
    return n;
  }
  // World positions of the active copies under the pool of `templateName`, in child order.
  std::vector<engine::Vector3> ActivePositions(const std::string& templateName) {
    Game::ObjectPool& pool = Game::ObjectPoolManager::instance->GetOrCreatePool(*engine::Templates::Get(templateName));
    std::vector<engine::Vector3> out;
    for (int i = 0; i < pool.transform()->childCount(); ++i) {
      engine::Transform* t = pool.transform()->GetChild(i);
      if (t->gameObject()->activeSelf()) out.push_back(t->position());
    }
    return out;
  }

  template <typename T>
  static T& Asset(const std::string& name) {
    return *engine::Assets::Get<T>(name);
  }

  static float Now() { return engine::Time::time(); }
  Game::Health& heroHealth() { return *hero->GetComponent<Game::Health>(); }
  Game::Defence& heroDefence() { return *hero->GetComponent<Game::Defence>(); }
  Game::EnemyList& wave() { return Game::EnemiesManager::instance->enemies; }
  Game::TurnQueue& queue() { return *Game::TurnQueue::instance; }
  Game::PlayerAttackManager& attack() { return *Game::PlayerAttackManager::instance; }
  Game::PlayerStatsManager& stats() { return *Game::PlayerStatsManager::instance; }
  int score() { return Game::ScoreManager::instance->playerScore(); }
  // Announcements of TurnStepChanged since the last StartTurn.
  int Announced(Game::TurnStep step) const {
    int n = 0;
    for (Game::TurnStep s : stepsSeen) n += s == step;
    return n;
  }

  engine::GameObject* hero = nullptr;
  std::vector<Game::TurnStep> stepsSeen;

 private:
  // One gem of each type, made on first use and kept off the board.
  Game::Gem* GemOf(const std::string& gemType) {
    for (Game::Gem* g : gems) {
      if (g->gemType->name() == gemType) return g;
    }
    Game::Gem* gem =
        BuildComponent<Game::Gem>(R"({"name": "Gem", "components": [{"type": "Gem", "fields": {"gemType": ")" +
                                  gemType + R"(", "view": {"object": "view", "type": "Transform"},
      "connectionCicle": {"object": "marker"}, "connectionLine": {"object": "line"}}}],
      "children": [{"name": "View", "id": "view"}, {"name": "Marker", "id": "marker", "active": false},
                   {"name": "Line", "id": "line", "components": [{"type": "LineRenderer"}]}]})");
    gems.push_back(gem);
    return gem;
  }

  std::deque<Game::PerkConfig> perks;
  std::vector<Game::Gem*> gems;
  engine::EventToken steps = 0;
};

}  // namespace AttackWorld
