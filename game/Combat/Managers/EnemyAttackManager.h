#pragma once
// Game::EnemyAttackManager — owns the EnemyAttack step of the turn ring: the living enemies strike
// the hero one after another, each running its whole Enemy::Attack routine before the next starts.
//
// At EnemyAttack (TurnQueue::TurnStepChanged) it starts EnemiesAttack():
// 1. takes the list EnemiesManager::enemies holds now and the Health of PlayerManager's player;
// 2. for each enemy in list order: a dead (or destroyed) enemy is skipped; once the hero's health
//    is 0 or less no further enemy attacks; otherwise the enemy's RangedEnemy, then its
//    MeleeEnemy, attack routine is started on the enemy with `_player` and waited for (an enemy
//    with neither is passed over at once);
// 3. waits _turnConfig->delayAfterEnemyAttacks and calls TurnQueue::NextStep — also after an early
//    stop for a dead hero, so the defeat is found at FinishLevelCheck.
// `_player` is the first live Player of the loaded scenes, found again at every game state change
// (GameStateManager::GameStateChanged), and looked up once more when the turn starts without one.
// The routine belongs to this manager's object: it stops when the object is disabled or destroyed.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class Player;
class TurnConfig;

class EnemyAttackManager : public Singleton<EnemyAttackManager> {
 public:
  void OnGameStateChanged(GameState current, GameState previous);
  void OnTurnStepChanged(TurnStep currentStep);
  engine::Routine EnemiesAttack();

  static void Describe(engine::Fields<EnemyAttackManager> f);

 protected:
  void OnAwake() override;

 private:
  engine::Ref<TurnConfig> _turnConfig;
  engine::Ref<Player> _player;
};

}  // namespace Game
