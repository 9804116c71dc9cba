#pragma once
// Game::Location — marks a choice location's template: how close, along x, the hero stops in
// front of it (LocationsView).
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class Location : public engine::Behaviour {
 public:
  float playerStopDistance = 2;

  static void Describe(engine::Fields<Location> f);
};

}  // namespace Game
