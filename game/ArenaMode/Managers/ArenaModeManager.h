#pragma once
// Game::ArenaModeManager — the arena: the global arena flag, and the ladder of waves with the
// saved index of the next wave to fight.
//
// Flag: IsArenaMode() is false at start and never saved; SetIsArenaMode(v) stores v and raises
// ArenaModeChanged(v), also when v is unchanged. Campaign behaviour (days, fight rewards, the
// return to the map) reads it when its own event arrives.
//
// Ladder (config.arena, L scripted waves). WaveID() below L names scripted wave WaveID; L or more
// names random wave WaveID - L. SetWaveID(v), always and in this order: drops the cached random
// draw, stores v, raises ArenaWaveChanged(v), writes "arenaWaveID". At creation the arena is taken
// from `config` and checked (ArenaConfig::Problems, each logged as an error: such an arena is
// refused), then WaveID is set to the stored "arenaWaveID" (default 0) through the setter.
//
// - CurrentArena(): the arena in use; null without a config.
// - CurrentWaveConfig(): the scripted wave WaveID; null on a random wave (and without an arena).
// - GetWaveEnemies(): the scripted wave's templates; for a random wave a draw of
//   n = Range(min, max + 1) templates, each Range(0, pool size) of the pool (repeats allowed),
//   kept until the next SetWaveID, so the menu's preview and the fight show the same enemies and
//   a lost random wave is fought again as it was. Empty when the arena is refused or over.
// - GetWaveReward(): the scripted wave's rewardAmount; for a random wave
//   round(base + growth x (base x (WaveID - L - 1))) in single precision, ties to even, and never
//   below 0 (with base 100 and growth 0.2: 80, 100, 120... from WaveID = L on).
// - StatLoopMultiplier(): randomStatBonusMultiplier x (WaveID - L), 0 when negative; ScaleWaveEnemy
//   applies it to an enemy made for the current wave (ScaleStats with no growth, day 0), so
//   scripted waves and the first random wave fight as authored and random wave k >= 1 at k x the
//   multiplier (max health 45 x 1.5 -> 67).
// - IsArenaAvailable(): an accepted arena with WaveID <= L - 1 or loopRandom. Once false (a
//   ladder without loopRandom, fought to its end) nothing can be started.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace Game {

class ArenaModeConfig;
class Enemy;
struct ArenaConfig;
struct WaveConfig;

using EnemyTemplates = std::vector<engine::Ref<engine::GameObject>>;

class ArenaModeManager : public Singleton<ArenaModeManager> {
 public:
  static inline engine::Event<bool> ArenaModeChanged;
  static inline engine::Event<int> ArenaWaveChanged;

  engine::Ref<ArenaModeConfig> config;

  bool IsArenaMode() const { return _isArenaMode; }
  void SetIsArenaMode(bool value);

  int WaveID() const { return _waveID; }
  void SetWaveID(int value);

  const ArenaConfig* CurrentArena() const;
  int ScriptedWaveCount() const;
  const WaveConfig* CurrentWaveConfig() const;
  EnemyTemplates GetWaveEnemies();
  int GetWaveReward() const;
  float StatLoopMultiplier() const;
  void ScaleWaveEnemy(Enemy& enemy) const;
  bool IsArenaAvailable() const;

  static void Describe(engine::Fields<ArenaModeManager> f);

 protected:
  void OnAwake() override;

 private:
  bool _isArenaMode = false;
  bool _arenaAccepted = false;
  int _waveID = 0;
  std::optional<EnemyTemplates> _randomEnemies;
};

}  // namespace Game
