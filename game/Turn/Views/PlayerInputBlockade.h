#pragma once
// Game::PlayerInputBlockade — an overlay over the board that catches the player's taps outside the
// input step (the link input ignores the pointer while a blocking overlay is over it).
//
// When enabled it takes the CanvasGroup of its own object and joins TurnQueue::TurnStepChanged
// and GameModeManager::GameModeChanged; it leaves both when disabled. "Show" and "hide" are
// MirovanExtensionMethods::SetActive(group, true / false).
// On each announced step:
// - ScoreCalculation, GemsRefill: nothing;
// - PlayerInput: the group's running tweens are killed (not completed), the group is shown, its
//   opacity fades to 0 over _showTime, and when the fade completes it is hidden: input stays
//   blocked for the whole fade;
// - PlayerAttack: running tweens killed, the group hidden, its opacity fades to 1 over _hideTime,
//   and when the fade completes it is shown: input passes during the fade;
// - any other step: shown at once, running tweens left alone.
// On each mode change: shown when the new mode is Combat, hidden otherwise.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/GameMode/GameMode.h"
#include "game/Turn/TurnStep.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class PlayerInputBlockade : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<PlayerInputBlockade> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnTurnStepChanged(TurnStep step);
  void OnGameModeChanged(GameMode mode);
  // Kills the group's tweens, sets it to `from` at once, fades its opacity to the other end over
  // `seconds` and then sets it to `!from`.
  void FadeFrom(bool from, float seconds);

  float _showTime = 0;
  float _hideTime = 0;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
