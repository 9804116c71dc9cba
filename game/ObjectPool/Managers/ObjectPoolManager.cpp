/*
 * Routes spawning and despawning to one pool per template. _prefabToPool finds the pool for a
 * template, and _instanceToPool leads a copy back to the pool it came from. Spawn fills the second
 * map, so a prewarmed copy is entered there only when it is first handed out.
 */
#include "game/ObjectPool/Managers/ObjectPoolManager.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "game/ObjectPool/Managers/ObjectPool.h"

ENGINE_REGISTER(Game::ObjectPoolManager);

namespace Game {

void ObjectPoolManager::Describe(engine::Fields<ObjectPoolManager> f) {
  Singleton::Describe(f);
  f.Add("_poolPrefab", &ObjectPoolManager::_poolPrefab);
}

void ObjectPoolManager::OnAwake() {
  _prefabToPool.clear();
  _instanceToPool.clear();
  SetStatus(Status::Ready);
}

engine::GameObject* ObjectPoolManager::Spawn(engine::GameObject& toSpawn, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::Transform* parent) {
  ObjectPool& pool = GetOrCreatePool(toSpawn);
  if (!parent) parent = pool.transform();
  engine::GameObject* spawned = pool.Spawn(position, rotation, parent);
  // A reused copy already has its entry, which try_emplace leaves as it is.
  _instanceToPool.try_emplace(spawned->instanceId(), &pool);
  return spawned;
}

void ObjectPoolManager::Despawn(engine::GameObject& toDestroy) {
  auto it = _instanceToPool.find(toDestroy.instanceId());
  if (it == _instanceToPool.end()) {
    // Not handed out by Spawn, so there is no pool to return it to.
    engine::Object::Destroy(toDestroy);
    return;
  }
  it->second->Recycle(&toDestroy);
}

void ObjectPoolManager::DespawnAll(std::vector<engine::Ref<engine::GameObject>>& copies) {
  std::vector<engine::Ref<engine::GameObject>> taken;
  // The caller's list is empty before the first Despawn, so code set off by a deactivation can
  // change that list without disturbing this loop.
  taken.swap(copies);
  for (const engine::Ref<engine::GameObject>& copy : taken) {
    if (copy) Despawn(*copy);
  }
}

void ObjectPoolManager::Clean() {
  for (auto& [id, pool] : _prefabToPool) pool->Clean();
}

void ObjectPoolManager::Prewarm(engine::GameObject& toPrewarm, int count) { GetOrCreatePool(toPrewarm).Prewarm(count); }

ObjectPool& ObjectPoolManager::GetOrCreatePool(engine::GameObject& toPool) {
  auto it = _prefabToPool.find(toPool.instanceId());
  // Later requests for the same template end here; only the first one builds a pool.
  if (it != _prefabToPool.end()) return *it->second;
  return GenerateNewPool(toPool);
}

ObjectPool& ObjectPoolManager::GenerateNewPool(engine::GameObject& toPool) {
  ObjectPool* pool = engine::Instantiate(*_poolPrefab, transform());
  pool->gameObject()->SetName(pool->gameObject()->name() + "_" + toPool.name());
  pool->Initizalize(&toPool, kPoolStartSize);
  // Keyed by the template's id, not the pool's, to match the lookup in GetOrCreatePool.
  _prefabToPool[toPool.instanceId()] = pool;
  return *pool;
}

}  // namespace Game
