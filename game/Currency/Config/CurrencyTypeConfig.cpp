/*
 * Registers the currency asset type and binds the icon and display name keys to their members.
 */
#include "game/Currency/Config/CurrencyTypeConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::CurrencyTypeConfig);

namespace Game {

void CurrencyTypeConfig::Describe(engine::Fields<CurrencyTypeConfig> f) {
  f.Add("icon", &CurrencyTypeConfig::icon);
  f.Add("visibleName", &CurrencyTypeConfig::visibleName);
}

}  // namespace Game
