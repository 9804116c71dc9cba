#pragma once
// Game::GemsSpawner — puts gems on the board: the first fill of a level, and the gravity and
// refill of every turn's GemsRefill step. Gems come from their templates' pools
// (ObjectPoolManager::Spawn, under the pool's object) and reach the board through the cells'
// SetContent and the gems' SetParent.
//
// First fill: whichever of BoardManager::BoardReady and a game-state change to Gameplay comes
// second since the last GameOver runs RefillBoard(true); a later entry into Gameplay with the
// board ready fills again (only Empty cells). GameOver clears both flags. The spawner listens to
// GameStateManager::GameStateChanged, BoardManager::BoardReady and TurnQueue::TurnStepChanged while
// enabled, so it must be enabled before the board's first frame (the same scene, or an earlier one).
//
// GetRandomGem(): a weighted draw from `gemsConfig->gems`: t = total weight x a random fraction in
// [0, 1]; the first entry, in list order, whose running weight sum is at least t; when t lies above
// the final sum, an entry chosen uniformly. GetRandomGem(fraction) is the same with the fraction
// given. An empty list logs an error and gives null.
//
// RefillBoard(immediate): for x from 0, then y from 0, every Empty cell gets one drawn gem,
// spawned at the cell's world position + gemSpawnUpOffset up, unrotated; the cell is
// SetContent-ed and the gem's parent set; the gem's transform tweens are killed (not completed);
// then the gem is placed on its cell at once (`immediate`) or tweened there over
// gemSpawnFallDownTime with gemFallEase. Full and None cells, and grid positions without a cell,
// are left alone. With an empty gem list it logs an error and fills nothing.
//
// MoveGemsDown(): gravity. Repeated scans, x from 0 and y from height - 2 down to 0, move a gem
// from a Full cell [x, y + 1] into an Empty cell [x, y] below it until a scan moves nothing. Each
// move sets the gem's parent and the two cells' contents (the lower Full, the upper Empty), kills
// the gem's transform tweens without completing them and tweens it to the lower cell over
// gemFallDownTime with gemFallEase; since every move of one gem restarts its tween in the same
// frame, each gem makes one tween to its final cell. Within a column the order is kept; a hole
// (None, or no cell) stops a fall: the gem above it stays, the cells below it are refilled from
// their own spawn points.
//
// UpdateGems(): the routine of the GemsRefill step, started on the spawner when the step is
// announced: MoveGemsDown at once, wait gemFallDownTime, RefillBoard(false), wait
// gemSpawnFallDownTime, then TurnQueue::instance->NextStep() (to PlayerAttack). Both waits are
// always taken, also when nothing moves. Without a live board it ends and does not advance.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GemsConfig;

class GemsSpawner : public Singleton<GemsSpawner> {
 public:
  engine::Ref<GemsConfig> gemsConfig;

  void RefillBoard(bool immediate);
  void MoveGemsDown();
  engine::GameObject* GetRandomGem();
  engine::GameObject* GetRandomGem(float fraction);
  engine::Routine UpdateGems();

  static void Describe(engine::Fields<GemsSpawner> f);

 protected:
  void OnAwake() override;

 private:
  void OnGameStateChanged(GameState newState, GameState previousState);
  void OnBoardReady();
  void OnTurnStepChanged(TurnStep step);

  bool _boardReady = false;
  bool _gameplayStarted = false;
};

}  // namespace Game
