#pragma once
// Game::ChestProgressView — the main menu's chest button: it shows the days target of the next
// chest of the track (_config) and becomes claimable once the player has got that far.
//
// - Chest `_currentChestID` is ready when L (LevelManager's absolute level, at most the last
//   chest's chapter - 1 once the track has looped) is past its chapter (L > chapter - 1), or is
//   its chapter and the stored longest day survived is at least its `day`. Ready: the button
//   interactable (unless the claim panel is open), the notification shown, the chest animation
//   restarted; otherwise the button locked, the notification hidden, the animation paused.
//   _claimDayText shows the translation of "ui_days_target" filled with the chest's `day`.
// - The tap opens ChestProgressClaimPanel with the previous, current and next chests (none before
//   the first or after the last) and locks the button while the panel is open. The panel's claim
//   records the claim through RecordClaim — the index + 1, the loop at the end of the track
//   (LoopChapters: back to the first chest of the last chest's chapter, "progressChesLooped"
//   stored true), "progressChestID" stored — together with the coins it then pays.
// - OnRewardClaimed() (the panel's finish): when the next chest is ready too, its claim opens at
//   once, so every earned chest is claimed in one chain.
// - At creation: the button taken (first in its children) and its tap joined, both keys loaded,
//   the language change joined until destruction (each refreshes). A track without chests is
//   reported and leaves the button locked; a stored index beyond the track (a shorter track than
//   the one it was saved with) is repaired as a track run to its end: it loops. Each enabling
//   refreshes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class Text;
class TweenAnimation;
}  // namespace engine

namespace Game {

class ChestProgressRewardsConfig;

class ChestProgressView : public engine::Behaviour {
 public:
  void Load();
  void Save();
  bool RefreshState();
  void OnButtonClick();
  void OnRewardClaimed();
  void LoopChapters();

  int currentChestID() const { return _currentChestID; }
  bool chestsLooped() const { return _chestsLooped; }

  static void Describe(engine::Fields<ChestProgressView> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The claim of the current chest, written by the panel with the coins it pays.
  void RecordClaim();
  int ChestCount() const;
  bool ClaimPanelOpen() const;

  engine::Ref<ChestProgressRewardsConfig> _config;
  engine::Ref<engine::Text> _claimDayText;
  engine::Ref<engine::GameObject> _claimReadyNotification;
  engine::Ref<engine::TweenAnimation> _chestAnimation;
  engine::Ref<engine::Button> _claimButton;
  int _currentChestID = 0;
  bool _chestsLooped = false;
  engine::Subscription _clicked;
  engine::Subscription _languageChanged;
};

}  // namespace Game
