/*
 * Turns the score of a defence turn into a temporary bonus on the hero's Defence component and
 * takes it back once the attacks are over. Turn steps drive both halves: PlayerAttack leads to
 * Defend, a later step to RemoveTemporaryDefenceBonus. The two share `_pending`, `_defenceBonus`
 * and the DefenceUpdated subscription, and while these are set OnDefenceUpdated restores the bonus
 * after a stat change.
 */
#include "game/Combat/Managers/PlayerDefenceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "game/Combat/CombatFormulas.h"
#include "game/Defence/Defence.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::PlayerDefenceManager);

namespace Game {

void PlayerDefenceManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &PlayerDefenceManager::OnTurnStepChanged);
}

void PlayerDefenceManager::OnTurnStepChanged(TurnStep currentStep) {
  switch (currentStep) {
    case TurnStep::PlayerAttack: {
      if (!IsMyTurn(currentStep)) return;
      // The IsMyTurn test has to come first: the type is dereferenced below, and a matched link is
      // what provides one.
      engine::Ref<GemTypeConfig> type = GemInputController::instance->LinkGemType();
      if (!type->effectConfig) {
        engine::Log::Error("PlayerDefenceManager: gem type '{}' has no effect config", type->name());
        return;
      }
      Defend(*type->effectConfig);
      return;
    }
    // Whichever of these steps comes first takes the bonus back; at the others `_pending` is
    // already false.
    case TurnStep::PostAttacksSpecialEffect:
    case TurnStep::FinishLevelCheck:
    case TurnStep::FinishCombatCheck: RemoveTemporaryDefenceBonus(); return;
    default: return;
  }
}

void PlayerDefenceManager::Defend(const GemEffectConfig& config) {
  const auto* defence = dynamic_cast<const DefenceGemEffectConfig*>(&config);
  if (!defence) {
    engine::Log::Error("PlayerDefenceManager: effect config '{}' is not a DefenceGemEffectConfig", config.name());
    return;
  }
  RemoveTemporaryDefenceBonus();  // a bonus never piles on an earlier one
  _player = PlayerManager::instance->GetPlayer();
  const int score = ScoreManager::instance->playerScore();
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  _defenceBonus = CombatFormulas::DefenceBonus(
      score, defence->flatDefenceBonus, defence->defenceStatMultiplier, stats.GetDefence(),
      PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DEF_GEM_BONUS), stats.GetPermanentDefence());
  PlayerDefenceStarted.Raise(_defenceBonus);

  Defence& heroDefence = *_player->GetComponent<Defence>();
  if (_defenceBonus > 0) {
    heroDefence.SetCurrentDefence(std::max(0, heroDefence.currentDefence() + _defenceBonus));
  } else {
    _defenceBonus = 0;  // nothing to take back later
  }
  heroDefence.fullDefence = true;
  // Set even when the bonus is 0, because fullDefence still has to be cleared.
  _pending = true;
  _defenceUpdated = PlayerStatsManager::DefenceUpdated.Subscribe(this, &PlayerDefenceManager::OnDefenceUpdated);
  FinishAfter(1.0f, "PlayerDefenceManager.FinishAttacking");
}

void PlayerDefenceManager::OnDefenceUpdated(int) {
  // The hero has just taken the new stat as its defence (it joined first): the turn's bonus goes
  // back on top.
  if (_defenceBonus <= 0 || !_player) return;
  // With a bonus of 6, a stat raised from 5 to 7 leaves the hero at 7, and this makes it 13.
  Defence& heroDefence = *_player->GetComponent<Defence>();
  heroDefence.SetCurrentDefence(std::max(0, heroDefence.currentDefence() + _defenceBonus));
}

void PlayerDefenceManager::RemoveTemporaryDefenceBonus() {
  if (!_pending) return;
  _pending = false;
  _defenceUpdated.Reset();
  // The fields are cleared before the hero is touched, so the state is reset even when the hero is
  // gone.
  const int bonus = _defenceBonus;
  _defenceBonus = 0;
  if (!_player) return;
  Defence& heroDefence = *_player->GetComponent<Defence>();
  if (bonus > 0) {
    // The inner minimum keeps the removal from raising the defence. With a stat of 5 and a bonus
    // of 6, a defence of 11 goes to 5, one of 8 also stops at 5, and one of 3 stays at 3.
    const int floor = std::max(0, PlayerStatsManager::instance->GetDefence());
    heroDefence.SetCurrentDefence(
        std::max(std::min(floor, heroDefence.currentDefence()), heroDefence.currentDefence() - bonus));
  }
  heroDefence.fullDefence = false;
}

void PlayerDefenceManager::Describe(engine::Fields<PlayerDefenceManager> f) {
  DescribeTurn(f, "_defenceGemTypes");
  f.Add("_defenceParticle", &PlayerDefenceManager::_defenceParticle);
}

}  // namespace Game
