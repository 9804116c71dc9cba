#pragma once
// Game::CurrencyListConfig — every currency the game keeps balances of.
//
//   {"type": "CurrencyListConfig", "name": "CurrencyListConfig", "currencyList": ["Coins", ...]}
//
// Element 0 is the default currency: every operation "of the default currency" uses it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"

namespace Game {

class CurrencyListConfig : public engine::Asset {
 public:
  std::vector<engine::Ref<CurrencyTypeConfig>> currencyList;

  static void Describe(engine::Fields<CurrencyListConfig> f);
};

}  // namespace Game
