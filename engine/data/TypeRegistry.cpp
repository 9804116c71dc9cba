/*
 * Keeps one process-wide table of registered types, indexed by unqualified name and by C++ type.
 * Register fills a TypeInfo and passes it to Add, which either takes ownership and indexes it
 * twice or turns it down; both Find overloads then only read.
 */
#include "engine/data/TypeRegistry.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string, const TypeInfo*> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// A function-local static is made on first call, so registrations that run during static
// initialisation find it ready whichever .cpp comes first.
Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

std::unique_ptr<Object> TypeInfo::MakeObject() const {
  return std::unique_ptr<Object>(makeObject_ ? makeObject_() : nullptr);
}

std::unique_ptr<Record> TypeInfo::MakeRecord() const {
  return std::unique_ptr<Record>(makeRecord_ ? makeRecord_() : nullptr);
}

bool TypeRegistry::Add(TypeInfo info, std::string_view spelled) {
  Registry& r = Types();
  info.qualifiedName_ = std::string(spelled);
  info.name_ = UnqualifiedTypeName(spelled);
  // The key is the unqualified name, so Game::Health and Other::Health clash here.
  if (auto it = r.byName.find(info.name_); it != r.byName.end()) {
    if (it->second->type() == info.type()) return true;  // the same type registered again: harmless
    Log::Error("type name '{}' is registered twice ({} and {}); the second is ignored", info.name_,
               it->second->qualifiedName(), info.qualifiedName_);
    return false;
  }
  // Lives on the heap so that the pointers in both maps survive growth of the vector.
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  r.byName.emplace(owned->name_, owned.get());
  r.byType.emplace(owned->type_, owned.get());
  r.types.push_back(std::move(owned));
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& byName = Types().byName;
  auto it = byName.find(std::string(name));
  return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& byType = Types().byType;
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : it->second;
}

}  // namespace engine
