#pragma once
// Game::PooledEffects — the pooled effect copies (hit particles) one owner has shown and hands
// back to their pools together: all at once (ReturnAll, also what owners call when they are
// destroyed), or kLifetime seconds after a sequence's last step (ReturnAfter: "2 s after the
// last hit"). Forget drops the list without handing anything back, as a new attack does with
// the copies of the one before.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

namespace Game {

class PooledEffects {
 public:
  static constexpr float kLifetime = 2.0f;

  // A pooled copy of the template `effect` at `at` (default rotation, no parent), kept here.
  engine::GameObject* Spawn(engine::GameObject& effect, engine::Vector3 at);
  // Hands every kept copy that still lives back to its pool (nothing when the pool manager is
  // gone) and empties the list.
  void ReturnAll();
  // Appends to `sequence` a wait of kLifetime and then ReturnAll. The sequence must belong to the
  // owner of this list (it dies with it).
  void ReturnAfter(engine::Sequence sequence);
  void Forget() { _copies.clear(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> _copies;
};

}  // namespace Game
