#pragma once
// Game::GemsConfig — the gem settings shared by the spawner, the link input and the scoring:
// the weighted gem types the spawner draws from, the look of a linked gem, the refill timings and
// the image that flies from a scored gem to the hero.
//
//   {"type": "GemsConfig", "name": "GemsConfig",
//    "gems": [{"weight": 1, "gemConfig": "GemAttack"}, ...],
//    "input": {"pickedScale": 1.2, "pickUpAnimationTime": 0.12, "pickUpEase": "OutBack", ...},
//    "refill": {"gemFallDownTime": 0.25, "gemSpawnFallDownTime": 0.3, "gemFallEase": "InQuad",
//               "gemSpawnUpOffset": 6},
//    "flyingGemPrefab": {"template": "FlyingGem"}}
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
}

namespace Game {

class GemTypeConfig;

// One entry of GemsConfig::gems: a type and its relative chance in a draw.
struct RandomGem {
  float weight = 1;
  engine::Ref<GemTypeConfig> gemConfig;

  static void Describe(engine::Fields<RandomGem> f);
};

// The look of a linked gem: its view grows to `pickedScale` when it joins the link and shrinks
// back to 1 when it leaves it.
struct GemInput {
  float pickedScale = 1.2f;
  float pickUpAnimationTime = 0.1f;  // seconds
  engine::Ease pickUpEase = engine::kDefaultEase;
  float pickDownAnimationTime = 0.1f;  // seconds
  engine::Ease pickDownEase = engine::kDefaultEase;

  static void Describe(engine::Fields<GemInput> f);
};

// The falls of the refill step.
struct GemRefill {
  float gemFallDownTime = 0.2f;                     // seconds: a gem's fall into emptied cells, and the wait after it
  float gemSpawnFallDownTime = 0.3f;                // seconds: a new gem's fall into its cell, and the wait after it
  engine::Ease gemFallEase = engine::kDefaultEase;  // both falls
  float gemSpawnUpOffset = 5;                       // world units above its cell at which a new gem appears

  static void Describe(engine::Fields<GemRefill> f);
};

class GemsConfig : public engine::Asset {
 public:
  std::vector<RandomGem> gems;
  GemInput input;
  GemRefill refill;
  engine::Ref<engine::Image> flyingGemPrefab;

  static void Describe(engine::Fields<GemsConfig> f);
};

}  // namespace Game
