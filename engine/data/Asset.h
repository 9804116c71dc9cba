#pragma once
// engine::Asset — base of config assets: named data objects loaded from content/assets/ and owned
// by the asset database (AssetDatabase.h) for the life of the runtime. Game code holds Ref<T> or
// plain pointers to them.
//
//   class TurnConfig : public engine::Asset {
//    public:
//     int movesPerTurn = 3;
//     static void Describe(engine::Fields<TurnConfig> f) { f.Add("movesPerTurn", &TurnConfig::movesPerTurn); }
//   };
//   ENGINE_REGISTER(Game::TurnConfig);   // in TurnConfig.cpp
//
// The name is the one written in the asset's file ("name"), stable data that preference keys may
// use. Destroy on an asset logs an error and does nothing.
#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  // Called once the database has read every asset's fields (references between assets are set),
  // in the database's name order, inside the callback boundary: the place for work that must
  // happen when an asset loads, such as reading persisted settings over the authored defaults.
  virtual void OnLoaded() {}

 protected:
  Asset() = default;
  void RequestDestroy() override;
};

}  // namespace engine
