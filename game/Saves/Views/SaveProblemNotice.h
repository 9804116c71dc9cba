#pragma once
// Game::SaveProblemNotice — a small line on screen that tells the player, while it is so, that
// progress is not being kept: the save file could not be used at start-up, or writes to it are
// failing (a full disk, say). Fed by DataManager::ValuesKept, read every frame (a flag).
//
// `_notice` (an object under the notice, usually its text) is shown exactly while values are not
// kept; it hides again once writes succeed. It never takes the pointer.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

class SaveProblemNotice : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<SaveProblemNotice> f);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool shown);

  engine::Ref<engine::GameObject> _notice;
};

}  // namespace Game
