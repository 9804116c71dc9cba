#pragma once
// engine::CanvasGroup — opacity and input settings for a UI object and everything below it.
//
// Inheritance (only groups that are active and enabled count, on the object itself and its
// ancestors up to the root):
// - effective alpha: the product of the groups' `alpha` values; graphics draw with their own
//   colour's alpha times it. An effective alpha of 0 draws nothing but still takes input.
// - interactable: false on any group makes the buttons, toggles and input fields below it
//   ignore the pointer and draw with their disabled tint.
// - blocksRaycasts: false on any group makes the graphics below it invisible to pointer ray
//   casts: they neither receive presses nor stop presses from reaching what lies under them.
//   A blocking group at alpha 0 still blocks: an invisible full-screen group shields the UI
//   and the board behind it (EventSystem::IsPointerOverUI is true over it).
#include "engine/core/Component.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The inherited values for `object` (see above).
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  static void Describe(Fields<CanvasGroup> f);
};

}  // namespace engine
