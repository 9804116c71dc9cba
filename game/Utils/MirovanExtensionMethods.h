#pragma once
// Game::MirovanExtensionMethods — small helpers used across the game.
//
// SetActive(group, active) shows or hides a UI overlay group without touching its object's active
// flag: opacity 1 or 0, and both `interactable` and `blocksRaycasts` set to `active`. A hidden
// group is invisible and lets the pointer through; a shown one takes it.
//
// Contains(mask, layer) tells whether the bit of `layer`, taken modulo 32, is set in a 32-bit
// layer mask (Contains(8, 3) is true, Contains(7, 3) false; layer 35 tests bit 3).
namespace engine {
class CanvasGroup;
}

namespace Game {

class MirovanExtensionMethods {
 public:
  static void SetActive(engine::CanvasGroup& group, bool active);
  static bool Contains(int mask, int layer);
};

}  // namespace Game
