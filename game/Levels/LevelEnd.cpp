/*
 * Answers whether the hero or the wave is beaten and plays the sound and haptic of a win or a
 * loss. The functions keep no state: each looks up the managers it needs when called and copes
 * with their absence, so callers need no checks of their own.
 */
#include "game/Levels/LevelEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Sound/Managers/SoundManager.h"

namespace Game {

bool HeroDefeated(std::string_view who) {
  engine::Ref<Player> player = PlayerManager::instance ? PlayerManager::instance->GetPlayer() : engine::Ref<Player>();
  if (!player) {
    engine::Log::Warning("{}: there is no hero to test for defeat", who);
    // False here means "not known to be defeated": a missing hero never ends a level as lost.
    return false;
  }
  Health* health = player->gameObject()->GetComponent<Health>();
  if (!health) {
    engine::Log::Warning("{}: the hero '{}' has no Health", who, player->name());
    return false;
  }
  return health->currentHealth() <= 0;
}

bool WaveDefeated() {
  if (!EnemiesManager::instance) return true;
  for (const engine::Ref<Enemy>& enemy : EnemiesManager::instance->enemies) {
    // One living enemy settles the answer; empty references in the list are passed over as if
    // dead.
    if (enemy && enemy->health().currentHealth() > 0) return false;
  }
  return true;
}

void PlayLevelEndFeedback(bool won, std::string_view who) {
  if (SoundManager::instance) {
    SoundManager::instance->PlaySound(won ? SoundEffectsEnum::Win : SoundEffectsEnum::Fail);
  } else {
    engine::Log::Warning("{}: no sound manager for the end", who);
  }
  // The config is tested together with the manager because the presets are read from it; either
  // one missing gives the same warning. Sound and haptics are handled separately, so one still
  // plays without the other.
  if (HapticsManager::instance && HapticsManager::instance->hapticsConfig) {
    const HapticsConfig& presets = *HapticsManager::instance->hapticsConfig;
    HapticsManager::instance->PlayHaptics(won ? presets.levelCompleteHaptic : presets.levelFailHaptic);
  } else {
    engine::Log::Warning("{}: no haptics manager for the end", who);
  }
}

}  // namespace Game
