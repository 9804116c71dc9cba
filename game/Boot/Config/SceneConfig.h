#pragma once
// Game::SceneConfig — names a scene of the build in configuration: {"sceneName": "Core"}.
#include <string>
#include <utility>

#include "engine/data/Fields.h"

namespace Game {

struct SceneConfig {
  std::string sceneName;

  SceneConfig() = default;
  explicit SceneConfig(std::string name) : sceneName(std::move(name)) {}

  static void Describe(engine::Fields<SceneConfig> f) { f.Add("sceneName", &SceneConfig::sceneName); }
};

}  // namespace Game
