/*
 * Runs the enemy side of a fight. Entering GameMode::Combat removes the old wave, fills the
 * enemies list from the arena, from enemies placed under this object or from the day's
 * CombatEvent, and starts a timer that raises WaveMoveFinished after the walk-in. The spawning
 * paths size the list first so that PutIntoLane can store by lane index, then drop the empty slots
 * and raise WaveSpawned. At the FinishCombatCheck turn step a defeated wave is announced through
 * CombatWon and cleared, and the turn queue moves on.
 */
#include "game/Enemies/Managers/EnemiesManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ReadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/ArenaMode/Config/ArenaConfig.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Views/EnemyAnimator.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Levels/LevelEnd.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/AdventurePanel.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Tutorial/LevelTutorial.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::EnemiesManager);

namespace Game {
namespace {

constexpr float kVehicleExitDrop = 10;
constexpr float kVehicleExitTime = 2;

bool ApproximatelyOne(float y) {
  // Near 1 the tolerance is about 0.000001, since the inner max is at least 1: 0.9999995 passes
  // and 0.99999 does not.
  return std::fabs(1.0f - y) < std::max(0.000001f * std::max(std::fabs(y), 1.0f), 8.0f * FLT_TRUE_MIN);
}

void RemoveObject(engine::GameObject& object) {
  if (ObjectPoolManager::instance) {
    ObjectPoolManager::instance->Despawn(object);
  } else {
    engine::Object::Destroy(&object);
  }
}

}  // namespace

void EnemiesManager::Describe(engine::Fields<EnemiesManager> f) {
  Singleton::Describe(f);
  f.Add("_spawnPoints", &EnemiesManager::_spawnPoints);
  f.Add("_outOfScreenSpawnPoint", &EnemiesManager::_outOfScreenSpawnPoint);
  f.Add("meleeAttackPoint", &EnemiesManager::meleeAttackPoint);
  f.Add("_turnConfig", &EnemiesManager::_turnConfig);
  f.Add("_vehicle", &EnemiesManager::_vehicle);
  f.Check(&EnemiesManager::Check);
}

void EnemiesManager::Check(const EnemiesManager& manager, engine::ReadContext& context) {
  if (manager._outOfScreenSpawnPoint) return;
  engine::ReadContext::Scope at(context, "_outOfScreenSpawnPoint");
  context.Error("no off-screen point to spawn enemies at; they appear at the manager's own place");
}

engine::Vector3 EnemiesManager::OffScreenPoint() const {
  return _outOfScreenSpawnPoint ? _outOfScreenSpawnPoint->position() : transform()->position();
}

void EnemiesManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &EnemiesManager::OnTurnStepChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &EnemiesManager::OnGameModeChanged);
  ListenWhileEnabled(LevelManager::LevelLoading, &EnemiesManager::OnLevelLoading);
  const ArenaConfig* arena = ArenaModeManager::instance ? ArenaModeManager::instance->CurrentArena() : nullptr;
  // Enemy i of a wave walks to _spawnPoints[i], so a wave of 5 on 3 lanes would lose its last two
  // enemies in PutIntoLane. Logging it at creation shows the mismatch before such a wave is
  // spawned.
  if (arena && arena->LargestWave() > static_cast<int>(_spawnPoints.size())) {
    engine::Log::Error("EnemiesManager on '{}': _spawnPoints: {} lanes for arena waves of up to {} enemies", name(),
                       _spawnPoints.size(), arena->LargestWave());
  }
}

void EnemiesManager::OnEnable() { SetStatus(Status::Ready); }

const char* EnemiesManager::LaneLayer(float y) {
  const char* layer = y < 1 ? "CombatFrontLane" : "CombatBackLane";
  // This test comes last to override the choice above; a height a rounding error below 1 would
  // otherwise count as the front lane.
  if (ApproximatelyOne(y)) layer = "CombatMiddleLane";
  return layer;
}

void EnemiesManager::OnGameModeChanged(GameMode gameMode) {
  if (gameMode != GameMode::Combat) return;
  // The old wave must go before a spawning path reassigns the list, or its objects would stay in
  // the scene with nothing tracking them.
  RemovePreviousWave();
  if (ArenaModeManager::instance->IsArenaMode()) {
    SpawnWaveEnemies();
  } else if (!LoadCustomEnemies()) {
    SpawnEncounterEnemies();
  }
  StartCoroutine(WaveWalkInDelay(), "EnemiesManager.WaveWalkInDelay");
}

void EnemiesManager::OnLevelLoading(int) { RemovePreviousWave(); }

void EnemiesManager::RemovePreviousWave() {
  for (const engine::Ref<Enemy>& enemy : enemies) {
    if (enemy) RemoveObject(*enemy->gameObject());
  }
  enemies.clear();
}

// An inactive tween is the failure signal: slot i stays empty and the caller has to destroy the
// enemy. The list must already have a slot i, because it is indexed here without a check of its
// size.
engine::Tween EnemiesManager::PutIntoLane(Enemy& enemy, int i) {
  if (i < 0 || i >= static_cast<int>(_spawnPoints.size()) || !_spawnPoints[i]) {
    engine::Log::Error("EnemiesManager on '{}': no lane point {} for enemy '{}' ({} lane points)", name(), i,
                       enemy.name(), _spawnPoints.size());
    return {};
  }
  engine::Transform& lane = *_spawnPoints[i];
  // The layer follows the lane's local height while the walk goes to its world position, so moving
  // the lanes' parent does not change the layers.
  SetLaneLayer(enemy, lane.localPosition().y, fmt::format("EnemiesManager on '{}'", name()));
  engine::Tween walkIn = engine::TransformTween::Move(enemy.transform(), lane.position(), _turnConfig->waveWalkInTime);
  enemies[i] = &enemy;
  return walkIn;
}

void EnemiesManager::SetLaneLayer(Enemy& enemy, float laneHeight, std::string_view who) {
  const char* layer = LaneLayer(laneHeight);
  EnemyAnimator* animator = enemy.gameObject()->GetComponent<EnemyAnimator>();
  if (!animator) {
    engine::Log::Error("{}: enemy '{}' has no EnemyAnimator", who, enemy.name());
  } else if (animator->view) {
    for (engine::SpriteRenderer* sprite : animator->view->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      sprite->sortingLayerName = layer;
    }
  }
}

bool EnemiesManager::LoadCustomEnemies() {
  std::vector<Enemy*> found;
  for (Enemy* e : gameObject()->GetComponentsInChildren<Enemy>(false)) {
    // Spawned enemies are parented to this object too, so one from the last wave that is still
    // being destroyed must not be taken for a placed one.
    if (!e->gameObject()->IsDestroying()) found.push_back(e);
  }
  if (found.empty()) return false;
  // After a completed tutorial the placed enemies are discarded, and false sends the caller on to
  // the day's event. Without a current tutorial they are used.
  if (LevelTutorial::current && LevelTutorial::current->IsTutorialCompleted()) {
    for (Enemy* e : found) engine::Object::Destroy(e->gameObject());
    return false;
  }
  enemies.assign(found.size(), {});
  for (size_t i = 0; i < found.size(); ++i) {
    if (!PutIntoLane(*found[i], static_cast<int>(i)).IsActive()) Destroy(found[i]->gameObject());
  }
  // Enemies that got no lane left null slots. Closing the gaps keeps the order but ends the match
  // between index and lane: if lane 1 of 3 is missing, enemies[1] is the one standing in lane 2.
  std::erase_if(enemies, [](const engine::Ref<Enemy>& e) { return !e; });
  WaveSpawned.Raise(_waveID, enemies);
  return true;
}

float EnemiesManager::LoopFactor() {
  if (!LevelManager::instance || !PlayerStatsManager::instance || !PlayableCharactersManager::instance ||
      !PlayableCharactersManager::instance->CurrentCharacter()) {
    engine::Log::Error("EnemiesManager: the loop factor needs the level, hero stats and hero managers; 1 is used");
    return 1;
  }
  const int baseDamage = PlayableCharactersManager::instance->CurrentCharacter()->damage;
  if (baseDamage <= 0) return 1;
  // The loop count is capped at 1, so later loops add nothing by themselves. With permanent damage
  // 30 and base damage 20 the factor is 1.5 on loop 1 and on loop 4; on loop 0 the product is 0
  // and the floor below gives 1.
  const float loops = static_cast<float>(std::min(LevelManager::instance->GetLoopCount(), 1));
  const float factor =
      loops * static_cast<float>(PlayerStatsManager::instance->GetPermanentDamage()) / static_cast<float>(baseDamage);
  return factor < 1 ? 1 : factor;
}

void EnemiesManager::SpawnEncounterEnemies() {
  const float walkInTime = _turnConfig->waveWalkInTime;
  if (_vehicle) {
    _vehicle->transform()->SetPosition(OffScreenPoint());
    // The exit move of the previous fight may still be running and would compete with the drive-in
    // for the vehicle's position.
    engine::Tween::KillAll(_vehicle->transform());
    if (!_spawnPoints.empty() && _spawnPoints[0]) {
      engine::TransformTween::Move(_vehicle->transform(), _spawnPoints[0]->position(), walkInTime);
    }
  }
  auto* event = dynamic_cast<CombatEvent*>(ChapterManager::instance->dayEvent());
  // A null day event ends here as well, since dynamic_cast of null yields null. WaveSpawned is
  // still raised so that listeners learn the wave is empty.
  if (!event) {
    engine::Log::Error("EnemiesManager on '{}': the day's event is not a fight; the wave is empty", name());
    enemies.clear();
    WaveSpawned.Raise(_waveID, enemies);
    return;
  }
  enemies.assign(event->enemyPrefabs.size(), {});
  engine::Log::Info("Spawning enemies ELITE?{}", event->eliteCombat ? "True" : "False");
  const float loopFactor = LoopFactor();
  // A named local, because growth may refer to it throughout the loop. Its zero fractions add no
  // daily growth, yet ScaleStats still applies the loop factor.
  const EnemyStatScalingMultipliers noGrowth;
  const EnemyStatScalingMultipliers& growth = event->statMultipliers ? *event->statMultipliers : noGrowth;
  const int day = ChapterManager::instance->dayNumber();

  for (size_t i = 0; i < event->enemyPrefabs.size(); ++i) {
    Enemy* enemy =
        SpawnIntoLane(event->enemyPrefabs[i], static_cast<int>(i), [this](engine::Tween& walkIn, Enemy& rider) {
          if (!_vehicle) return;
          engine::Ref<Enemy> riderRef = &rider;
          engine::Ref<engine::GameObject> vehicle = _vehicle;
          // The rider is attached only when its walk ends; as a child during the walk it would
          // also be carried by the vehicle's own move. Either object may be gone by then, hence
          // the captured references and the check.
          walkIn.OnComplete([riderRef, vehicle] {
            if (!riderRef || !vehicle) return;
            engine::Animator* carrier = vehicle->GetComponentInChildren<engine::Animator>(false);
            engine::Transform* seat = carrier ? carrier->transform() : vehicle->transform();
            riderRef->transform()->SetParent(seat, true);
          });
        });
    // Scaling needs the component references taken at creation, and must come before WaveSpawned
    // so that listeners see the final stats.
    if (enemy) enemy->ScaleStats(growth, day, loopFactor);
  }
  std::erase_if(enemies, [](const engine::Ref<Enemy>& e) { return !e; });
  WaveSpawned.Raise(_waveID, enemies);
}

// On each failure the copy, if one was made, is destroyed and null returned, so callers only skip
// the null. onWalkIn may be empty; it runs only with an active tween, before the caller scales the
// enemy.
Enemy* EnemiesManager::SpawnIntoLane(const engine::Ref<engine::GameObject>& prefab, int i,
                                     const std::function<void(engine::Tween&, Enemy&)>& onWalkIn) {
  if (!prefab) {
    engine::Log::Error("EnemiesManager on '{}': enemy template {} of the wave is missing", name(), i);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab, OffScreenPoint(), engine::Quaternion{}, transform());
  Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
  if (!enemy) {
    engine::Log::Error("EnemiesManager on '{}': template '{}' has no Enemy", name(), prefab->name());
    if (copy) Destroy(copy);
    return nullptr;
  }
  engine::Tween walkIn = PutIntoLane(*enemy, i);
  if (!walkIn.IsActive()) {
    Destroy(copy);
    return nullptr;
  }
  if (onWalkIn) onWalkIn(walkIn, *enemy);
  return enemy;
}

void EnemiesManager::SpawnWaveEnemies() {
  ArenaModeManager& arena = *ArenaModeManager::instance;
  // Stored before spawning because both WaveSpawned and the later WaveMoveFinished carry it. The
  // campaign paths do not set it.
  _waveID = arena.WaveID();
  const EnemyTemplates templates = arena.GetWaveEnemies();
  enemies.assign(templates.size(), {});
  for (size_t i = 0; i < templates.size(); ++i) {
    if (Enemy* enemy = SpawnIntoLane(templates[i], static_cast<int>(i), nullptr)) arena.ScaleWaveEnemy(*enemy);
  }
  std::erase_if(enemies, [](const engine::Ref<Enemy>& e) { return !e; });
  WaveSpawned.Raise(_waveID, enemies);
}

engine::Routine EnemiesManager::WaveWalkInDelay() {
  co_await engine::WaitForSeconds(_turnConfig->waveWalkInTime);
  // The list is read after the wait, so listeners get the wave as it stands now, not as it was
  // spawned.
  WaveMoveFinished.Raise(_waveID, enemies);
}

void EnemiesManager::OnTurnStepChanged(TurnStep step) {
  // Either path below must end in NextStep, or the turn queue would stay at this step;
  // FinishCombatMode makes that call itself.
  if (step != TurnStep::FinishCombatCheck) return;
  if (!WaveDefeated()) {
    TurnQueue::instance->NextStep();
    return;
  }
  FinishCombatMode();
}

void EnemiesManager::FinishCombatMode() {
  // Raised before the removal so that listeners can still read the defeated enemies' records.
  CombatWon.Raise(enemies);
  for (const engine::Ref<Enemy>& enemy : enemies) {
    if (enemy) RemoveObject(*enemy->gameObject());
  }
  enemies.clear();
  DataManager::SetBool(SaveKeys::runLastEventResolved, true);
  // An arena run stays in Combat mode between waves; a campaign fight returns to Story and
  // re-enables the adventure panel.
  if (!ArenaModeManager::instance->IsArenaMode()) {
    GameModeManager::instance->ChangeGameMode(GameMode::Story);
    if (MenuManager::instance) {
      if (AdventurePanel* panel = MenuManager::GetPanel<AdventurePanel>()) panel->SetEnabled(true, false);
    }
  }
  TurnQueue::instance->NextStep();
  if (_vehicle) {
    engine::Tween::KillAll(_vehicle->transform());
    // The callback captures these copies instead of this manager, so it does not depend on the
    // manager still existing when the move ends. The vehicle drops 10 units over 2 seconds and
    // then jumps to the off-screen point, if there is one.
    engine::Ref<engine::GameObject> vehicle = _vehicle;
    engine::Ref<engine::Transform> parking = _outOfScreenSpawnPoint;
    engine::TransformTween::MoveBy(_vehicle->transform(), engine::Vector3{0, -kVehicleExitDrop, 0}, kVehicleExitTime)
        .OnComplete([vehicle, parking] {
          if (vehicle && parking) vehicle->transform()->SetPosition(parking->position());
        });
  }
}

}  // namespace Game
