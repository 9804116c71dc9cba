/*
 * Names the price and bonus of an upgrade for the data system.
 */
#include "game/EvolutionTree/Config/EvolutionUpgrade.h"

namespace Game {

void EvolutionUpgrade::Describe(engine::Fields<EvolutionUpgrade> f) {
  f.Add("price", &EvolutionUpgrade::price);
  f.Add("bonus", &EvolutionUpgrade::bonus);
}

}  // namespace Game
