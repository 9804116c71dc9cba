#pragma once
// Game::BossFightAnnouncement — the banner announcing a boss fight: shown for `showTime` seconds
// (unscaled) when a fight starts on a fixed day of the chapter whose list is a fight list.
//
// When enabled it hides `view` and joins GameModeManager::GameModeChanged (left when disabled).
// On each mode change outside the arena (a missing arena manager reads as off): the pending hide
// of an earlier banner is dropped and `view` hidden; entering Combat on a fixed day
// (ChapterManager::chapterDay, `random` false) whose predefinedDay is a CombatEventsConfig shows
// `view` and hides it again `showTime` seconds later. Random days never show it, whatever their
// lists hold. It sits outside the adventure panel, which hides as the fight starts.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/GameMode/GameMode.h"

namespace Game {

class BossFightAnnouncement : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> view;
  float showTime = 2;

  void OnGameModeChanged(GameMode current);

  static void Describe(engine::Fields<BossFightAnnouncement> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Tween _hide;
};

}  // namespace Game
