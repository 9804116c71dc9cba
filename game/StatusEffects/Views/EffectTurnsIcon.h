#pragma once
// Game::EffectTurnsIcon — the shared body of the two status icons on an enemy's interface
// (DOTEffectIcon, FireDOTEffectIcon): a number of turns over an overlay group, shown while the
// enemy carries the icon's effect.
//
// - Creation step: `_canvasGroup` = the CanvasGroup of the icon's own object, hidden at once
//   (MirovanExtensionMethods::SetActive(false)); `_text` = the first Text label in its children;
//   joins PlayerAttackManager::AttackSequenceEnded and TurnQueue::TurnStepChanged; hides the group
//   again. It leaves both when destroyed.
// - Check() (at every turn step and at the end of every hero attack sequence): the first effect of
//   the icon's kind on its object or its parents; when there is one, the label shows its
//   turnsRemaining as a plain integer and the group is shown, else the group is hidden.
//   An effect removed by this turn's tick (destroyed, gone at the end of the frame) counts as
//   gone, so the icon hides on the step that removes it.
#include <vector>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Turn/TurnStep.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Game {

class EffectTurnsIcon : public engine::Behaviour {
 public:
  void Check();
  void TurnQueueOnTurnStepChanged(TurnStep obj);
  void AttackSequenceEnded();

 protected:
  void Awake() override;

  // The turns left of the icon's effect on its object or its parents; empty when there is none.
  virtual std::optional<int> EffectTurns() const = 0;

  // The first T on `object` or its parents that is not being destroyed.
  template <typename T>
  static const T* FindInParents(const engine::GameObject& object);

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _text;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"

namespace Game {

template <typename T>
const T* EffectTurnsIcon::FindInParents(const engine::GameObject& object) {
  for (const engine::Transform* t = object.transform(); t; t = t->parent()) {
    for (const T* effect : t->gameObject()->GetComponents<T>()) {
      if (!effect->IsDestroying()) return effect;
    }
  }
  return nullptr;
}

}  // namespace Game
