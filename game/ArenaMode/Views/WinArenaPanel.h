#pragma once
// Game::WinArenaPanel — the arena's victory panel (the shared part is ArenaResultPanel.h). While
// shown it follows ArenaWaveChanged: the next button shows exactly when the arena has a wave left
// (the victory moves the index after showing the panel, so after the last wave of a ladder
// without loop the button hides). OnNextClicked clears the run's coins, locks the button and
// starts the arena load for the new wave.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/ArenaMode/Views/ArenaResultPanel.h"

namespace Game {

class WinArenaPanel : public ArenaResultPanel {
 public:
  void OnNextClicked();
  void OnWaveChanged(int waveId);

  static void Describe(engine::Fields<WinArenaPanel> f);

 protected:
  void Awake() override;
  engine::Button* SecondButton() const override { return _nextButton.get(); }
  void OnSecondClicked() override { OnNextClicked(); }

 private:
  engine::Ref<engine::Button> _nextButton;
};

}  // namespace Game
