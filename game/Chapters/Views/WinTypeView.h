#pragma once
// Game::WinTypeView — a flash of the day log or of a passive entry: the scene object shown for one
// WinType.
//
//   {"winType": "bigwin", "view": {"object": "bigWinFlash"}}
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/WinType.h"

namespace Game {

struct WinTypeView {
  WinType winType = WinType::none;
  engine::Ref<engine::GameObject> view;

  static void Describe(engine::Fields<WinTypeView> f) {
    f.Add("winType", &WinTypeView::winType);
    f.Add("view", &WinTypeView::view);
  }
};

}  // namespace Game
