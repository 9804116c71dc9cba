#pragma once
// Game::ObjectPool — the resting copies of one template, as inactive children of the pool's own
// object, handed out oldest first.
//
// - Initizalize(prefab, startSize): sets the template; the queue starts with room for startSize
//   and grows without limit.
// - Spawn(position, rotation, parent): takes the oldest resting copy when there is one and it
//   still exists: sets its world position and rotation, resets its local scale (still under the
//   pool) to the template's, moves it under `parent` keeping its world placement and size, and
//   activates it. Otherwise (none resting, or the oldest was destroyed meanwhile and is dropped) a
//   new copy is made at `position` and `rotation` under `parent`. One queued entry is tried per call.
// - Recycle(instance): deactivates it, moves it under the pool keeping its world placement and
//   queues it. An instance already resting here is left alone (it is never queued twice).
// - Clean(): recycles every direct child of the pool object, in child order, that is itself
//   active; copies handed out under other parents stay where they are.
// - Prewarm(count): makes `count` resting copies at the origin.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

namespace Game {

class ObjectPool : public engine::Behaviour {
 public:
  void Initizalize(engine::GameObject* prefab, int startSize);
  void Prewarm(int count);
  engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent);
  void Recycle(engine::GameObject* instance);
  void Clean();

  // Resting copies, destroyed ones included until they reach the front.
  std::size_t restingCount() const { return _objectsQueue.size() - _head; }

 private:
  void Enqueue(engine::GameObject* instance);

  struct Resting {
    engine::Ref<engine::GameObject> object;
    unsigned long long id;  // kept for the bookkeeping of copies destroyed while resting
  };

  engine::Ref<engine::GameObject> _prefab;
  // First in, first out: entries before _head have been taken.
  std::vector<Resting> _objectsQueue;
  std::size_t _head = 0;
  // Instance ids of the queued copies.
  std::unordered_set<unsigned long long> _resting;
};

}  // namespace Game
