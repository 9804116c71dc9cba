#pragma once
// Game::CombatPerksTooltip — the tooltip of the fight's perk row: its `description` label. A plain
// holder; CombatPerksView fills, places and scales it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Text;
}

namespace Game {

class CombatPerksTooltip : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> description;

  static void Describe(engine::Fields<CombatPerksTooltip> f);
};

}  // namespace Game
