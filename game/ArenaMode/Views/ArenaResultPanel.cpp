/*
 * Shows an arena result: it locks the buttons on enable, counts the reward into a label and
 * unlocks the buttons once the count-up has had its time. Derived panels supply the second button
 * and its handler. Enabling the panel alone leaves both buttons locked; the reward call is what
 * schedules the unlock.
 */
#include "game/ArenaMode/Views/ArenaResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/GameState/GameState.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Sound/Managers/SoundManager.h"

namespace Game {

void ArenaResultPanel::Describe(engine::Fields<ArenaResultPanel> f) {
  BasePanel::Describe(f);
  f.Add("_levelRewardParticle", &ArenaResultPanel::_levelRewardParticle);
  f.Add("_exitButton", &ArenaResultPanel::_exitButton);
  f.Add("_coinRewardText", &ArenaResultPanel::_coinRewardText);
  f.Add("_delayBeforeCoinClaim", &ArenaResultPanel::_delayBeforeCoinClaim);
  f.Add("_coinClaimTime", &ArenaResultPanel::_coinClaimTime);
  f.Add("_delayAfterCoinClaim", &ArenaResultPanel::_delayAfterCoinClaim);
}

void ArenaResultPanel::Awake() {
  _rewardTextFormat = _coinRewardText->text;
  _exitClicked = _exitButton->onClick.Subscribe(this, &ArenaResultPanel::OnExitClicked);
  // SecondButton() is virtual and answered by the derived panel, so this belongs here and not in a
  // constructor, where the override can't be reached.
  _secondClicked = SecondButton()->onClick.Subscribe(this, &ArenaResultPanel::OnSecondClicked);
}

void ArenaResultPanel::OnEnable() {
  _exitButton->interactable = false;
  SecondButton()->interactable = false;
}

void ArenaResultPanel::OnDisable() {
  if (_addCoinsTween.IsActive()) _addCoinsTween.Complete();
  if (_levelRewardParticle) {
    _levelRewardParticle->Stop();
    _levelRewardParticle->Clear();
    _levelRewardParticle->gameObject()->SetActive(false);
  }
}

void ArenaResultPanel::RewardPlayer(int reward) { RewardCoins(reward); }

void ArenaResultPanel::RewardCoins(int reward) {
  _rewardAmount = reward;
  _coinRewardText->text = engine::FormatPattern(_rewardTextFormat, reward > 0 ? 0 : reward);
  float unlockAfter = _delayBeforeCoinClaim;
  if (reward > 0) {
    if (_levelRewardParticle) {
      _levelRewardParticle->gameObject()->SetActive(true);
      _levelRewardParticle->Play();
    }
    // With the default times of 1 each, a reward of 50 unlocks the buttons after 1 + 1 + 1 = 3, a
    // reward of 0 after 1.
    unlockAfter = _delayBeforeCoinClaim + _coinClaimTime + _delayAfterCoinClaim;
  }
  SoundManager::instance->PlaySound(SoundEffectsEnum::CollectCoin);
  if (reward > 0) {
    // The callback holds its own copies of the label handle and the pattern, and tests the handle,
    // instead of reaching through the panel.
    engine::Ref<engine::Text> label = _coinRewardText;
    const std::string format = _rewardTextFormat;
    // Shared so that copies of the callback see the same last value.
    auto last = std::make_shared<int>(0);
    _addCoinsTween =
        engine::Tween::Int(
            0, reward, _coinClaimTime,
            [label, format, last](int v) {
              // Several updates can report the same whole number; only a rise passes, so a jump
              // from 2 to 5 gives one text change and one haptic.
              if (v <= *last || !label) return;
              *last = v;
              label->text = engine::FormatPattern(format, v);
              HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->coinsCollectedHaptic);
            },
            this)
            .SetDelay(_delayBeforeCoinClaim);
  }
  engine::Tween::DelayedCall(
      unlockAfter, [this] { ActivateButtons(); }, this)
      .SetUnscaled();
}

void ArenaResultPanel::ActivateButtons() {
  _exitButton->interactable = true;
  SecondButton()->interactable = true;
}

void ArenaResultPanel::OnExitClicked() {
  ArenaModeManager::instance->SetIsArenaMode(false);
  CurrencyManager::instance->ClearRunCurrency();
  LevelManager::instance->RestartDefaultModeLevel(GameState::MainMenu);
  // The menu is optional here: without a MainPanel the level restart still goes ahead.
  if (MainPanel* menu = MenuManager::GetPanel<MainPanel>()) menu->SetEnabled(true, true);
}

}  // namespace Game
