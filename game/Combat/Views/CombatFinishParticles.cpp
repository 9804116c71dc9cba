/*
 * Pays out the gold and experience of a won campaign fight. OnCombatWon sums the wave, applies the
 * perk bonuses and pays the gold at once; the experience goes through CountExperience, whose tween
 * hands it over in steps. OnDisable settles whatever that tween still owes.
 */
#include "game/Combat/Views/CombatFinishParticles.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiParticles.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Sound/Managers/SoundManager.h"

ENGINE_REGISTER(Game::CombatFinishParticles);

namespace Game {

void CombatFinishParticles::Describe(engine::Fields<CombatFinishParticles> f) {
  f.Add("_expEffect", &CombatFinishParticles::_expEffect);
  f.Add("_coinEffect", &CombatFinishParticles::_coinEffect);
  f.Add("_delayBeforeCurrencyAdded", &CombatFinishParticles::_delayBeforeCurrencyAdded);
  f.Add("_maxParticleCount", &CombatFinishParticles::_maxParticleCount);
  f.Add("_particleMultiplier", &CombatFinishParticles::_particleMultiplier);
}

void CombatFinishParticles::Awake() {
  ListenWhileEnabled(EnemiesManager::CombatWon, &CombatFinishParticles::OnCombatWon);
}

void CombatFinishParticles::OnDisable() {
  // Completing the count-up calls its setter, which uses ExperienceManager::instance, so the tween
  // may be completed only while that instance exists.
  const bool pay = static_cast<bool>(ExperienceManager::instance);
  _addCoinsTween.Kill(pay);
  _addExpTween.Kill(pay);
}

void CombatFinishParticles::OnCombatWon(const EnemyList& enemies) {
  if (ArenaModeManager::instance->IsArenaMode()) return;
  int gold = 0;
  int exp = 0;
  for (const auto& enemy : enemies) {
    if (!enemy) continue;
    gold += enemy->enemyConfig.gold;
    exp += enemy->enemyConfig.exp;
  }
  const PerkManager& perks = *PerkManager::instance;
  // Taken from the wave's base experience and added further down: a bonus sum of 0.5 on 40 gives
  // 20, so 60 in all.
  const int expBonus =
      engine::RoundToInt(perks.GetOwnedPerksBonusSum(PerkEffectType::EXP_BONUS) * static_cast<float>(exp));
  gold += engine::RoundToInt(perks.GetOwnedPerksBonusSum(PerkEffectType::GOLD_BONUS) * static_cast<float>(gold));
  if (gold > 0) CurrencyManager::instance->AddRunDefaultCurrency(gold);
  exp += expBonus;
  if (exp <= 0) return;
  const LevelConfig* level = LevelManager::instance->GetCurrentLevelConfig();
  // The day test below reads the chapter's list of days, so a missing chapter has to return here.
  // The gold has already been paid by then.
  if (!level || !level->chapter) {
    engine::Log::Warning("CombatFinishParticles: the current level has no chapter; its {} experience is not paid", exp);
    return;
  }
  // With 30 days, day numbers from 29 up pay no experience. The size is cast to int before the
  // subtraction, so an empty list gives -1 instead of wrapping round.
  if (ChapterManager::instance->dayNumber() >= static_cast<int>(level->chapter->days.size()) - 1) return;
  SoundManager::instance->PlaySound(SoundEffectsEnum::CollectCoin);
  if (_expEffect) {
    // With a multiplier of 2 and a maximum of 50, 20 experience emits at 40 and 30 experience at
    // 50.
    _expEffect->emissionRate =
        std::min(_particleMultiplier * static_cast<float>(exp), static_cast<float>(_maxParticleCount));
    _expEffect->Play();
  }
  CountExperience(exp);
}

void CombatFinishParticles::CountExperience(int exp) {
  _addExpTween.Complete();
  // Holds the amount paid so far, shared by all copies of the callback. Tween values of 0, 3, 3, 7
  // and 10 pay 3, 4 and 3, which add up to 10; a value that does not rise pays nothing.
  auto last = std::make_shared<int>(0);
  _addExpTween =
      engine::Tween::Int(
          0, exp, 1.0f,
          [last](int v) {
            if (v <= *last) return;
            const int step = v - *last;
            *last = v;
            ExperienceManager::instance->AddExperience(step);
            HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->expCollectedHaptic);
          },
          this)
          .SetDelay(_delayBeforeCurrencyAdded);
}

}  // namespace Game
