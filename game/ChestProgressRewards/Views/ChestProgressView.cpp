/*
 * Tracks which chest comes next and whether the player has earned it. Load brings the index into
 * range before RefreshState or a tap uses it to index the rewards. After that, control alternates
 * with the claim panel, which calls back once to record the claim and once when it has closed.
 */
#include "game/ChestProgressRewards/Views/ChestProgressView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "game/ChestProgressRewards/Config/ChestProgressRewardsConfig.h"
#include "game/ChestProgressRewards/Views/ChestProgressClaimPanel.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::ChestProgressView);

namespace Game {

void ChestProgressView::Describe(engine::Fields<ChestProgressView> f) {
  f.Add("_config", &ChestProgressView::_config);
  f.Add("_claimDayText", &ChestProgressView::_claimDayText);
  f.Add("_claimReadyNotification", &ChestProgressView::_claimReadyNotification);
  f.Add("_chestAnimation", &ChestProgressView::_chestAnimation);
}

void ChestProgressView::Awake() {
  _claimButton = GetComponentInChildren<engine::Button>(true);
  _clicked = _claimButton->onClick.Subscribe(this, &ChestProgressView::OnButtonClick);
  // The target text is translated during a refresh, so a language change has to run one.
  _languageChanged = engine::Localization::Get().LanguageChanged.Subscribe([this] { RefreshState(); }, this);
  Load();
}

void ChestProgressView::OnEnable() { RefreshState(); }

// A missing config counts as an empty track, which spares the callers a separate null check.
int ChestProgressView::ChestCount() const { return _config ? static_cast<int>(_config->rewards.size()) : 0; }

void ChestProgressView::Load() {
  _currentChestID = DataManager::GetInt(SaveKeys::progressChestID, 0);
  _chestsLooped = DataManager::GetBool(SaveKeys::progressChestLooped, false);
  const int count = ChestCount();
  if (count == 0) {
    engine::Log::Error("ChestProgressView on '{}': the chest track '{}' has no chest; the chest button stays locked",
                       name(), _config ? _config->name() : "(none)");
    return;
  }
  if (_currentChestID >= 0 && _currentChestID < count) return;
  engine::Log::Warning(
      "ChestProgressView on '{}': the stored chest {} is outside the {} chests of '{}'; going on as "
      "after the last chest",
      name(), _currentChestID, count, _config->name());
  // Groups the loop flag and the index in one write. With 3 chests, a stored 5 loops, while a
  // stored -1 restarts at the first chest and leaves the flag alone.
  DataManager::Transaction([this] {
    if (_currentChestID < 0)
      _currentChestID = 0;
    else
      LoopChapters();
    Save();
  });
}

void ChestProgressView::Save() { DataManager::SetInt(SaveKeys::progressChestID, _currentChestID); }

bool ChestProgressView::ClaimPanelOpen() const {
  const ChestProgressClaimPanel* panel = MenuManager::GetPanel<ChestProgressClaimPanel>();
  return panel && panel->IsOpen();
}

bool ChestProgressView::RefreshState() {
  bool ready = false;
  if (ChestCount() > 0) {
    const ChestProgressReward& chest = _config->rewards[static_cast<size_t>(_currentChestID)];
    _claimDayText->text = engine::FormatPattern(engine::Localization::Get().Translate("ui_days_target"), chest.day);
    int level = LevelManager::instance->GetAbsoluteLevelID();
    // Without this cap a high level would make every looped chest ready at once. With a last
    // chapter of 3, level 7 becomes 2, so the day check below decides again.
    if (_chestsLooped) level = std::min(level, _config->rewards.back().chapter - 1);
    // Levels count from 0 and chapters from 1, so chapter 2 matches level 1.
    if (level == chest.chapter - 1) {
      // A chest of day 5 is ready from a longest run of 5, since 5 > 4.
      ready = DataManager::GetInt(SaveKeys::longestDaySurvived, 0) > chest.day - 1;
    } else {
      ready = level > chest.chapter - 1;
    }
  }
  // The open panel affects only the button; notification, animation and return value follow
  // readiness alone.
  _claimButton->interactable = ready && !ClaimPanelOpen();
  if (_claimReadyNotification) _claimReadyNotification->SetActive(ready);
  if (_chestAnimation) {
    if (ready)
      _chestAnimation->Restart();
    else
      _chestAnimation->Pause();
  }
  return ready;
}

void ChestProgressView::OnButtonClick() {
  const int count = ChestCount();
  if (count == 0) return;
  ChestProgressClaimPanel* panel = MenuManager::GetPanel<ChestProgressClaimPanel>();
  if (!panel) return;
  const auto& rewards = _config->rewards;
  const size_t id = static_cast<size_t>(_currentChestID);
  // These point into the config's list; Open reads them during the call and doesn't store them.
  const ChestProgressReward* prev = id > 0 ? &rewards[id - 1] : nullptr;
  const ChestProgressReward* next = id + 1 < rewards.size() ? &rewards[id + 1] : nullptr;
  // Both callbacks run after this method has returned, so they hold a Ref instead of a bare this.
  engine::Ref<ChestProgressView> self(this);
  panel->Open(
      prev, rewards[id], next, [self] { self->OnRewardClaimed(); }, [self] { self->RecordClaim(); });
  _claimButton->interactable = false;
}

void ChestProgressView::RecordClaim() {
  ++_currentChestID;
  // Wraps before saving, so the stored index is in range: with 10 chests, claiming index 9 gives
  // 10, which loops.
  if (_currentChestID >= ChestCount()) LoopChapters();
  Save();
}

void ChestProgressView::OnRewardClaimed() {
  // Opens the next claim but doesn't collect it; the player still taps for each chest, until one
  // isn't ready.
  if (RefreshState()) OnButtonClick();
}

void ChestProgressView::LoopChapters() {
  // Needs a track with at least one chest; Load returns early on an empty one.
  const int lastChapter = _config->rewards.back().chapter;
  // For chapters 1, 1, 2, 3, 3 this finds index 3. The last chest itself matches, so the search
  // can't fail.
  const auto first = std::find_if(_config->rewards.begin(), _config->rewards.end(),
                                  [&](const ChestProgressReward& r) { return r.chapter == lastChapter; });
  _currentChestID = static_cast<int>(first - _config->rewards.begin());
  _chestsLooped = true;
  DataManager::SetBool(SaveKeys::progressChestLooped, true);
}

}  // namespace Game
