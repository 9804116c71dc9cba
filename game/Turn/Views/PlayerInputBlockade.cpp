/*
 * Turns announced turn steps and mode changes into the state of one CanvasGroup that covers the
 * board. Awake makes both subscriptions and OnEnable finds the group they act on. The step handler
 * either switches the group at once or hands over to FadeFrom, whose completion callback sets the
 * final state.
 */
#include "game/Turn/Views/PlayerInputBlockade.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::PlayerInputBlockade);

namespace Game {

void PlayerInputBlockade::Describe(engine::Fields<PlayerInputBlockade> f) {
  f.Add("_showTime", &PlayerInputBlockade::_showTime);
  f.Add("_hideTime", &PlayerInputBlockade::_hideTime);
}

void PlayerInputBlockade::Awake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &PlayerInputBlockade::OnTurnStepChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &PlayerInputBlockade::OnGameModeChanged);
}

void PlayerInputBlockade::OnEnable() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

void PlayerInputBlockade::OnTurnStepChanged(TurnStep step) {
  switch (step) {
    case TurnStep::ScoreCalculation:
    case TurnStep::GemsRefill: return;
    case TurnStep::PlayerInput: FadeFrom(true, _showTime); return;
    case TurnStep::PlayerAttack: FadeFrom(false, _hideTime); return;
    default: MirovanExtensionMethods::SetActive(*_canvasGroup, true); return;
  }
}

void PlayerInputBlockade::OnGameModeChanged(GameMode mode) {
  MirovanExtensionMethods::SetActive(*_canvasGroup, mode == GameMode::Combat);
}

void PlayerInputBlockade::FadeFrom(bool from, float seconds) {
  engine::CanvasGroup& group = *_canvasGroup;
  // A fade left running would keep writing the opacity, and its completion would put the group
  // into the older fade's end state after this one had begun.
  engine::Tween::KillAll(&group);
  MirovanExtensionMethods::SetActive(group, from);
  // The callback runs after this method has returned, so it captures a Ref instead of the local
  // reference.
  engine::Ref<engine::CanvasGroup> target = &group;
  engine::UiTweens::Fade(&group, from ? 0.0f : 1.0f, seconds).OnComplete([target, from] {
    MirovanExtensionMethods::SetActive(*target, !from);
  });
}

}  // namespace Game
