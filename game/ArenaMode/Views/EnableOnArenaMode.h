#pragma once
// Game::EnableOnArenaMode — shows its own object exactly when the arena flag differs from
// `_disable` (false: only in the arena; true: only outside it). It follows ArenaModeChanged from
// its creation to its destruction and applies the current flag at once when the arena manager
// exists. Author its object active, so that its creation step runs.
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class EnableOnArenaMode : public engine::Behaviour {
 public:
  void OnArenaModeChanged(bool arena);

  static void Describe(engine::Fields<EnableOnArenaMode> f);

 protected:
  void Awake() override;

 private:
  bool _disable = false;
  engine::Subscription _arenaModeChanged;
};

}  // namespace Game
