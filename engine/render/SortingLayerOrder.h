#pragma once
// engine::SortingLayerOrder — the content asset that configures the sorting layers:
//   {"type": "SortingLayerOrder", "name": "SortingLayers", "layers": ["Default", "Back", "Front"]}
// The runtime's SortingLayers take the first such asset (by name) when they are first used; more
// than one is a warning.
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

template <typename T>
class Fields;

class SortingLayerOrder : public Asset {
 public:
  std::vector<std::string> layers;
  static void Describe(Fields<SortingLayerOrder> f);
};

}  // namespace engine
