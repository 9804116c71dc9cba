/*
 * Loads the asset files on first use, owns the resulting objects and answers lookups by name or by
 * a caller's predicate. Current() triggers Load(), which makes all assets as named shells, indexes
 * them, reads their fields and finally calls OnLoaded. A file that fails a check in the first pass
 * is skipped without stopping the rest. Lookups hand out plain pointers; ownership stays in
 * assets_.
 */
#include "engine/data/AssetDatabase.h"

#include <fmt/format.h>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ReadContext.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

AssetDatabase& AssetDatabase::Current() {
  AssetDatabase& db = Runtime::Get().Service<AssetDatabase>();
  // loaded_ is already true while Load runs, so a nested call gets the partly filled database
  // instead of starting a second load.
  if (!db.loaded_) db.Load();
  return db;
}

Asset* AssetDatabase::Find(std::string_view name, bool (*accepts)(const Object*)) const {
  Asset* found = nullptr;
  // Assets of different types may share a name, so every match is tried; of accepted ids 12 and 7,
  // 7 wins. Null when none is accepted.
  auto [begin, end] = byName_.equal_range(std::string(name));
  for (auto it = begin; it != end; ++it) {
    // Instance ids grow in creation order, which is file order.
    if (accepts(it->second) && (!found || it->second->instanceId() < found->instanceId())) found = it->second;
  }
  return found;
}

// Results follow assets_, which is sorted by name.
std::vector<Asset*> AssetDatabase::FindAll(bool (*accepts)(const Object*)) const {
  std::vector<Asset*> out;
  for (auto& a : assets_) {
    if (accepts(a.get())) out.push_back(a.get());
  }
  return out;
}

void AssetDatabase::Load() {
  loaded_ = true;  // first, so lookups made while fields are read (through templates) see the shells

  // Pass 1: make every asset, named, so that references between assets resolve in any order.
  struct Pending {
    // Not owning. Sorting and moving the list of owners leaves the assets where they are, so this
    // stays valid for pass 2.
    Asset* asset;
    const TypeInfo* type;
    std::string label;
    Json json;
  };
  std::vector<Pending> pending;
  std::vector<std::unique_ptr<Asset>> made;
  std::unordered_map<std::string, std::string> fileOf;  // type + '/' + name -> file
  for (auto& file : Content::JsonFiles("assets")) {
    std::string label = Content::Label(file);
    Json json;
    if (!ReadJsonFile(file, label, json)) continue;
    ReadContext context(label);
    if (!json.is_object()) {
      context.Error(fmt::format("expected an asset object {{\"type\", \"name\", ...}}, got {}", JsonDescribe(json)));
      continue;
    }
    const Json* type = JsonMember(json, "type");
    const Json* name = JsonMember(json, "name");
    if (!type || !type->is_string()) {
      ReadContext::Scope s(context, "type");
      context.Error("missing \"type\": the asset's registered type name");
      continue;
    }
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      ReadContext::Scope s(context, "name");
      context.Error("missing \"name\": the asset's name");
      continue;
    }
    // This and assetName refer into json, so neither may be used once json is moved into
    // `pending`.
    const std::string& typeName = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || info->category() != TypeCategory::Asset) {
      ReadContext::Scope s(context, "type");
      context.Error(info ? fmt::format("'{}' is not an asset type", typeName)
                         : fmt::format("unknown asset type '{}'", typeName));
      continue;
    }
    const std::string& assetName = name->get_ref<const std::string&>();
    // Only the pair must be unique: the same name under another type is accepted. On a clash the
    // first file read wins, and `clash` points at its label.
    auto [clash, fresh] = fileOf.emplace(typeName + '/' + assetName, label);
    if (!fresh) {
      ReadContext::Scope s(context, "name");
      context.Error(
          fmt::format("duplicate {} name '{}' (also in {}); this file is skipped", typeName, assetName, clash->second));
      continue;
    }
    std::unique_ptr<Object> object = info->MakeObject();
    // The cast is unchecked and relies on the category test above; `made` takes over ownership
    // below.
    auto* asset = static_cast<Asset*>(object.release());
    asset->SetName(assetName);
    made.emplace_back(asset);
    pending.push_back({asset, info, std::move(label), std::move(json)});
  }

  // Sets the order of FindAll and OnLoaded. Being stable, it keeps equal names of different types
  // in file order.
  std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
  assets_ = std::move(made);
  // Indexed before any field is read, so a lookup can return an asset whose own fields are still
  // at their defaults.
  for (auto& a : assets_) byName_.emplace(a->name(), a.get());

  // Pass 2: the fields.
  for (auto& p : pending) {
    ReadContext context(p.label);
    const FieldList& fields = p.type->fields();
    void* self = p.type->Self(p.asset);
    for (auto& [key, value] : p.json.items()) {
      // Already used in pass 1, and not fields of the type.
      if (key == "type" || key == "name") continue;
      fields.ReadMember(self, key, value, context);
    }
    // Runs after all members, so it sees the object with everything the file gave.
    fields.CheckObject(self, context);
  }
  // A loop of its own, because an OnLoaded called inside the loop above could meet assets not yet
  // read.
  for (auto& a : assets_) Guarded("OnLoaded", a.get(), [&] { a->OnLoaded(); });
}

}  // namespace engine
