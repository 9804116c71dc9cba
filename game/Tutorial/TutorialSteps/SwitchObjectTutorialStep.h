#pragma once
// Game::SwitchObjectTutorialStep — when activated, activates `_target` (with `_enableTarget`) or
// deactivates it, then asks for the next step at once.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Tutorial/TutorialStep.h"

namespace Game {

class SwitchObjectTutorialStep : public TutorialStep {
 public:
  static void Describe(engine::Fields<SwitchObjectTutorialStep> f);

 protected:
  void OnEnable() override;

 private:
  bool _enableTarget = true;
  engine::Ref<engine::GameObject> _target;
};

}  // namespace Game
