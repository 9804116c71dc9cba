/*
 * Binds the arena's data fields and checks the loaded values before the arena is used. Problems()
 * gathers its findings in one pass instead of stopping at the first, so a designer sees them
 * together; it leaves early only where the later checks would have nothing to work on. Both it and
 * LargestWave() only read the config, so they can be called at any time after loading.
 */
#include "game/ArenaMode/Config/ArenaConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Enemy.h"

namespace Game {
namespace {

// Gives null both for an empty reference and for a prefab without an Enemy component, so callers
// report the two cases with one message.
const Enemy* EnemyOf(const engine::Ref<engine::GameObject>& prefab) {
  return prefab ? prefab->GetComponent<Enemy>() : nullptr;
}

// Totals for a whole wave. They are 64-bit because sums of int stats, or an int count times an int
// stat, can exceed the int range.
struct Strength {
  long long health = 0;
  long long damage = 0;
};

}  // namespace

void ArenaConfig::Describe(engine::Fields<ArenaConfig> f) {
  f.Add("name", &ArenaConfig::name);
  f.Add("icon", &ArenaConfig::icon);
  f.Add("level", &ArenaConfig::level);
  f.Add("arenaEnemies", &ArenaConfig::arenaEnemies);
  f.Add("waves", &ArenaConfig::waves);
  f.Add("loopRandom", &ArenaConfig::loopRandom);
  f.Add("minRandomEnemies", &ArenaConfig::minRandomEnemies);
  f.Add("maxRandomEnemies", &ArenaConfig::maxRandomEnemies);
  f.Add("randomStatBonusMultiplier", &ArenaConfig::randomStatBonusMultiplier);
  f.Add("baseRandomReward", &ArenaConfig::baseRandomReward);
  f.Add("randomRewardBonusMultiplier", &ArenaConfig::randomRewardBonusMultiplier);
}

// With scripted waves of 1 and 3 enemies and a random maximum of 2 the answer is 3; without
// loopRandom the random maximum is ignored. No waves and no loop give 0.
int ArenaConfig::LargestWave() const {
  int largest = loopRandom ? maxRandomEnemies : 0;
  for (const WaveConfig& wave : waves) largest = std::max(largest, static_cast<int>(wave.enemyPrefabs.size()));
  return largest;
}

std::vector<std::string> ArenaConfig::Problems() const {
  std::vector<std::string> problems;
  if (level.scene.sceneName.empty()) problems.push_back("level: no scene is named");

  Strength lastScripted;
  for (size_t w = 0; w < waves.size(); ++w) {
    const WaveConfig& wave = waves[w];
    if (wave.enemyPrefabs.empty()) problems.push_back(fmt::format("waves[{}]: the wave has no enemies", w));
    // Starting again for each wave leaves the totals of the last one after the loop, which is what
    // the random pool is compared with below. A missing template adds nothing to them but has its
    // own message.
    lastScripted = {};
    for (size_t i = 0; i < wave.enemyPrefabs.size(); ++i) {
      const Enemy* enemy = EnemyOf(wave.enemyPrefabs[i]);
      if (!enemy) {
        problems.push_back(fmt::format("waves[{}].enemyPrefabs[{}]: not an enemy template", w, i));
        continue;
      }
      lastScripted.health += enemy->enemyConfig.maxHealth;
      lastScripted.damage += enemy->enemyConfig.damage;
    }
  }
  if (baseRandomReward < 0) problems.push_back(fmt::format("baseRandomReward: {} is below 0", baseRandomReward));
  if (randomRewardBonusMultiplier < 0) {
    problems.push_back(fmt::format("randomRewardBonusMultiplier: {} is below 0", randomRewardBonusMultiplier));
  }
  // The checks from here on concern random waves only. The two reward checks above run even when
  // loopRandom is off.
  if (!loopRandom) return problems;

  if (minRandomEnemies < 1 || minRandomEnemies > maxRandomEnemies) {
    problems.push_back(fmt::format("minRandomEnemies, maxRandomEnemies: {} and {} are not 1 <= min <= max",
                                   minRandomEnemies, maxRandomEnemies));
  }
  if (randomStatBonusMultiplier < 1) {
    problems.push_back(fmt::format("randomStatBonusMultiplier: {} is below 1, so random waves would shrink",
                                   randomStatBonusMultiplier));
  }
  if (!arenaEnemies || arenaEnemies->enemies.empty()) {
    problems.push_back("arenaEnemies: loopRandom is set but the random pool is empty");
    // Leaves here because the code below reads the pool, which may be null at this point.
    return problems;
  }
  // The two minimums are taken separately and may come from different enemies, so together they
  // are a lower bound that no real draw can undercut.
  int weakestHealth = INT_MAX, weakestDamage = INT_MAX;
  bool poolUsable = true;
  for (size_t i = 0; i < arenaEnemies->enemies.size(); ++i) {
    const Enemy* enemy = EnemyOf(arenaEnemies->enemies[i].prefab);
    if (!enemy) {
      problems.push_back(
          fmt::format("arenaEnemies '{}': enemies[{}].prefab: not an enemy template", arenaEnemies->name(), i));
      poolUsable = false;
      continue;
    }
    weakestHealth = std::min(weakestHealth, enemy->enemyConfig.maxHealth);
    weakestDamage = std::min(weakestDamage, enemy->enemyConfig.damage);
  }
  // Compared only when the inputs mean something: a broken pool entry would leave the minimums
  // incomplete, and without scripted waves there is nothing to compare with. With a minimum of 2
  // enemies and lowest stats of 30 health and 5 damage, the weakest draw is 60 and 10; a last
  // scripted wave of 70 health and 8 damage is then reported, since falling short in one stat is
  // enough.
  if (poolUsable && !waves.empty() && minRandomEnemies >= 1) {
    const Strength weakest{static_cast<long long>(minRandomEnemies) * weakestHealth,
                           static_cast<long long>(minRandomEnemies) * weakestDamage};
    if (weakest.health < lastScripted.health || weakest.damage < lastScripted.damage) {
      problems.push_back(fmt::format(
          "arenaEnemies '{}': the weakest first random wave ({} enemies: health {}, damage {}) is weaker than the "
          "last scripted wave (health {}, damage {})",
          arenaEnemies->name(), minRandomEnemies, weakest.health, weakest.damage, lastScripted.health,
          lastScripted.damage));
    }
  }
  return problems;
}

}  // namespace Game
