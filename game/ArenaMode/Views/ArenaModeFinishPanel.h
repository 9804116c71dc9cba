#pragma once
// Game::ArenaModeFinishPanel — the view of a ladder fought to its end. From its first frame to its
// destruction it follows ArenaWaveChanged (applied at once when the arena manager exists): its own
// object shows exactly when the arena has no wave left, `hideOnArenaFinished` exactly when it
// has. Author its object active, so that its first frame runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class ArenaModeFinishPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hideOnArenaFinished;

  void OnWave(int waveId);

  static void Describe(engine::Fields<ArenaModeFinishPanel> f);

 protected:
  void Start() override;

 private:
  engine::Subscription _waveChanged;
};

}  // namespace Game
