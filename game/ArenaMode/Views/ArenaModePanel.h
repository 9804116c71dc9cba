#pragma once
// Game::ArenaModePanel — the arena tab: the arena's name (as stored, untranslated), the coins the
// next wave pays, and the start button.
//
// - Creation: the start button calls OnClickStartArena; _rewardTextFormat is the reward label's
//   authored text (a "{0}" pattern).
// - Each time it is shown: the name and the reward label (the pattern with GetWaveReward()) are
//   refreshed, and the start button can be tapped again.
// - OnClickStartArena: when the arena has a wave left, the button is locked (one tap, one load)
//   and the arena load starts (ArenaLoad.h); otherwise nothing happens.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

class ArenaModePanel : public BasePanel {
 public:
  void OnClickStartArena();

  static void Describe(engine::Fields<ArenaModePanel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> _arenaName;
  engine::Ref<engine::Button> _startArenaButton;
  engine::Ref<engine::Text> _coinRewardText;
  std::string _rewardTextFormat;
  engine::Subscription _startClicked;
};

}  // namespace Game
