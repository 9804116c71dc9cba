/*
 * Keeps the player's place on the wave ladder and answers what the current wave holds, pays and
 * how strong it is. Everything is derived from _waveID and the config: an index inside the
 * scripted list reads the authored wave, and one past it uses the random rules. SetWaveID is the
 * one place that changes the index, and its event makes the views ask again. The random draw is
 * made on first request and then shared by later callers.
 */
#include "game/ArenaMode/Managers/ArenaModeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Config/ArenaModeConfig.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Config/EnemyStatScalingMultipliers.h"
#include "game/Enemies/Enemy.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ArenaModeManager);

namespace Game {

void ArenaModeManager::Describe(engine::Fields<ArenaModeManager> f) {
  Singleton::Describe(f);
  f.Add("config", &ArenaModeManager::config);
}

void ArenaModeManager::OnAwake() {
  if (config) {
    const std::vector<std::string> problems = config->arena.Problems();
    for (const std::string& problem : problems) {
      engine::Log::Error("ArenaModeConfig '{}': arena: {}", config->name(), problem);
    }
    // Must be settled before SetWaveID below, whose event leads listeners to ask
    // IsArenaAvailable(). Without a config the flag stays false and the arena is unavailable.
    _arenaAccepted = problems.empty();
  }
  SetWaveID(DataManager::GetInt(SaveKeys::arenaWaveID, 0));
  SetStatus(Status::Ready);
}

void ArenaModeManager::SetIsArenaMode(bool value) {
  _isArenaMode = value;
  ArenaModeChanged.Raise(value);
}

// The old draw is dropped and the new index stored before the event, because the menu preview
// calls GetWaveEnemies() from inside it and would otherwise show the previous wave's enemies.
void ArenaModeManager::SetWaveID(int value) {
  _randomEnemies.reset();
  _waveID = value;
  ArenaWaveChanged.Raise(value);
  DataManager::SetInt(SaveKeys::arenaWaveID, value);
}

const ArenaConfig* ArenaModeManager::CurrentArena() const { return config ? &config->arena : nullptr; }

int ArenaModeManager::ScriptedWaveCount() const {
  const ArenaConfig* arena = CurrentArena();
  return arena ? static_cast<int>(arena->waves.size()) : 0;
}

// The pointer leads into the config's own wave list, so the caller must not keep it beyond the
// config's life.
const WaveConfig* ArenaModeManager::CurrentWaveConfig() const {
  const ArenaConfig* arena = CurrentArena();
  if (!arena || _waveID < 0 || _waveID >= ScriptedWaveCount()) return nullptr;
  return &arena->waves[_waveID];
}

// With 5 scripted waves, index 4 is the last one available without loopRandom; index 5 needs it.
bool ArenaModeManager::IsArenaAvailable() const {
  const ArenaConfig* arena = CurrentArena();
  return _arenaAccepted && arena && (_waveID <= ScriptedWaveCount() - 1 || arena->loopRandom);
}

EnemyTemplates ArenaModeManager::GetWaveEnemies() {
  if (!IsArenaAvailable()) {
    engine::Log::Error("ArenaModeManager on '{}': wave {} has no enemies: {}", name(), _waveID,
                       CurrentArena() ? "the arena is refused or fought to its end" : "no arena config is set");
    return {};
  }
  if (const WaveConfig* wave = CurrentWaveConfig()) return wave->enemyPrefabs;
  if (_randomEnemies) return *_randomEnemies;
  // Past the ladder, availability requires an accepted arena with loopRandom, so Problems() has
  // already found a filled pool and 1 <= min <= max. Range leaves out its upper bound, hence the +
  // 1 on the maximum and the plain pool size below.
  const ArenaConfig& arena = *CurrentArena();
  const std::vector<EnemyConfig>& pool = arena.arenaEnemies->enemies;
  const int count = engine::Random::Range(arena.minRandomEnemies, arena.maxRandomEnemies + 1);
  EnemyTemplates draw(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) draw[i] = pool[engine::Random::Range(0, static_cast<int>(pool.size()))].prefab;
  _randomEnemies = draw;
  return draw;
}

int ArenaModeManager::GetWaveReward() const {
  const ArenaConfig* arena = CurrentArena();
  if (!arena) return 0;
  if (const WaveConfig* wave = CurrentWaveConfig()) return wave->rewardAmount;
  const float base = arena->baseRandomReward;
  // With 3 scripted waves, base 100 and growth 0.2, index 5 gives grown = 100 x 1 and a reward of
  // 120. At index 3 the factor is -1, so a growth of 1.5 would give 100 - 150 = -50, which the
  // last line turns into 0.
  const float grown = base * static_cast<float>(_waveID - ScriptedWaveCount() - 1);
  const float reward = base + arena->randomRewardBonusMultiplier * grown;
  const int rounded = engine::RoundToInt(reward);
  return rounded < 0 ? 0 : rounded;
}

// With 3 scripted waves and a multiplier of 1.5, index 2 gives -1.5, cut to 0; index 3 gives 0 and
// index 5 gives 3.
float ArenaModeManager::StatLoopMultiplier() const {
  const ArenaConfig* arena = CurrentArena();
  if (!arena) return 0;
  const float m = arena->randomStatBonusMultiplier * static_cast<float>(_waveID - ScriptedWaveCount());
  return m < 0 ? 0 : m;
}

void ArenaModeManager::ScaleWaveEnemy(Enemy& enemy) const {
  enemy.ScaleStats(EnemyStatScalingMultipliers{}, 0, StatLoopMultiplier());
}

}  // namespace Game
