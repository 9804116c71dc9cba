#pragma once
// Game::CurrencyTypeConfig — one currency of the game (the coins, ...).
//
//   {"type": "CurrencyTypeConfig", "name": "Coins", "icon": "CoinIcon", "visibleName": "Coins"}
//
// The asset's name keys its stored balances ("currencyAmount_Coins", "runCurrency_Coins"), so it
// is saved data: never rename a shipped currency. `icon` and `visibleName` are for the screens
// that show the currency; no logic reads them.
#include <string>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace Game {

class CurrencyTypeConfig : public engine::Asset {
 public:
  engine::Ref<engine::Sprite> icon;
  std::string visibleName;

  static void Describe(engine::Fields<CurrencyTypeConfig> f);
};

}  // namespace Game
