/*
 * Plays the enemies' turn as one coroutine, started by the turn step event and ended by advancing
 * the turn queue. Each attack is awaited, so enemies never strike at the same time, and anything
 * that was checked before an await may have changed after it.
 */
#include "game/Combat/Managers/EnemyAttackManager.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Enemies/MeleeEnemy.h"
#include "game/Enemies/RangedEnemy.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::EnemyAttackManager);

namespace Game {

void EnemyAttackManager::Describe(engine::Fields<EnemyAttackManager> f) {
  Singleton<EnemyAttackManager>::Describe(f);
  f.Add("_turnConfig", &EnemyAttackManager::_turnConfig);
  f.Add("_player", &EnemyAttackManager::_player);
}

void EnemyAttackManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &EnemyAttackManager::OnTurnStepChanged);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &EnemyAttackManager::OnGameStateChanged);
}

void EnemyAttackManager::OnGameStateChanged(GameState, GameState) { _player = engine::FindFirstObjectByType<Player>(); }

void EnemyAttackManager::OnTurnStepChanged(TurnStep currentStep) {
  if (currentStep != TurnStep::EnemyAttack) return;
  StartCoroutine(EnemiesAttack(), "EnemyAttackManager.EnemiesAttack");
}

engine::Routine EnemyAttackManager::EnemiesAttack() {
  if (!_player) _player = engine::FindFirstObjectByType<Player>();
  // Copied, not referenced: the loop is suspended during attacks, and a change to the manager's
  // list meanwhile must not disturb the iteration.
  const EnemyList enemies = EnemiesManager::instance->enemies;
  engine::Ref<Player> hero = PlayerManager::instance->GetPlayer();
  engine::Ref<Health> heroHealth = hero ? hero->gameObject()->GetComponent<Health>() : nullptr;
  for (const engine::Ref<Enemy>& enemy : enemies) {
    if (!enemy || enemy->health().currentHealth() <= 0) continue;
    // Asked once per enemy, so an enemy with both attack components still makes its melee attack
    // after its ranged one has brought the hero to 0.
    if (heroHealth->currentHealth() <= 0) break;
    if (auto* ranged = enemy->gameObject()->GetComponent<RangedEnemy>()) {
      engine::RoutineHandle attack = ranged->StartCoroutine(ranged->Attack(_player), "RangedEnemy.Attack");
      co_await attack;
    }
    // The enemy may have been destroyed while its ranged attack was awaited, so the reference is
    // tested again before use.
    if (!enemy) continue;
    if (auto* melee = enemy->gameObject()->GetComponent<MeleeEnemy>()) {
      engine::RoutineHandle attack = melee->StartCoroutine(melee->Attack(_player), "MeleeEnemy.Attack");
      co_await attack;
    }
  }
  co_await engine::WaitForSeconds(_turnConfig->delayAfterEnemyAttacks);
  TurnQueue::instance->NextStep();
}

}  // namespace Game
