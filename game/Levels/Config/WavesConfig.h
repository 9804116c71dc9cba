#pragma once
// Game::WavesConfig — authored lists of enemy waves (each wave: enemy templates in lane order).
// Authoring data: no game code reads it.
//
//   {"type": "WavesConfig", "name": "Waves", "waves": [{"enemies": [{"template": "Slime"}]}]}
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

struct Wave {
  std::vector<engine::Ref<engine::GameObject>> enemies;

  static void Describe(engine::Fields<Wave> f) { f.Add("enemies", &Wave::enemies); }
};

class WavesConfig : public engine::Asset {
 public:
  std::vector<Wave> waves;

  static void Describe(engine::Fields<WavesConfig> f);
};

}  // namespace Game
