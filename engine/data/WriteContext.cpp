/*
 * Gives each object one id that stays the same for the life of the context, and remembers the ids
 * in use to keep them distinct.
 */
#include "engine/data/WriteContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

const std::string& WriteContext::IdOf(const Object* object) {
  auto it = ids_.find(object);
  if (it != ids_.end()) return it->second;
  std::string base = object->name();
  if (auto* c = dynamic_cast<const Component*>(object)) {
    const TypeInfo* type = TypeRegistry::Of(*c);
    base += "." + (type ? type->name() : std::string("Component"));
  }
  std::string id = base;
  // With "Barrel" taken this tries "Barrel#2", then "Barrel#3", which also steps past an object
  // literally named "Barrel#2".
  for (int n = 2; taken_.count(id); ++n) id = base + "#" + std::to_string(n);
  taken_.insert(id);
  return ids_.emplace(object, std::move(id)).first->second;
}

void WriteContext::Warning(std::string_view reason) const { Log::Warning("{}: {}", label_, reason); }

}  // namespace engine
