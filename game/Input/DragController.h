#pragma once
// Game::DragController — turns pointer drags over its UI element into steps in inches.
//
// At creation `_dpi` is the screen's density (at least 92). Each drag event of its element
// sets `_currentDrag` to the pointer's movement since the previous event divided by `_dpi`,
// raises `Dragged` with it and logs "Drag detected!(x, y)" with two decimals. Nothing in the
// game listens; scenes may carry it.
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "game/Utils/Singleton.h"

namespace Game {

class DragController : public Singleton<DragController>, public engine::DragHandler {
 public:
  engine::Event<engine::Vector2> Dragged;

  engine::Vector2 GetCurrentDrag() const { return _currentDrag; }
  void OnDrag(const engine::PointerEvent& event) override;

  static void Describe(engine::Fields<DragController> f) { Singleton<DragController>::Describe(f); }

 protected:
  void OnAwake() override;

 private:
  float _dpi = 92;
  engine::Vector2 _currentDrag;
};

}  // namespace Game
