#pragma once
// DEVELOPMENT PATH — Game::DevBoardLoader plays a fight in the window before the real way into one
// exists (the chapter map's start-combat button). It goes when that path lands, together with the
// DevBoard scenes that carry it.
//
// In its creation step it starts a routine that loads `coreScene` additively and makes it the
// active scene (as the boot loader does). Then:
// - with a `campaignScene`: loads it (its LevelManager loads the saved level), waits for the level,
//   enters GameState::Gameplay, finishes days until the day's event is a fight, and enters
//   GameMode::Combat: the day's wave walks in and the fight plays to its end;
// - without one: loads `levelScene` additively and enters Gameplay and Combat on its board alone.
// A scene that cannot be loaded is logged by the scene manager; the routine goes on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/Boot/Config/SceneConfig.h"

namespace Game {

class DevBoardLoader : public engine::Behaviour {
 public:
  SceneConfig coreScene{"Core"};
  SceneConfig campaignScene{""};
  SceneConfig levelScene{"Level1"};

  static void Describe(engine::Fields<DevBoardLoader> f);

 protected:
  void Awake() override;

 private:
  engine::Routine Load();
  engine::Routine LoadCampaignFight();
};

}  // namespace Game
