/*
 * Registers the currency list asset type and binds its one data key to its member.
 */
#include "game/Currency/Config/CurrencyListConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::CurrencyListConfig);

namespace Game {

void CurrencyListConfig::Describe(engine::Fields<CurrencyListConfig> f) {
  f.Add("currencyList", &CurrencyListConfig::currencyList);
}

}  // namespace Game
