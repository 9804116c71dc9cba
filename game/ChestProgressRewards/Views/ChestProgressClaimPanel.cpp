/*
 * Pays a chest in two stages: the claim first stores the coins as a debt, then a count-up moves
 * that debt into the balance in steps. The stored debt is the state shared by ClaimReward, PayUpTo
 * and PayUnpaid, which lets a later start settle what an earlier one left. Open must come before
 * ClaimReward, since it supplies the amount and both callbacks.
 */
#include "game/ChestProgressRewards/Views/ChestProgressClaimPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "game/ChestProgressRewards/Config/ChestProgressReward.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ChestProgressClaimPanel);

namespace Game {
namespace {

// Null for a label without a parent; Open then skips the toggling but still writes the texts.
engine::GameObject* GroupOf(engine::Text& label) {
  engine::Transform* parent = label.transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void ChestProgressClaimPanel::Describe(engine::Fields<ChestProgressClaimPanel> f) {
  BasePanel::Describe(f);
  f.Add("_daysTextPrevious", &ChestProgressClaimPanel::_daysTextPrevious);
  f.Add("_chapterTextPrevious", &ChestProgressClaimPanel::_chapterTextPrevious);
  f.Add("_daysText", &ChestProgressClaimPanel::_daysText);
  f.Add("_chapterText", &ChestProgressClaimPanel::_chapterText);
  f.Add("_daysTextNext", &ChestProgressClaimPanel::_daysTextNext);
  f.Add("_chapterTextNext", &ChestProgressClaimPanel::_chapterTextNext);
  f.Add("_amountText", &ChestProgressClaimPanel::_amountText);
  f.Add("_particle", &ChestProgressClaimPanel::_particle);
  f.Add("_delayBeforeCoinClaim", &ChestProgressClaimPanel::_delayBeforeCoinClaim);
  f.Add("_coinClaimTime", &ChestProgressClaimPanel::_coinClaimTime);
  f.Add("_delayAfterCoinClaim", &ChestProgressClaimPanel::_delayAfterCoinClaim);
  f.Add("_claimButton", &ChestProgressClaimPanel::_claimButton);
}

int ChestProgressClaimPanel::UnpaidCoins() { return DataManager::GetInt(SaveKeys::progressChestUnpaid, 0); }

void ChestProgressClaimPanel::Awake() {
  gameObject()->SetActive(false);
  // Saved before the first Open, which overwrites the label with a filled text that no longer has
  // its placeholder.
  _amountFormat = _amountText->text;
  _claimClicked = _claimButton->onClick.Subscribe(this, &ChestProgressClaimPanel::ClaimReward);
  _claimButton->gameObject()->SetActive(false);
  PayUnpaid();
}

void ChestProgressClaimPanel::PayUnpaid() {
  const int unpaid = UnpaidCoins();
  if (unpaid <= 0) return;
  CurrencyManager& coins = *CurrencyManager::instance;
  // Balance and debt change together; written apart, an interruption between them could pay the
  // coins twice or lose them.
  if (!DataManager::Transaction([&] {
        coins.AddDefaultCurrency(unpaid);
        DataManager::SetInt(SaveKeys::progressChestUnpaid, 0);
      })) {
    engine::Log::Error("ChestProgressClaimPanel on '{}': the {} coins of the last chest could not be paid", name(),
                       unpaid);
  }
}

void ChestProgressClaimPanel::Open(const ChestProgressReward* prevChest, const ChestProgressReward& currentChest,
                                   const ChestProgressReward* nextChest, std::function<void()> claimCallback,
                                   std::function<void()> recordClaim) {
  _open = true;
  gameObject()->SetActive(true);
  _claimButton->gameObject()->SetActive(true);
  // Needed on every opening, because the previous claim left the button locked.
  _claimButton->interactable = true;
  if (engine::GameObject* group = GroupOf(*_daysTextPrevious)) group->SetActive(prevChest != nullptr);
  if (prevChest) ShowChest(*prevChest, *_daysTextPrevious, *_chapterTextPrevious);
  ShowChest(currentChest, *_daysText, *_chapterText);
  if (engine::GameObject* group = GroupOf(*_daysTextNext)) group->SetActive(nextChest != nullptr);
  if (nextChest) ShowChest(*nextChest, *_daysTextNext, *_chapterTextNext);
  _amountText->text = engine::FormatPattern(_amountFormat, currentChest.amount);
  _claimCallback = std::move(claimCallback);
  _recordClaim = std::move(recordClaim);
  // Copied so that the later claim doesn't depend on the chest reference passed in here.
  _rewardAmount = currentChest.amount;
}

void ChestProgressClaimPanel::ShowChest(const ChestProgressReward& chest, engine::Text& days, engine::Text& chapter) {
  days.text = engine::FormatPattern(kDaysFormat, chest.day);
  chapter.text = engine::FormatPattern(kChapterFormat, chest.chapter);
}

void ChestProgressClaimPanel::ClaimReward() {
  // Locked first, so a second tap can't record another claim during the count-up.
  _claimButton->interactable = false;
  // A negative amount becomes 0: the chest is still recorded, but the debt doesn't shrink.
  const int amount = std::max(_rewardAmount, 0);
  const bool committed = DataManager::Transaction([&] {
    if (_recordClaim) _recordClaim();
    // Adds to the debt instead of replacing it: with 10 coins still owed, a chest of 30 stores 40.
    DataManager::SetInt(SaveKeys::progressChestUnpaid, UnpaidCoins() + amount);
  });
  if (!committed)
    engine::Log::Error("ChestProgressClaimPanel on '{}': the claim of {} coins could not be stored", name(), amount);
  float delay = _delayBeforeCoinClaim;
  if (amount > 0) {
    if (_particle) {
      _particle->gameObject()->SetActive(true);
      _particle->Play();
    }
    // Covers the whole count-up: with the default values this is 1 + 1 + 1 = 3 seconds, against 1
    // second for a chest without coins.
    delay = _delayBeforeCoinClaim + _coinClaimTime + _delayAfterCoinClaim;
  }
  RewardCoins(amount);
  // Runs on unscaled time while the count-up follows game time. If the game is paused, the finish
  // can come first; hiding the panel then completes the count-up through OnDisable.
  _finishCall = engine::Tween::DelayedCall(
                    delay, [this] { FinishClaim(); }, this)
                    .SetUnscaled()
                    .SetName("ChestClaimFinish");
}

void ChestProgressClaimPanel::RewardCoins(int reward) {
  SoundManager::instance->PlaySound(SoundEffectsEnum::CollectCoin);
  if (reward <= 0) return;
  _paid = 0;
  // The callback receives the running total, not the increase, so PayUpTo has to work out the
  // difference itself.
  _addCoinsTween = engine::Tween::Int(
                       0, reward, _coinClaimTime, [this](int v) { PayUpTo(v); }, this)
                       .SetDelay(_delayBeforeCoinClaim)
                       .SetName("ChestCoinCountUp");
}

void ChestProgressClaimPanel::PayUpTo(int value) {
  // Ticks that repeat a total already handled pay nothing and give no haptic.
  if (value <= _paid) return;
  const int unpaid = UnpaidCoins();
  // With 10 handled, a total of 14 and 20 owed, the step is 4 and 16 stay owed. With only 3 owed,
  // the step is 3 and the debt ends at 0.
  const int step = std::min(value - _paid, unpaid);
  // Advances before the payment is tried, so this count-up doesn't retry a failed step.
  _paid = value;
  if (step <= 0) return;
  CurrencyManager& coins = *CurrencyManager::instance;
  if (!DataManager::Transaction([&] {
        coins.AddDefaultCurrency(step);
        DataManager::SetInt(SaveKeys::progressChestUnpaid, unpaid - step);
      })) {
    engine::Log::Error("ChestProgressClaimPanel on '{}': {} coins could not be paid", name(), step);
  }
  HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->coinsCollectedHaptic);
}

void ChestProgressClaimPanel::FinishClaim() {
  _finishCall = {};
  // Cleared, and the panel hidden, before the callback: ChestProgressView checks IsOpen when it
  // refreshes its button, and hiding afterwards would close a panel the callback had just
  // reopened.
  _open = false;
  gameObject()->SetActive(false);
  _claimButton->gameObject()->SetActive(false);
  // Taken out first: the callback may open the panel again for the next chest.
  std::function<void()> callback = std::exchange(_claimCallback, nullptr);
  if (callback) callback();
}

void ChestProgressClaimPanel::OnDisable() {
  // Completing delivers the final total to PayUpTo: hidden at 12 of 30, the remaining 18 are paid
  // here.
  if (_addCoinsTween.IsActive()) _addCoinsTween.Complete();
  if (_particle) {
    _particle->Stop();
    _particle->Clear();
    _particle->gameObject()->SetActive(false);
  }
}

}  // namespace Game
