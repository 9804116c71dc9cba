#pragma once
// Saving object trees in the template file form (ObjectReader.h reads it back): names, active
// flags, non-default placement, components of registered types with every described field, and
// children. References inside the tree are written as ids, which are added to the objects and
// components they name; references to templates by name; references elsewhere are written as null
// with a warning. Components of unregistered types are left out with a warning.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"

namespace engine {

void WriteObjectTree(const GameObject& root, Json& out);
// The tree as JSON text indented by two spaces.
std::string SaveObjectTree(const GameObject& root);

}  // namespace engine
