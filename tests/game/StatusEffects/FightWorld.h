#pragma once
// A small fight world for the status effect, enemy attack and enemy turn tests, over the content
// root tests/data/game/levels: game state, turn queue (TestTurns), object pool, sound and haptics,
// the hero (Health 100, Defence, Player, roster LevelHeroes) at the origin, an EnemiesManager with
// a melee strike point at (1, 0), a PerkManager without perks, and the two combat managers of the
// enemies' side (SpecialEffectsManager, EnemyAttackManager). Gameplay is entered, so
// PlayerManager knows the hero. Enemies are built with Melee/Ranged and put into the wave by Add.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/game/GameTest.h"

namespace FightWorld {

class Fixture : public GameTest::Fixture {
 protected:
  Fixture() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}, {"type": "PerkManager"},
      {"type": "SpecialEffectsManager"}, {"type": "EnemyAttackManager", "fields": {"_turnConfig": "TestTurns"}}]})");
    BuildFeedbackAndHeroStats("LevelHeroes");
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "Player"}]})");
    Build(R"({"name": "Wave", "children": [{"name": "Strike", "id": "strike", "position": [1, 0, 0]},
      {"name": "Off", "id": "off", "position": [10, 0, 0]},
      {"name": "Enemies", "components": [{"type": "EnemiesManager", "fields": {"meleeAttackPoint": {"object": "strike"},
        "_outOfScreenSpawnPoint": {"object": "off"}, "_turnConfig": "TestTurns"}}]}]})");
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
    heroHealth().SetMaxHealth(100);
    heroHealth().SetCurrentHealth(100);
    heroDefence().SetCurrentDefence(0);
  }

  // Every test of this world runs without an error line.
  void TearDown() override { EXPECT_EQ(h.errors(), 0) << h.LogText(); }

  // A melee enemy at x with `health` and `damage`; timings: jump 0.5 s, attack 0.6 s, 0.2 s
  // between hits, 0.5 s after.
  Game::Enemy& Melee(float x, int health, int damage, int hits = 1) {
    return Make("MeleeEnemy", x, health, damage, hits,
                R"(, "movementTime": 0.5, "attackTime": 0.6, "delayBetweenAttacks": 0.2, "delayAfterAttacks": 0.5,
                   "hitParticle": {"template": "Crate"})",
                "");
  }
  // A ranged enemy at x whose pivot sits at its origin; arrows fly at 5 units/s, 0.1 s before,
  // 0.2 s between, 0.3 s after.
  Game::Enemy& Ranged(float x, int health, int damage, int hits = 1) {
    return Make("RangedEnemy", x, health, damage, hits,
                R"(, "arrowPivot": {"object": "pivot"}, "arrowPrefab": {"template": "Crate"}, "arrowSpeed": 5,
                   "arrowUpForce": 1, "delayBeforeAttack": 0.1, "delayBetweenArrows": 0.2, "delayAfterAttacks": 0.3,
                   "arrowHitParticle": {"template": "Crate"})",
                R"(, "children": [{"name": "Pivot", "id": "pivot"}])");
  }

  Game::Health& heroHealth() { return *hero->GetComponent<Game::Health>(); }
  Game::Defence& heroDefence() { return *hero->GetComponent<Game::Defence>(); }
  Game::EnemyList& wave() { return Game::EnemiesManager::instance->enemies; }
  Game::TurnQueue& queue() { return *Game::TurnQueue::instance; }
  // Gives the hero owned perks of `type` summing to `value`.
  void OwnPerk(Game::PerkEffectType type, float value) {
    perk.effectType = type;
    perk.value = value;
    Game::PerkManager::instance->perksOwned.push_back(&perk);
  }
  // From a fresh queue: TurnStart, PlayerInput, then on to EnemyAttack (no owners of the steps
  // between are in this world).
  void AdvanceToEnemyAttack() {
    queue().NextStep();
    for (int i = 0; i < 4; ++i) queue().NextStep();
  }

  engine::GameObject* hero = nullptr;
  Game::PerkConfig perk;

 private:
  Game::Enemy& Make(const std::string& type, float x, int health, int damage, int hits, const std::string& fields,
                    const std::string& children) {
    const std::string json = R"({"name": "Enemy", "position": [)" + std::to_string(x) +
                             R"(, 0, 0], "components": [{"type": "Health"}, {"type": "Defence"}, {"type": ")" + type +
                             R"(", "fields": {"enemyConfig": {"maxHealth": )" + std::to_string(health) +
                             R"(, "damage": )" + std::to_string(damage) + R"(, "attacksPerTurn": )" +
                             std::to_string(hits) + "}" + fields + "}}]" + children + "}";
    Game::Enemy* enemy = BuildComponent<Game::Enemy>(json);
    wave().emplace_back(enemy);
    return *enemy;
  }
};

}  // namespace FightWorld
