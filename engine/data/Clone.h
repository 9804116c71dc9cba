#pragma once
// Copying object trees through the field descriptions (used by Instantiate and by template
// instances in content files).
//
// The copy is dormant (no scene, no callbacks) and has the original's names, active flags, local
// placement and, for each component of a registered type, a new component with the enabled flag
// and every described field copied. References that point into the original's subtree point to
// the matching copies; references outside it are kept. A component of an unregistered type can't
// be made: it is left out with one error. Undescribed (run-time) state is not copied.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/CloneContext.h"

namespace engine {

struct ClonedTree {
  std::unique_ptr<GameObject> root;
  CloneContext copies;  // original -> copy, for every object and component of the tree
};

ClonedTree CloneTree(const GameObject& original);

}  // namespace engine
