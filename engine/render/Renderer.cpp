/*
 * Describes the sorting fields shared by the renderers and looks up the layer's sort index.
 */
#include "engine/render/Renderer.h"

#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Renderer::Describe(Fields<Renderer> f) {
  f.Add("sortingLayerName", &Renderer::sortingLayerName);
  f.Add("sortingOrder", &Renderer::sortingOrder);
}

// Called for its side effect: the first call creates the render system.
void Renderer::OnEnable() { RenderSystem::Get(); }

int Renderer::sortingLayerIndex() const { return SortingLayers::Current().IndexOf(sortingLayerName); }

}  // namespace engine
