#pragma once
// DEVELOPMENT PATH — Game::DevBoardLoader plays a level's board in the window before the real way
// into a fight exists (the map's start-combat button and the level manager). It goes when that
// path lands, together with the DevBoard scenes that carry it.
//
// In its creation step it starts a routine that loads `coreScene` additively and makes it the
// active scene (as the boot loader does), then loads `levelScene` additively, and then enters
// GameState::Gameplay and GameMode::Combat — the fight starts after the turn queue's walk-in time.
// A scene that cannot be loaded is logged by the scene manager; the routine goes on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/Boot/Config/SceneConfig.h"

namespace Game {

class DevBoardLoader : public engine::Behaviour {
 public:
  SceneConfig coreScene{"Core"};
  SceneConfig levelScene{"Level1"};

  static void Describe(engine::Fields<DevBoardLoader> f);

 protected:
  void Awake() override;

 private:
  engine::Routine Load();
};

}  // namespace Game
