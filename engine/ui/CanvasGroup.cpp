/*
 * Works out an object's inherited opacity and input settings by walking from it up to the root and
 * combining the active, enabled groups met. Alphas multiply and flags are ANDed, so an object
 * without groups gets 1 and true. Nothing is cached, so each query costs a full walk and sees the
 * current values.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(engine::CanvasGroup);

namespace engine {
namespace {

// Calls f(group) for every active, enabled group on `object` and its ancestors.
template <typename F>
void ForEachGroup(const GameObject& object, F&& f) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (g->isActiveAndEnabled()) f(*g);
    }
  }
}

}  // namespace

void CanvasGroup::Describe(Fields<CanvasGroup> f) {
  f.Add("alpha", &CanvasGroup::alpha);
  f.Add("interactable", &CanvasGroup::interactable);
  f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  // Clamping each factor first keeps one group from brightening another: alphas 0.5 and 3 give
  // 0.5, not 1.5.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

}  // namespace engine
