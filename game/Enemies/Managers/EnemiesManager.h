#pragma once
// Game::EnemiesManager — the current wave of a fight: `enemies`, the one target list of every
// attack, effect and end-of-fight check, in lane order.
//
// Entering Combat (GameModeManager::GameModeChanged): the objects of a wave still held (a fight
// entered again without a win) are destroyed first; then, outside the arena, the wave placed under
// this manager in the level scene is used as it stands (unscaled) — unless the level's tutorial is
// live and completed (LevelTutorial::current): then the placed enemies are destroyed — or else
// the day's encounter is spawned (SpawnEncounterEnemies); in every case the walk-in wait starts,
// and waveWalkInTime seconds later WaveMoveFinished(waveID, enemies) is raised. In the arena the
// placed wave is neither used nor removed: SpawnWaveEnemies builds the arena's current wave instead.
//
// The lane step, enemy i: every active SpriteRenderer on or below its EnemyAnimator's `view` gets
// the sorting layer of lane i by the lane point's local height y: "CombatFrontLane" for y < 1,
// "CombatMiddleLane" for y approximately 1, "CombatBackLane" above; then the enemy walks to the lane
// point's world position over waveWalkInTime (default ease). A wave with more enemies than lane
// points keeps the first ones (the rest are destroyed, logged).
//
// SpawnEncounterEnemies: the enemy vehicle (when set) jumps to the off-screen point and drives to
// lane 0; the day's CombatEvent (ChapterManager::dayEvent) gives the templates; the log line
// "Spawning enemies ELITE?True" (or False); each template is copied at the off-screen point under
// this manager, put into its lane (riding the vehicle once it arrives) and scaled with
// ScaleStats(statMultipliers, dayNumber, F), where F = min(loop count, 1) x permanent damage /
// base damage of the hero, at least 1 (1 when the base damage is not above 0). WaveSpawned follows.
//
// SpawnWaveEnemies: waveID = the arena's WaveID; the templates of ArenaModeManager::GetWaveEnemies
// are copied at the off-screen point under this manager, put into their lanes and scaled by the
// arena's rule (ArenaModeManager::ScaleWaveEnemy); no vehicle. WaveSpawned follows. At creation
// it logs an error when the arena's largest wave has more enemies than there are lanes.
//
// At FinishCombatCheck (TurnQueue::TurnStepChanged): while one enemy has health above 0 the queue
// advances; otherwise the fight is won: CombatWon(enemies) (enemies still readable), every enemy
// object removed, the list emptied, "run_LastEventResolved" = true; outside the arena the mode
// returns to Story and the AdventurePanel is shown; then the queue advances; then the vehicle
// drives 10 units down over 2 s and waits at the off-screen point.
//
// A level swap (LevelManager::LevelLoading) ends whatever fight was left: the wave still held (one
// lost, one left from the settings, or an arena wave, whose fight ends before the combat check)
// is removed with its health bars, so none of it stands in the menu or the next level.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/GameMode/GameMode.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class Enemy;
class TurnConfig;

using EnemyList = std::vector<engine::Ref<Enemy>>;

class EnemiesManager : public Singleton<EnemiesManager> {
 public:
  static inline engine::Event<int, const EnemyList&> WaveSpawned;
  static inline engine::Event<int, const EnemyList&> WaveMoveFinished;
  static inline engine::Event<const EnemyList&> CombatWon;

  EnemyList enemies;
  engine::Ref<engine::Transform> meleeAttackPoint;

  int waveID() const { return _waveID; }

  // The lane layer for a lane point's local height.
  static const char* LaneLayer(float y);
  // The lane step's layer part: every active sprite on or below the enemy's EnemyAnimator view
  // gets LaneLayer(laneHeight). An enemy without EnemyAnimator is logged as `who`'s error.
  static void SetLaneLayer(Enemy& enemy, float laneHeight, std::string_view who);

  bool LoadCustomEnemies();
  void SpawnEncounterEnemies();
  void SpawnWaveEnemies();
  // Puts `enemy` into lane i of `enemies` and returns its walk-in tween; an empty tween (logged)
  // when there is no lane point i.
  engine::Tween PutIntoLane(Enemy& enemy, int i);
  // The hero's loop factor for the current level (see above).
  static float LoopFactor();
  void FinishCombatMode();

  static void Describe(engine::Fields<EnemiesManager> f);
  // A manager without its off-screen point is a load error; its enemies then start at its place.
  static void Check(const EnemiesManager& manager, engine::ReadContext& context);

 protected:
  void OnAwake() override;
  void OnEnable() override;

 private:
  // Where enemies and the vehicle start: the off-screen point, else the manager's own place.
  engine::Vector3 OffScreenPoint() const;
  engine::Routine WaveWalkInDelay();
  void OnGameModeChanged(GameMode gameMode);
  void OnTurnStepChanged(TurnStep step);
  void OnLevelLoading(int level);
  void RemovePreviousWave();
  // Copies `prefab` at the off-screen point under this manager and puts it into lane i;
  // `onWalkIn` may attach to the walk-in tween. Null (logged, the copy removed) when the template
  // is missing, has no Enemy or has no lane.
  Enemy* SpawnIntoLane(const engine::Ref<engine::GameObject>& prefab, int i,
                       const std::function<void(engine::Tween&, Enemy&)>& onWalkIn);

  std::vector<engine::Ref<engine::Transform>> _spawnPoints;
  engine::Ref<engine::Transform> _outOfScreenSpawnPoint;
  engine::Ref<TurnConfig> _turnConfig;
  engine::Ref<engine::GameObject> _vehicle;
  int _waveID = -1;
};

}  // namespace Game
