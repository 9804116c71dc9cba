/*
 * Binds the gem settings to content, with the draw entries, link look and refill timings as nested
 * structs that each describe their own fields.
 */
#include "game/Gems/Config/GemsConfig.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenFields.h"
#include "game/Gems/Config/GemTypeConfig.h"

ENGINE_REGISTER(Game::GemsConfig);

namespace Game {

void RandomGem::Describe(engine::Fields<RandomGem> f) {
  // Weights are relative and need not add up to 1: weights 1, 1 and 2 give chances of 1/4, 1/4 and
  // 1/2.
  f.Add("weight", &RandomGem::weight);
  f.Add("gemConfig", &RandomGem::gemConfig);
}

void GemInput::Describe(engine::Fields<GemInput> f) {
  f.Add("pickedScale", &GemInput::pickedScale);
  f.Add("pickUpAnimationTime", &GemInput::pickUpAnimationTime);
  f.Add("pickUpEase", &GemInput::pickUpEase);
  f.Add("pickDownAnimationTime", &GemInput::pickDownAnimationTime);
  f.Add("pickDownEase", &GemInput::pickDownEase);
}

void GemRefill::Describe(engine::Fields<GemRefill> f) {
  // The two times also pace the turn, because GemsSpawner::UpdateGems waits for one after the
  // other: 0.25 and 0.3 give about 0.55 seconds.
  f.Add("gemFallDownTime", &GemRefill::gemFallDownTime);
  f.Add("gemSpawnFallDownTime", &GemRefill::gemSpawnFallDownTime);
  f.Add("gemFallEase", &GemRefill::gemFallEase);
  f.Add("gemSpawnUpOffset", &GemRefill::gemSpawnUpOffset);
}

void GemsConfig::Describe(engine::Fields<GemsConfig> f) {
  f.Add("gems", &GemsConfig::gems);
  f.Add("input", &GemsConfig::input);
  f.Add("refill", &GemsConfig::refill);
  f.Add("flyingGemPrefab", &GemsConfig::flyingGemPrefab);
}

}  // namespace Game
