#pragma once
// Game::OpenArenaModeButton — the main-menu screen's way to the arena tab until the menu's tab
// bar exists: a tap on the Button of its own object shows the ArenaModePanel, or hides it when it
// is shown.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class OpenArenaModeButton : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<OpenArenaModeButton>) {}

 protected:
  void Awake() override;

 private:
  void OnClick();
};

}  // namespace Game
