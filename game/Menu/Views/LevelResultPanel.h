#pragma once
// Game::LevelResultPanel — what WinPanel and FailPanel share: the end of a campaign level shows
// the run's coins and, on continue, banks them into the permanent balance, then leaves through
// the panel's own level step (LevelStep: the next level, or the same one again).
//
// - At creation: the reward label's authored text becomes the reward format ("{0}" = the
//   reward); the continue button's click is joined for the panel's life. Each showing makes the
//   continue button interactable again.
// - RewardPlayer(reward): keeps `reward` as the amount to bank, then shows the format filled with
//   it (engine::FormatPattern, which never throws), always from the authored text.
// - Continue (once per showing: the button stops being interactable): the CollectCoin sound; when
//   the reward is above 0 the particle burst plays and, after _delayBeforeCoinClaim, an integer
//   count-up from 0 to the reward over _coinClaimTime (game time) banks each increase with a
//   coinsCollectedHaptic tick; the finish follows after _delayBeforeCoinClaim (+ _coinClaimTime +
//   _delayAfterCoinClaim when the reward is above 0), in unscaled time.
// - Banking a step of d coins moves them in one preference-store transaction: permanent + d and
//   run - d of the default currency commit together, so run + permanent stays the same at every
//   moment and a process killed anywhere in the count-up neither loses the run's coins nor
//   credits them twice; what was not yet moved stays in the run balance for the next reward.
// - The finish: CurrencyManager::ClearRunCurrency(), the level step with target MainMenu, then
//   the main menu is shown alone, which hides the panel (without a main menu the panel hides).
// - Hidden (by the finish or otherwise): a running count-up completes at once (the rest is
//   banked), the burst stops and its object deactivates, and a finish still pending is cancelled,
//   so one showing never leaves the level twice.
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

class LevelResultPanel : public BasePanel {
 public:
  void RewardPlayer(int reward);
  int rewardAmount() const { return _rewardAmount; }

  static void Describe(engine::Fields<LevelResultPanel> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Loads the level the player goes on to, with the given target state.
  virtual void LevelStep() = 0;

 private:
  void OnContinueButton();
  void BankUpTo(int value);
  void Finish();

  engine::Ref<engine::UiParticles> _levelRewardParticle;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Text> _coinRewardText;
  std::string _rewardTextFormat;
  float _delayBeforeCoinClaim = 1;
  float _coinClaimTime = 1;
  float _delayAfterCoinClaim = 1;
  int _rewardAmount = 0;
  int _banked = 0;
  engine::Tween _addCoinsTween;
  engine::Tween _finishCall;
  engine::Subscription _continueClicked;
};

}  // namespace Game
