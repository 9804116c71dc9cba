#pragma once
// Game::CombatPerkButton — one icon of the fight's perk row: its `button` and its `icon` image.
// A plain holder; CombatPerksView fills and wires it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Game {

class CombatPerkButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> icon;

  static void Describe(engine::Fields<CombatPerkButton> f);
};

}  // namespace Game
