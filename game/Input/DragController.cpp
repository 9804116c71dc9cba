/*
 * Converts pointer movement from pixels to inches and passes it on as an event.
 */
#include "game/Input/DragController.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Input/ScreenDpi.h"

ENGINE_REGISTER(Game::DragController);

namespace Game {

void DragController::OnAwake() {
  _dpi = ReaderDpi();
  SetStatus(Status::Ready);
}

void DragController::OnDrag(const engine::PointerEvent& event) {
  // At a density of 200, a move of 50 pixels gives 0.25.
  _currentDrag = event.delta / _dpi;
  Dragged.Raise(_currentDrag);
  engine::Log::Info("Drag detected!({:.2f}, {:.2f})", _currentDrag.x, _currentDrag.y);
}

}  // namespace Game
