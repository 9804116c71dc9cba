/*
 * Shows copies of the next wave's enemies at fixed points in the menu. Enabling the object and
 * hearing a wave change both lead to OnArenaWave, which replaces the old copies with new ones.
 * Templates and stats come from the arena manager, so the preview holds no wave rules of its own.
 */
#include "game/ArenaMode/Views/ArenaModeEnemiesPreview.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Config/ArenaConfig.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Health/Health.h"

ENGINE_REGISTER(Game::ArenaModeEnemiesPreview);

namespace Game {

void ArenaModeEnemiesPreview::Describe(engine::Fields<ArenaModeEnemiesPreview> f) {
  f.Add("_spawnPoints", &ArenaModeEnemiesPreview::_spawnPoints);
}

void ArenaModeEnemiesPreview::Awake() {
  ListenWhileEnabled(ArenaModeManager::ArenaWaveChanged, &ArenaModeEnemiesPreview::OnArenaWave);
  const ArenaConfig* arena = ArenaModeManager::instance ? ArenaModeManager::instance->CurrentArena() : nullptr;
  if (arena && arena->LargestWave() > static_cast<int>(_spawnPoints.size())) {
    engine::Log::Error("ArenaModeEnemiesPreview on '{}': _spawnPoints: {} points for arena waves of up to {} enemies",
                       name(), _spawnPoints.size(), arena->LargestWave());
  }
}

// Builds at once, since wave changes raised while the object was disabled were not heard.
void ArenaModeEnemiesPreview::OnEnable() {
  if (ArenaModeManager::instance) OnArenaWave(ArenaModeManager::instance->WaveID());
}

void ArenaModeEnemiesPreview::OnArenaWave(int) {
  ArenaModeManager& arena = *ArenaModeManager::instance;
  // Checked before GetWaveEnemies(), which would log an error for an arena without a wave.
  if (!arena.IsArenaAvailable()) return;
  for (const engine::Ref<Enemy>& enemy : _enemies) {
    if (enemy) Destroy(enemy->gameObject());
  }
  const EnemyTemplates templates = arena.GetWaveEnemies();
  // One slot per template, empty at first, so that index i means the same in both lists. With 3
  // templates and 2 spawn points the third slot stays null; users of enemies() must expect that.
  _enemies.assign(templates.size(), {});
  const std::string who = fmt::format("ArenaModeEnemiesPreview on '{}'", name());
  for (size_t i = 0; i < templates.size() && i < _spawnPoints.size(); ++i) {
    if (!templates[i] || !_spawnPoints[i]) continue;
    engine::GameObject* copy =
        engine::Instantiate(*templates[i], _spawnPoints[i]->position(), engine::Quaternion{}, transform());
    Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
      engine::Log::Error("{}: template '{}' has no Enemy", who, templates[i]->name());
      // A copy without an Enemy gets no slot in _enemies, so the next rebuild could not find it to
      // remove it.
      if (copy) Destroy(copy);
      continue;
    }
    // Must come before ScaleWaveEnemy below, because rescaling changes the health and would
    // otherwise play the hit feedback.
    enemy->health().muteFeedback = true;
    EnemiesManager::SetLaneLayer(*enemy, _spawnPoints[i]->localPosition().y, who);
    _enemies[i] = enemy;
    arena.ScaleWaveEnemy(*enemy);
  }
}

}  // namespace Game
