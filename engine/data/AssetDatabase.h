#pragma once
// engine::AssetDatabase — the config assets of the content root, one database per runtime (a
// runtime service), loaded on first use; engine::Assets — the static lookups game code uses.
//
// Files: <root>/assets/**/*.json, each one asset: {"type": "TurnConfig", "name": "TurnConfig",
// ...fields}. "type" is a registered asset type (TypeRegistry.h), "name" the asset's name (never
// taken from the path). Fields are read as described by the type; fields left out keep the
// member initialisers. Two assets of one type with the same name are an error (the later file is
// skipped). Every error names the file and JSON path; loading carries on with the rest.
//
//   auto* turns = engine::Assets::Get<TurnConfig>("TurnConfig");   // null and an error if missing
//   for (CurrencyConfig* c : engine::Assets::All<CurrencyConfig>()) ...   // in name order
//
// Lookups accept base types: Get<GemEffectConfig>("Poison") finds a PoisonEffectConfig.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Asset.h"

namespace engine {

class AssetDatabase {
 public:
  // The current runtime's database, loaded on first use.
  static AssetDatabase& Current();

  // The first asset (in file order) called `name` that `accepts` takes; null if none.
  Asset* Find(std::string_view name, bool (*accepts)(const Object*)) const;
  // Every asset that `accepts` takes, in name order.
  std::vector<Asset*> FindAll(bool (*accepts)(const Object*)) const;

  const std::vector<std::unique_ptr<Asset>>& assets() const { return assets_; }

 private:
  void Load();

  bool loaded_ = false;
  std::vector<std::unique_ptr<Asset>> assets_;  // in name order
  std::unordered_multimap<std::string, Asset*> byName_;
};

class Assets {
 public:
  template <typename T>
  static T* Get(std::string_view name) {
    Asset* a = AssetDatabase::Current().Find(name, &Is<T>);
    if (!a) Log::Error("no asset '{}' of type {}", name, DemangledName(typeid(T).name()));
    return static_cast<T*>(a);
  }

  template <typename T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (Asset* a : AssetDatabase::Current().FindAll(&Is<T>)) out.push_back(static_cast<T*>(a));
    return out;
  }

 private:
  template <typename T>
  static bool Is(const Object* a) {
    return dynamic_cast<const T*>(a) != nullptr;
  }
};

}  // namespace engine
