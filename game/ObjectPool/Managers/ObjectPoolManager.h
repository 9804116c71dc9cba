#pragma once
// Game::ObjectPoolManager — pooled creation and return of scene objects by template: one
// ObjectPool per template, made on first use, and the pool of every copy it has handed out.
//
// - Spawn(toSpawn, position, rotation, parent): an active copy of the template `toSpawn` at world
//   `position` and `rotation`, under `parent` (under the template's pool object when null): a
//   resting copy when the pool has one, else a new copy (ObjectPool::Spawn).
// - Despawn(toDestroy): returns a copy it handed out to its pool (deactivated, under the pool
//   object, queued); a copy already resting there is left alone; any other object is destroyed.
// - DespawnAll(copies): Despawn of every live object of the list, which is emptied.
// - Clean(): every pool sends back its active direct children (called before a level scene is
//   unloaded); copies handed out under another parent stay with it.
// - Prewarm(toPrewarm, count): `count` resting copies made in advance.
//
// The first Spawn of a template makes its pool: a copy of `_poolPrefab` under the manager's object,
// renamed "<its name>_<template name>", initialised with room for 50 copies. Pools live as long
// as the manager's object. Templates and handed-out copies are remembered by instance id, which is
// never reused, so an object made later can never pass for a pooled one.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace engine {
class Transform;
}

namespace Game {

class ObjectPool;

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  static constexpr int kPoolStartSize = 50;

  engine::GameObject* Spawn(engine::GameObject& toSpawn, engine::Vector3 position,
                            engine::Quaternion rotation = engine::Quaternion::identity(),
                            engine::Transform* parent = nullptr);
  void Despawn(engine::GameObject& toDestroy);
  void DespawnAll(std::vector<engine::Ref<engine::GameObject>>& copies);
  void Clean();
  void Prewarm(engine::GameObject& toPrewarm, int count);

  ObjectPool& GetOrCreatePool(engine::GameObject& toPool);
  ObjectPool& GenerateNewPool(engine::GameObject& toPool);

  static void Describe(engine::Fields<ObjectPoolManager> f);

 protected:
  void OnAwake() override;

 private:
  engine::Ref<ObjectPool> _poolPrefab;
  // By the template's instance id, in the order the pools were made (ids grow with creation).
  std::map<unsigned long long, engine::Ref<ObjectPool>> _prefabToPool;
  // By the handed-out copy's instance id; entries stay after a copy is destroyed.
  std::map<unsigned long long, engine::Ref<ObjectPool>> _instanceToPool;
};

}  // namespace Game
