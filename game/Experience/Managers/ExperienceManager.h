#pragma once
// Game::ExperienceManager — the run's experience total and level, with their saves and
// notifications.
//
// - AddExperience(amount): experience += amount (saturating at the int range's ends; no other
//   bound, a negative total stays as it is); raises ExperienceChanged(experience); then, when
//   level is below config->MaxLevel() and experience has reached levelUpExperience[level]: level
//   + 1, ExperienceLevelChanged(level), the haptic preset heroUpgradeHaptic and the sound
//   HeroUpgrade; then saves both keys. One call raises at most one level, however many
//   thresholds the total passes; every later call (also of 0 or a negative amount) whose total
//   still reaches the next threshold raises the next one. At the highest level no level rises;
//   the notification and the save still happen.
// - ClearRun(): experience and level 0, ExperienceChanged(0), ExperienceLevelChanged(0), saves.
// experience and level have plain setters that change nothing else.
//
// Saved under the int keys "run_Exp" (experience) and "run_ExpLvl" (level), written in one
// transaction after every change. Loaded in the creation step (then Ready), raising nothing; a
// stored level outside 0 .. MaxLevel() is brought into it with a warning, so the level always
// indexes the table (a table that shrank since the save, a damaged value).
//
// Needs `config`; the level-up feedback needs HapticsManager and SoundManager (else the call
// fails with engine::MissingReference after the level was raised and announced, before the save).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace Game {

class ExperienceConfig;

class ExperienceManager : public Singleton<ExperienceManager> {
 public:
  static inline engine::Event<int> ExperienceChanged;
  static inline engine::Event<int> ExperienceLevelChanged;

  engine::Ref<ExperienceConfig> config;

  int experience() const { return _experience; }
  void SetExperience(int value) { _experience = value; }
  int level() const { return _level; }
  void SetLevel(int value) { _level = value; }

  void AddExperience(int amount);
  void ClearRun();

  static void Describe(engine::Fields<ExperienceManager> f);

 protected:
  void OnAwake() override;

 private:
  void Save() const;

  int _experience = 0;
  int _level = 0;
};

}  // namespace Game
