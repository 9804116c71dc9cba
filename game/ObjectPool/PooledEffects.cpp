/*
 * Records each copy an owner takes from ObjectPoolManager, so that one call can return them
 * together.
 */
#include "game/ObjectPool/PooledEffects.h"

#include "game/ObjectPool/Managers/ObjectPoolManager.h"

namespace Game {

engine::GameObject* PooledEffects::Spawn(engine::GameObject& effect, engine::Vector3 at) {
  engine::GameObject* copy = ObjectPoolManager::instance->Spawn(effect, at);
  if (copy) _copies.emplace_back(copy);
  return copy;
}

void PooledEffects::ReturnAll() {
  if (ObjectPoolManager::instance) ObjectPoolManager::instance->DespawnAll(_copies);
}

void PooledEffects::ReturnAfter(engine::Sequence sequence) {
  // The list is read when the wait ends, so copies added meanwhile go back too.
  sequence.AppendInterval(kLifetime).AppendCallback([this] { ReturnAll(); });
}

}  // namespace Game
