/*
 * Keeps deactivated copies in a vector used as a queue: Spawn takes from _head, and Recycle and
 * Prewarm add at the end through Enqueue. _resting mirrors the queued ids so that a second Recycle
 * is caught without a search. Initizalize must come first, since the other methods copy the
 * template it sets.
 */
#include "game/ObjectPool/Managers/ObjectPool.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ObjectPool);

namespace Game {

void ObjectPool::Initizalize(engine::GameObject* prefab, int startSize) {
  _prefab = prefab;
  _objectsQueue.clear();
  // A negative size would turn into a huge unsigned one, so it counts as 0.
  _objectsQueue.reserve(startSize > 0 ? static_cast<std::size_t>(startSize) : 0);
  _head = 0;
  _resting.clear();
}

void ObjectPool::Prewarm(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::Instantiate(*_prefab, engine::Vector3{}, engine::Quaternion{}, transform());
    copy->SetActive(false);
    Enqueue(copy);
  }
}

engine::GameObject* ObjectPool::Spawn(engine::Vector3 position, engine::Quaternion rotation,
                                      engine::Transform* parent) {
  if (_head < _objectsQueue.size()) {
    // Copied out, because the clear below destroys the queue's own entry.
    Resting entry = _objectsQueue[_head++];
    // Uses the stored id, as a copy destroyed while resting can no longer be asked for it.
    _resting.erase(entry.id);
    if (_head == _objectsQueue.size()) {
      _objectsQueue.clear();
      _head = 0;
    }
    if (engine::GameObject* taken = entry.object.get()) {
      engine::Transform* t = taken->transform();
      t->SetPosition(position);
      t->SetRotation(rotation);
      t->SetLocalScale(_prefab->transform()->localScale());
      t->SetParent(parent, true);
      // Activated last, so code that runs on enabling sees the final placement and parent.
      taken->SetActive(true);
      return taken;
    }
  }
  return engine::Instantiate(*_prefab, position, rotation, parent);
}

void ObjectPool::Recycle(engine::GameObject* instance) {
  if (_resting.count(instance->instanceId())) return;
  instance->SetActive(false);
  instance->transform()->SetParent(transform(), true);
  Enqueue(instance);
}

void ObjectPool::Clean() {
  std::vector<engine::Ref<engine::GameObject>> children;
  engine::Transform* self = transform();
  // Gathered beforehand, because Recycle reparents the children while they are being walked.
  for (int i = 0; i < self->childCount(); ++i) children.emplace_back(self->GetChild(i)->gameObject());
  for (auto& child : children) {
    if (child && child->activeSelf()) Recycle(child.get());
  }
}

void ObjectPool::Enqueue(engine::GameObject* instance) {
  // Taken entries are dropped once they make up half the storage, so it stays bounded.
  if (_head > 0 && _head * 2 >= _objectsQueue.size()) {
    // With 10 entries, 4 taken leave the storage alone (8 < 10), while 5 taken are erased and 5
    // remain.
    _objectsQueue.erase(_objectsQueue.begin(), _objectsQueue.begin() + static_cast<std::ptrdiff_t>(_head));
    _head = 0;
  }
  _objectsQueue.push_back({instance, instance->instanceId()});
  _resting.insert(instance->instanceId());
}

}  // namespace Game
