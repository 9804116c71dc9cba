#pragma once
// Game::ArenaConfig — the arena: its name (shown as stored, not translated), the level every wave
// is fought in, the scripted waves in ladder order (L of them), and the random waves that follow
// when `loopRandom` is set: between minRandomEnemies and maxRandomEnemies enemies (both included)
// drawn from the templates of `arenaEnemies`, their stats and reward growing per wave by the
// multipliers (ArenaModeManager.h has the rules). `icon` is read by no code.
//
// Problems() lists what makes the arena unplayable or its ladder fall back, one located message
// each: a missing level scene; a scripted wave with no enemies or a missing template; with
// loopRandom, an empty pool or a pool entry without an Enemy template, bounds outside
// 1 <= min <= max, a stat multiplier below 1, and a pool whose weakest first random wave (min
// enemies of the lowest health, and of the lowest damage) has less total health or damage than
// the last scripted wave; a reward base or growth below 0. An arena with problems is refused by
// the arena manager. The lane counts of the fight and of the menu's preview are checked against
// LargestWave() where those lanes are (EnemiesManager, ArenaModeEnemiesPreview).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "game/ArenaMode/Config/WaveConfig.h"
#include "game/Levels/Config/LevelConfig.h"

namespace Game {

class EnemiesListConfig;

struct ArenaConfig {
  std::string name;
  engine::Ref<engine::Sprite> icon;
  LevelConfig level;
  engine::Ref<EnemiesListConfig> arenaEnemies;
  std::vector<WaveConfig> waves;
  bool loopRandom = false;
  int minRandomEnemies = 1;
  int maxRandomEnemies = 1;
  float randomStatBonusMultiplier = 1;
  float baseRandomReward = 0;
  float randomRewardBonusMultiplier = 0;

  std::vector<std::string> Problems() const;
  // The most enemies a wave of this arena can have: the largest scripted wave, and
  // maxRandomEnemies with loopRandom. Lanes and preview points must be at least as many.
  int LargestWave() const;

  static void Describe(engine::Fields<ArenaConfig> f);
};

}  // namespace Game
