/*
 * Runs the end of a level: shows the reward, moves it from the run's coins to the player's, then
 * goes on to the main menu. RewardPlayer sets the amount, and the continue click starts two
 * timers, one counting coins through BankUpTo and one calling Finish. Finish runs the subclass's
 * LevelStep and hides the panel, and OnDisable settles whatever is still running.
 */
#include "game/Menu/Views/LevelResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Utils/DataManager.h"

namespace Game {

void LevelResultPanel::Describe(engine::Fields<LevelResultPanel> f) {
  BasePanel::Describe(f);
  f.Add("_levelRewardParticle", &LevelResultPanel::_levelRewardParticle);
  f.Add("_continueButton", &LevelResultPanel::_continueButton);
  f.Add("_coinRewardText", &LevelResultPanel::_coinRewardText);
  f.Add("_delayBeforeCoinClaim", &LevelResultPanel::_delayBeforeCoinClaim);
  f.Add("_coinClaimTime", &LevelResultPanel::_coinClaimTime);
  f.Add("_delayAfterCoinClaim", &LevelResultPanel::_delayAfterCoinClaim);
}

void LevelResultPanel::Awake() {
  // Kept because RewardPlayer overwrites the text; RewardPlayer therefore has to come after Awake.
  _rewardTextFormat = _coinRewardText->text;
  _continueClicked = _continueButton->onClick.Subscribe(this, &LevelResultPanel::OnContinueButton);
}

// The continue click leaves the button off, so each new showing turns it on again.
void LevelResultPanel::OnEnable() { _continueButton->interactable = true; }

void LevelResultPanel::RewardPlayer(int reward) {
  _rewardAmount = reward;
  _coinRewardText->text = engine::FormatPattern(_rewardTextFormat, reward);
}

void LevelResultPanel::OnContinueButton() {
  // Locked first, since a second click would reset `_banked` and start another count of the same
  // reward.
  _continueButton->interactable = false;
  float wait = _delayBeforeCoinClaim;
  if (_rewardAmount > 0) {
    if (_levelRewardParticle) {
      _levelRewardParticle->gameObject()->SetActive(true);
      _levelRewardParticle->Play();
    }
    // Delays of 0.5 and 0.5 around a claim time of 1 give 2 s; without a reward the wait is just
    // the first 0.5.
    wait = _delayBeforeCoinClaim + _coinClaimTime + _delayAfterCoinClaim;
  }
  SoundManager::instance->PlaySound(SoundEffectsEnum::CollectCoin);
  if (_rewardAmount > 0) {
    _banked = 0;
    _addCoinsTween = engine::Tween::Int(
                         0, _rewardAmount, _coinClaimTime, [this](int v) { BankUpTo(v); }, this)
                         .SetDelay(_delayBeforeCoinClaim)
                         .SetName("CoinCountUp");
  }
  // Unscaled, so the wait runs on even when game time is stopped.
  _finishCall = engine::Tween::DelayedCall(
                    wait, [this] { Finish(); }, this)
                    .SetUnscaled()
                    .SetName("ResultFinish");
}

void LevelResultPanel::BankUpTo(int value) {
  // The tween passes running totals, and may repeat one. For a reward of 10, the values 3, 3, 10
  // bank 3, nothing, then 7.
  if (value <= _banked) return;
  const int step = value - _banked;
  CurrencyManager& coins = *CurrencyManager::instance;
  // Both balances change in one transaction, so that a step is not added to one without leaving
  // the other.
  const bool committed = DataManager::Transaction([&] {
    coins.AddDefaultCurrency(step);
    coins.AddRunDefaultCurrency(-step);
  });
  if (!committed) engine::Log::Error("LevelResultPanel on '{}': {} coins could not be banked", name(), step);
  _banked = value;
  HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->coinsCollectedHaptic);
}

void LevelResultPanel::Finish() {
  CurrencyManager::instance->ClearRunCurrency();
  LevelStep();
  if (MainPanel* menu = MenuManager::GetPanel<MainPanel>())
    menu->SetEnabled(true, true);
  else
    SetEnabled(false, false);
}

void LevelResultPanel::OnDisable() {
  // Completing carries the count to the full reward: a panel hidden at 4 of 10 banks the other 6
  // here.
  if (_addCoinsTween.IsActive()) _addCoinsTween.Complete();
  // A panel hidden before its wait is over does not go on to Finish.
  _finishCall.Kill();
  if (_levelRewardParticle) {
    _levelRewardParticle->Stop();
    _levelRewardParticle->Clear();
    _levelRewardParticle->gameObject()->SetActive(false);
  }
}

}  // namespace Game
