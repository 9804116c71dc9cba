/*
 * Keeps a run's experience and level. OnAwake restores both from DataManager without raising
 * events; AddExperience and ClearRun change them, raise the events and end in Save.
 */
#include "game/Experience/Managers/ExperienceManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Experience/Config/ExperienceConfig.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ExperienceManager);

namespace Game {

void ExperienceManager::Describe(engine::Fields<ExperienceManager> f) {
  Singleton::Describe(f);
  f.Add("config", &ExperienceManager::config);
}

void ExperienceManager::OnAwake() {
  _experience = DataManager::GetInt(SaveKeys::runExp, 0);
  const int saved = DataManager::GetInt(SaveKeys::runExpLevel, 0);
  _level = std::clamp(saved, 0, config->MaxLevel());
  if (_level != saved) {
    engine::Log::Warning("ExperienceManager: saved level {} is outside 0..{} of '{}'; level {} is used", saved,
                         config->MaxLevel(), config->name(), _level);
  }
  SetStatus(Status::Ready);
}

void ExperienceManager::AddExperience(int amount) {
  // The sum is made in 64 bits, so INT_MAX plus 1 is cut back to INT_MAX instead of overflowing
  // int.
  _experience = static_cast<int>(std::clamp<long long>(static_cast<long long>(_experience) + amount, INT_MIN, INT_MAX));
  ExperienceChanged.Raise(_experience);
  const auto& thresholds = config->levelUpExperience;
  // An if, not a loop: with thresholds 10, 25, 45 a gain of 30 from zero reaches level 1, and the
  // next call, even with 0, reaches level 2.
  if (_level < config->MaxLevel() && _experience >= thresholds[static_cast<size_t>(_level)]) {
    ++_level;
    ExperienceLevelChanged.Raise(_level);
    HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->heroUpgradeHaptic);
    SoundManager::instance->PlaySound(SoundEffectsEnum::HeroUpgrade);
  }
  Save();
}

void ExperienceManager::ClearRun() {
  // Both fields are reset before either event, because ExperienceBar reads level() while handling
  // ExperienceChanged.
  _experience = 0;
  _level = 0;
  ExperienceChanged.Raise(0);
  ExperienceLevelChanged.Raise(0);
  Save();
}

void ExperienceManager::Save() const {
  DataManager::Transaction([this] {
    DataManager::SetInt(SaveKeys::runExp, _experience);
    DataManager::SetInt(SaveKeys::runExpLevel, _level);
  });
}

}  // namespace Game
