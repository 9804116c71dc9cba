#pragma once
// Game::MenuManager — on the UI root object: finds any panel by its type and hides the top-level
// panels but one.
//
// - GetPanel<T>(): the first component of type T on the UI root or among its descendants,
//   inactive ones included. A missing panel (or a missing menu manager) logs a warning and gives
//   null; callers then do nothing. Callers look panels up each time and never keep them.
// - DisableAllMenus(except): for each direct child of the canvas, in child order, whose BasePanel
//   is not `except` and not alwaysEnabled: SetEnabled(false, false) — also for panels already
//   hidden. Panels deeper in the hierarchy (tabs inside a panel) are not touched. The canvas is
//   the first Canvas on the root or its active children, taken at the manager's first frame
//   (then the manager is Ready); before that the call hides nothing and logs a warning.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/Utils/Singleton.h"

namespace engine {
class Canvas;
}

namespace Game {

class BasePanel;

class MenuManager : public Singleton<MenuManager> {
 public:
  template <typename T>
  static T* GetPanel();

  static void DisableAllMenus(BasePanel* except);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Canvas> _canvas;
};

template <typename T>
T* MenuManager::GetPanel() {
  if (!instance) {
    engine::Log::Warning("MenuManager.GetPanel<{}>: there is no menu manager", engine::DemangledName(typeid(T).name()));
    return nullptr;
  }
  T* panel = instance->gameObject()->template GetComponentInChildren<T>(true);
  if (!panel) {
    engine::Log::Warning("MenuManager.GetPanel<{}>: no such panel under the UI root '{}'",
                         engine::DemangledName(typeid(T).name()), instance->name());
  }
  return panel;
}

}  // namespace Game
