/*
 * Names the columns of a rank row for the data system and holds no logic. A row gives a single
 * bonus and cost for all levels of a track, while in EvolutionStep each upgrade carries its own
 * pair.
 */
#include "game/EvolutionTree/Config/EvolutionStepCSVParser.h"

namespace Game {

void EvolutionStepCSVParser::Describe(engine::Fields<EvolutionStepCSVParser> f) {
  f.Add("number", &EvolutionStepCSVParser::number);
  f.Add("rank", &EvolutionStepCSVParser::rank);
  f.Add("maxHealthLevels", &EvolutionStepCSVParser::maxHealthLevels);
  f.Add("maxHealthBonus", &EvolutionStepCSVParser::maxHealthBonus);
  f.Add("maxHealthCost", &EvolutionStepCSVParser::maxHealthCost);
  f.Add("damageLevels", &EvolutionStepCSVParser::damageLevels);
  f.Add("damageBonus", &EvolutionStepCSVParser::damageBonus);
  f.Add("damageCost", &EvolutionStepCSVParser::damageCost);
  f.Add("defenceLevels", &EvolutionStepCSVParser::defenceLevels);
  f.Add("defenceBonus", &EvolutionStepCSVParser::defenceBonus);
  f.Add("defenceCost", &EvolutionStepCSVParser::defenceCost);
}

}  // namespace Game
