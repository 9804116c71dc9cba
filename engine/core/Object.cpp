/*
 * Gives each object an id and a shared life block, passes on only the first Destroy request, and
 * makes type names readable.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<unsigned long long> nextId{1};
}

Object::Object() : life_(std::make_shared<Life>()), id_(nextId++) {}

// Runs after the derived destructors, so handles still read as alive during those.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* object) {
  if (!object || object->life_->destroying || !object->life_->alive) return;
  object->life_->destroying = true;
  object->RequestDestroy();
}

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && out ? out : mangled;
  std::free(out);
  return name;
}

}  // namespace engine
