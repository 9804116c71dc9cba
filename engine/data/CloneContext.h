#pragma once
// engine::CloneContext — the map from the objects of a cloned tree to their copies, used while
// field values are copied: a reference into the original tree is redirected to the copy, any
// other reference is kept as it is.
#include <unordered_map>

namespace engine {

class Object;

class CloneContext {
 public:
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original` when it belongs to the cloned tree, else `original` itself.
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it != map_.end() ? it->second : const_cast<Object*>(original);
  }
  // The copy of `original`, or null when it is not part of the cloned tree.
  Object* CopyOf(const Object* original) const {
    auto it = map_.find(original);
    return it != map_.end() ? it->second : nullptr;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
