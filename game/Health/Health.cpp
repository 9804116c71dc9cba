/*
 * Stores hit points and reports each set in a fixed order: clamp, HealthChanged, then the damage
 * event, haptic and sounds. The value is stored before an event is raised, so listeners already
 * read the new one.
 */
#include "game/Health/Health.h"

#include <algorithm>
#include <climits>

#include "engine/data/TypeRegistry.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Sound/Managers/SoundManager.h"

ENGINE_REGISTER(Game::Health);

namespace Game {

void Health::Describe(engine::Fields<Health> f) {
  f.Add("_currentHealth", &Health::_currentHealth);
  f.Add("_maxHealth", &Health::_maxHealth);
}

void Health::SetMaxHealth(int value) {
  _maxHealth = std::max(0, value);
  MaxHealthChanged.Raise(_maxHealth);
}

void Health::SetCurrentHealth(int value) {
  // Kept because the damage below is measured from the previous value.
  const int old = _currentHealth;
  _currentHealth = value < 0 ? 0 : std::min(value, _maxHealth);
  HealthChanged.Raise(_currentHealth);
  if (muteFeedback) return;
  // Widened before subtracting: 5 minus INT_MIN is 2147483653, more than an int holds.
  const long long dealt = static_cast<long long>(old) - value;
  if (dealt >= 0) {
    DamageReceived.Raise(static_cast<int>(std::min<long long>(dealt, INT_MAX)));
    HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->damagedHaptic);
    if (dealt > 0) SoundManager::instance->PlaySound(SoundEffectsEnum::CharacterDamaged);
  }
  if (_currentHealth == 0) SoundManager::instance->PlaySound(SoundEffectsEnum::CharacterKilled);
}

}  // namespace Game
