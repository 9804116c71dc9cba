#pragma once
// Game::SettingsGameplayPanel — the settings during a run: the three toggles, the language and
// close (SettingsPanelBase), a press outside the window that closes it too, and leaving the run.
//
// Leaving the run, in this order: the longest day survived becomes the run's day when that is
// longer; the state becomes GameOver, then the result Failure (the run save is cleared by its
// listeners); the arena flag goes off; the run's coins are dropped; the campaign's current level
// is loaded again into the main menu; the main panel is shown alone. No result panel, no sound.
// A missing chapter manager reads as no day reached.
#include "engine/core/Object.h"
#include "game/Menu/Views/SettingsPanelBase.h"

namespace Game {

class SettingsGameplayPanel : public SettingsPanelBase {
 public:
  static void Describe(engine::Fields<SettingsGameplayPanel> f);

 protected:
  void Awake() override;

 private:
  void OnLeaveButtonClicked();

  engine::Ref<engine::Button> _outsideButton;
  engine::Ref<engine::Button> _leaveButton;
};

}  // namespace Game
