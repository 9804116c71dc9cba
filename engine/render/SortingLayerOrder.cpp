/*
 * Lets content fill the asset's layer list under the key "layers".
 */
#include "engine/render/SortingLayerOrder.h"

#include "engine/render/RenderFields.h"

namespace engine {

void SortingLayerOrder::Describe(Fields<SortingLayerOrder> f) { f.Add("layers", &SortingLayerOrder::layers); }

}  // namespace engine
