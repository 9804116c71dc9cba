/*
 * Builds the layer order from content on first use and turns layer names into sort indices.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/SortingLayerOrder.h"

namespace engine {

// Starting with "Default" keeps the list valid when there is no asset and the constructor returns
// early.
SortingLayers::SortingLayers() : names_{"Default"} {
  std::vector<SortingLayerOrder*> orders = Assets::All<SortingLayerOrder>();
  if (orders.empty()) return;
  if (orders.size() > 1) Log::Warning("{} SortingLayerOrder assets; using '{}'", orders.size(), orders.front()->name());
  Set(orders.front()->layers);
}

SortingLayers& SortingLayers::Current() { return Runtime::Get().Service<SortingLayers>(); }

void SortingLayers::Set(std::vector<std::string> names) {
  names_.clear();
  // Only a missing "Default" goes first: {"Back", "Front"} puts Back at 1, while {"Back",
  // "Default"} leaves Default at 1.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names_.push_back("Default");
  for (auto& n : names) {
    if (std::find(names_.begin(), names_.end(), n) != names_.end()) {
      Log::Warning("sorting layer '{}' is listed twice; the first place counts", n);
      continue;
    }
    names_.push_back(std::move(n));
  }
  // A new order may change which names are unknown, so each may warn again.
  warned_.clear();
}

int SortingLayers::IndexOf(std::string_view name) {
  if (name.empty()) name = "Default";
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    Log::Warning("sorting layer '{}' is not configured; drawn in 'Default'", name);
  }
  // Recurses once at most, since Set keeps "Default" in the list.
  return IndexOf("Default");
}

}  // namespace engine
