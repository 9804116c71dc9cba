/*
 * Binds each haptic preset to the key under which asset data names it.
 */
#include "game/Haptics/Config/HapticsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::HapticsConfig);

namespace Game {

void HapticsConfig::Describe(engine::Fields<HapticsConfig> f) {
  // These strings are the keys used in the data, like levelFailHaptic in the header's sample, so a
  // key and the data have to be renamed together.
  f.Add("levelFailHaptic", &HapticsConfig::levelFailHaptic);
  f.Add("levelCompleteHaptic", &HapticsConfig::levelCompleteHaptic);
  f.Add("buttonClickHaptic", &HapticsConfig::buttonClickHaptic);
  f.Add("gemPickUpHaptic", &HapticsConfig::gemPickUpHaptic);
  f.Add("gemPutDownHaptic", &HapticsConfig::gemPutDownHaptic);
  f.Add("damagedHaptic", &HapticsConfig::damagedHaptic);
  f.Add("coinsCollectedHaptic", &HapticsConfig::coinsCollectedHaptic);
  f.Add("expCollectedHaptic", &HapticsConfig::expCollectedHaptic);
  f.Add("heroUpgradeHaptic", &HapticsConfig::heroUpgradeHaptic);
}

}  // namespace Game
