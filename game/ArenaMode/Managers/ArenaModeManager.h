#pragma once
// Game::ArenaModeManager — the global arena flag: whether the running fight belongs to the arena
// rather than the campaign. Campaign behaviour (days, fight rewards, the return to the map) reads
// it through ArenaModeManager::instance when its own event arrives.
//
// - IsArenaMode(): false at start, never saved.
// - SetIsArenaMode(v): stores v and raises ArenaModeChanged(v), also when v is unchanged.
#include "engine/core/Event.h"
#include "game/Utils/Singleton.h"

namespace Game {

class ArenaModeManager : public Singleton<ArenaModeManager> {
 public:
  static inline engine::Event<bool> ArenaModeChanged;

  bool IsArenaMode() const { return _isArenaMode; }
  void SetIsArenaMode(bool value);

 private:
  bool _isArenaMode = false;
};

}  // namespace Game
