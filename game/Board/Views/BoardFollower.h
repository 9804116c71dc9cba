#pragma once
// Game::BoardFollower — keeps its object centred on the board on the axes it follows.
//
// - Enabled: joins BoardManager::BoardReady; when a live board manager exists already, does the
//   board-ready work at once. Disabled: leaves the event.
// - Board ready: `_boardCenter` = BoardManager::instance->GetCenterOfTheBoard().
// - After every frame's updates (LateUpdate) the world position becomes
//   (followX ? center.x + offset.x : own x, followY ? center.y + offset.y : own y, own z).
//   Before the first board-ready the centre is zero, so a followed axis sits at the offset alone.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"

namespace Game {

class BoardFollower : public engine::Behaviour {
 public:
  bool followX = false;
  bool followY = false;

  static void Describe(engine::Fields<BoardFollower> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void OnBoardReady();

  engine::Vector3 _targetOffset;
  engine::Vector3 _boardCenter;
};

}  // namespace Game
