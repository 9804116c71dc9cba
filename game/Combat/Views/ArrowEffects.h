#pragma once
// Game::ArrowEffects — on the root of every hero arrow template: the looks of the attack kinds in
// flight, as child objects. The plain attack shows none of them; the chain, area and
// damage-over-time attacks activate theirs right after ClearEffects.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

class ArrowEffects : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ChainEffect;
  engine::Ref<engine::GameObject> AOEEffect;
  engine::Ref<engine::GameObject> DOTEffect;

  // Deactivates the three children (a missing one is skipped).
  void ClearEffects();

  static void Describe(engine::Fields<ArrowEffects> f);
};

}  // namespace Game
