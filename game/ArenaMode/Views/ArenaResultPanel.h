#pragma once
// Game::ArenaResultPanel — what the arena's victory and defeat panels share: the reward shown and
// counted in, the locked buttons, and the way back to the main menu.
//
// - Creation: _rewardTextFormat is the reward label's authored text ("{0}" pattern); the exit
//   button calls OnExitClicked, the panel's second button its own handler.
// - Shown: both buttons locked.
// - RewardPlayer(reward) / RewardCoins(reward): _rewardAmount = reward; the CollectCoin sound at
//   once (also for 0); for a reward above 0 the particle plays and, after _delayBeforeCoinClaim,
//   the label counts from 0 up to the reward over _coinClaimTime, one coinsCollectedHaptic per
//   step; the label ends on the pattern with the reward (a reward of 0 shows it at once). The coins
//   themselves are already in the balance (the arena's end adds them with the wave's index): the
//   count-up only shows them arriving. After _delayBeforeCoinClaim (+ _coinClaimTime +
//   _delayAfterCoinClaim when the reward is above 0), in unscaled time, ActivateButtons unlocks
//   both buttons.
// - Hidden: a running count-up jumps to its end; the particle stops, clears and hides.
// - OnExitClicked: the arena flag off, the run's coins cleared, the campaign's level reloaded into
//   the main menu, and the MainPanel shown exclusively.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class Text;
class UiParticles;
}  // namespace engine

namespace Game {

class ArenaResultPanel : public BasePanel {
 public:
  void RewardPlayer(int reward);
  void RewardCoins(int reward);
  void ActivateButtons();
  void OnExitClicked();
  int rewardAmount() const { return _rewardAmount; }

  static void Describe(engine::Fields<ArenaResultPanel> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The panel's second button (next wave, or upgrade) and its handler.
  virtual engine::Button* SecondButton() const = 0;
  virtual void OnSecondClicked() = 0;

 private:
  engine::Ref<engine::UiParticles> _levelRewardParticle;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Text> _coinRewardText;
  float _delayBeforeCoinClaim = 1;
  float _coinClaimTime = 1;
  float _delayAfterCoinClaim = 1;
  engine::Tween _addCoinsTween;
  std::string _rewardTextFormat;
  int _rewardAmount = 0;
  engine::Subscription _exitClicked;
  engine::Subscription _secondClicked;
};

}  // namespace Game
