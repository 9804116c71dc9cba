#include "game/Utils/MirovanExtensionMethods.h"

#include <cstdint>

#include "engine/ui/CanvasGroup.h"

namespace Game {

void MirovanExtensionMethods::SetActive(engine::CanvasGroup& group, bool active) {
  group.alpha = active ? 1.0f : 0.0f;
  group.interactable = active;
  group.blocksRaycasts = active;
}

bool MirovanExtensionMethods::Contains(int mask, int layer) {
  // The shift count is masked to 0..31, so any layer (negative ones too) picks one of the 32 bits.
  const auto bits = static_cast<uint32_t>(mask);
  const auto bit = static_cast<uint32_t>(layer) & 31u;
  return ((bits >> bit) & 1u) != 0;
}

}  // namespace Game
