#pragma once
// Game::EnableUIOnArenaMode — shows the overlay group on its own object (opacity 1, interactable,
// blocking the pointer) exactly when the arena flag differs from `_disable`, and hides it
// otherwise (MirovanExtensionMethods::SetActive). It follows ArenaModeChanged from its creation to
// its destruction and applies the current flag at once when the arena manager exists.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

class EnableUIOnArenaMode : public engine::Behaviour {
 public:
  void OnArenaModeChanged(bool arena);

  static void Describe(engine::Fields<EnableUIOnArenaMode> f);

 protected:
  void Awake() override;

 private:
  bool _disable = false;
  engine::Subscription _arenaModeChanged;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
