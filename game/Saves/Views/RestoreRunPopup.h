#pragma once
// Game::RestoreRunPopup — the start-up offer to resume a saved run or drop it: an overlay group
// (shown and hidden through MirovanExtensionMethods::SetActive) with a resume and a cancel button.
//
// At creation: the popup shows when the stored "run_Day" (0 when missing) is above 0, and
// restoreChoice says whether it shows; the two buttons' clicks are joined for the popup's life.
// - Resume: GamePanel shown exclusively, state Gameplay (ChapterManager restores the saved day),
//   the popup hides.
// - Cancel: SaveRunController::ClearRunSave() (the run's coins stay for the next result panel),
//   LevelManager::RestartLevel(MainMenu), the popup hides.
// Both buttons set restoreChoice back to false: the choice has been made, so the screens that
// wait for it (feature unlocks) may present again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Game {

class RestoreRunPopup : public engine::Behaviour {
 public:
  // True while the popup waits for the player's choice.
  static inline bool restoreChoice = false;

  void OnResumeButton();
  void OnCancelButton();

  static void Describe(engine::Fields<RestoreRunPopup> f);

 protected:
  void Awake() override;

 private:
  void Hide();

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _resumeButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Subscription _resumeClicked;
  engine::Subscription _cancelClicked;
};

}  // namespace Game
