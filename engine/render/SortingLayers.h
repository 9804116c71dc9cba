#pragma once
// engine::SortingLayers — the configured order of sorting layers. World draw commands sort by the
// index of their layer in this list first (later layers draw on top), then by order in layer,
// then by submission order.
//
// The list always holds "Default"; it is the layer of every renderer that names none. Naming a
// layer that is not configured logs one warning per name and sorts as "Default". The order starts
// from the content's SortingLayerOrder asset (SortingLayerOrder.h), or just "Default" without one.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers();

  // The runtime's list (a runtime service).
  static SortingLayers& Current();

  // Replaces the order. "Default" is added first when the list does not name it; duplicate
  // names are dropped with a warning.
  void Set(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return names_; }

  // The sorting index of `name` ("" means "Default").
  int IndexOf(std::string_view name);

 private:
  std::vector<std::string> names_;
  std::vector<std::string> warned_;
};

}  // namespace engine
