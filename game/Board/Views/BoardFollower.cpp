/*
 * Reads the board's centre once per board-ready or enabling and writes the cached value to the
 * followed axes in LateUpdate.
 */
#include "game/Board/Views/BoardFollower.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Board/Managers/BoardManager.h"

ENGINE_REGISTER(Game::BoardFollower);

namespace Game {

void BoardFollower::Describe(engine::Fields<BoardFollower> f) {
  f.Add("_targetOffset", &BoardFollower::_targetOffset);
  f.Add("followX", &BoardFollower::followX);
  f.Add("followY", &BoardFollower::followY);
}

void BoardFollower::Awake() { ListenWhileEnabled(BoardManager::BoardReady, &BoardFollower::OnBoardReady); }

void BoardFollower::OnEnable() {
  // BoardReady is raised once, so a follower enabled after it would otherwise keep its old centre.
  if (BoardManager::instance) OnBoardReady();
}

void BoardFollower::OnBoardReady() { _boardCenter = BoardManager::instance->GetCenterOfTheBoard(); }

void BoardFollower::LateUpdate() {
  // Starting from the current position leaves z and an unfollowed axis to whatever else moves the
  // object.
  engine::Vector3 at = transform()->position();
  if (followX) at.x = _boardCenter.x + _targetOffset.x;
  if (followY) at.y = _boardCenter.y + _targetOffset.y;
  transform()->SetPosition(at);
}

}  // namespace Game
