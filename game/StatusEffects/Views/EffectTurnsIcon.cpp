/*
 * Refreshes a status icon by polling: both subscribed events lead to Check, which asks the
 * subclass for the turns through EffectTurns and updates label and visibility from that one
 * answer.
 */
#include "game/StatusEffects/Views/EffectTurnsIcon.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/MirovanExtensionMethods.h"

namespace Game {

void EffectTurnsIcon::Awake() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  _text = GetComponentInChildren<engine::Text>();
  _subscriptions.push_back(
      PlayerAttackManager::AttackSequenceEnded.Subscribe(this, &EffectTurnsIcon::AttackSequenceEnded));
  _subscriptions.push_back(TurnQueue::TurnStepChanged.Subscribe(this, &EffectTurnsIcon::TurnQueueOnTurnStepChanged));
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
}

void EffectTurnsIcon::TurnQueueOnTurnStepChanged(TurnStep) { Check(); }

void EffectTurnsIcon::AttackSequenceEnded() { Check(); }

void EffectTurnsIcon::Check() {
  const std::optional<int> turns = EffectTurns();
  // The label is optional; without one the group still shows and hides.
  if (turns && _text) _text->text = std::to_string(*turns);
  // Visibility follows the presence of the effect, not its count, so an effect found with 0 turns
  // left is shown as "0".
  MirovanExtensionMethods::SetActive(*_canvasGroup, turns.has_value());
}

}  // namespace Game
