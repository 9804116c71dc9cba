#pragma once
// Game::ChestProgressClaimPanel — the claim of one chest: the previous, current and next chest of
// the track ("{0} days" and "Chapter {0}", kept as they stand, chapters as stored from 1), the
// coins of the current one, and the claim button. Shown by activating its own object.
//
// - At creation: the panel's object deactivates, the amount label's authored text becomes the
//   amount format ("{0}" = the coins), the claim button's tap is joined for the panel's life and
//   its object deactivated. Coins of a claim that a killed game did not finish counting in
//   (SaveKeys::progressChestUnpaid) are paid now, at once.
// - Open(prev, current, next, claimCallback, recordClaim): the panel and its claim button shown,
//   the button interactable; the previous and next groups (the parents of their days labels)
//   shown exactly when that chest exists, and their texts written only then.
// - ClaimReward() (the claim button, once per opening): `recordClaim` (the caller's step that
//   moves the track past this chest) and the chest's coins as "unpaid" are written in ONE
//   preference-store transaction, so a game killed at any moment either still offers the chest
//   or owes exactly its coins. Then the count-up (RewardCoins) and, after _delayBeforeCoinClaim
//   (+ _coinClaimTime + _delayAfterCoinClaim when the coins are above 0, with the particle
//   playing), unscaled, FinishClaim().
// - RewardCoins(coins): the CollectCoin sound at once (also for 0); for coins above 0 an integer
//   count-up from 0 over _coinClaimTime after _delayBeforeCoinClaim (game time) pays each increase
//   out of the unpaid coins (never more than they hold): the default currency's permanent balance
//   + d and the unpaid coins - d in one transaction, with a coinsCollectedHaptic tick.
// - FinishClaim(): the panel and its claim button hidden, then `claimCallback`.
// - Hidden (by the finish or otherwise): a running count-up completes at once and the particle
//   stops; a finish still due comes all the same.
#include <functional>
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

struct ChestProgressReward;

class ChestProgressClaimPanel : public BasePanel {
 public:
  static constexpr const char* kDaysFormat = "{0} days";
  static constexpr const char* kChapterFormat = "Chapter {0}";

  void Open(const ChestProgressReward* prevChest, const ChestProgressReward& currentChest,
            const ChestProgressReward* nextChest, std::function<void()> claimCallback,
            std::function<void()> recordClaim);
  void ClaimReward();
  void RewardCoins(int reward);
  void FinishClaim();

  // From Open to FinishClaim (also while a hidden parent hides the panel).
  bool IsOpen() const { return _open; }
  // Coins of claimed chests not yet paid (stored).
  static int UnpaidCoins();

  static void Describe(engine::Fields<ChestProgressClaimPanel> f);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowChest(const ChestProgressReward& chest, engine::Text& days, engine::Text& chapter);
  void PayUpTo(int value);
  void PayUnpaid();

  engine::Ref<engine::Text> _daysTextPrevious;
  engine::Ref<engine::Text> _chapterTextPrevious;
  engine::Ref<engine::Text> _daysText;
  engine::Ref<engine::Text> _chapterText;
  engine::Ref<engine::Text> _daysTextNext;
  engine::Ref<engine::Text> _chapterTextNext;
  engine::Ref<engine::Text> _amountText;
  engine::Ref<engine::UiParticles> _particle;
  float _delayBeforeCoinClaim = 1;
  float _coinClaimTime = 1;
  float _delayAfterCoinClaim = 1;
  engine::Ref<engine::Button> _claimButton;
  std::string _amountFormat;
  engine::Tween _addCoinsTween;
  int _rewardAmount = 0;
  std::function<void()> _claimCallback;
  std::function<void()> _recordClaim;
  bool _open = false;
  int _paid = 0;  // of the running count-up
  engine::Tween _finishCall;
  engine::Subscription _claimClicked;
};

}  // namespace Game
