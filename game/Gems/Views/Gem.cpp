/*
 * Draws a gem's link look and returns it to neutral whenever the object is enabled. OnEnable
 * clears the marker and line through SetConnection, then resets the view, so a reused gem brings
 * no link look along.
 */
#include "game/Gems/Views/Gem.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Gems/Config/GemTypeConfig.h"

ENGINE_REGISTER(Game::Gem);

namespace Game {

void Gem::Describe(engine::Fields<Gem> f) {
  f.Add("gemType", &Gem::gemType);
  f.Add("view", &Gem::view);
  f.Add("connectionCicle", &Gem::connectionCicle);
  f.Add("connectionLine", &Gem::connectionLine);
}

void Gem::SetConnection(bool active, Gem* previousGem) {
  connectionCicle->SetActive(active);
  if (active && previousGem) {
    const engine::Vector3 towardViewer{0, 0, 1};
    connectionLine->SetPositions(
        {previousGem->transform()->position() - towardViewer, transform()->position() - towardViewer});
  } else {
    connectionLine->SetPositionCount(0);
  }
}

void Gem::OnEnable() {
  SetConnection(false, nullptr);
  // The tweens go first: one still running could write its own scale over the 1 set next.
  engine::Tween::KillAll(view.get(), false);
  view->SetLocalScale(engine::Vector3::one());
}

}  // namespace Game
