#pragma once
// Game::ConfigEditList — the config assets the in-game editor shows, in order.
//
//   {"type": "ConfigEditList", "name": "ConfigEditList", "configs": ["TestConfig", "TurnConfig"]}
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class ConfigEditList : public engine::Asset {
 public:
  std::vector<engine::Ref<engine::Asset>> configs;

  static void Describe(engine::Fields<ConfigEditList> f) { f.Add("configs", &ConfigEditList::configs); }
};

}  // namespace Game
