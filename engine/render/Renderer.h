#pragma once
// engine::Renderer — base of the components that draw into the world: SpriteRenderer,
// LineRenderer, ParticleSystem, WorldText. Each frame the render system walks the loaded scenes in
// hierarchy order and asks every renderer that is active and enabled to Submit its commands;
// that walk gives the submission order that breaks ties between equal sort keys.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class DrawList;
template <typename T>
class Fields;

class Renderer : public Behaviour {
 public:
  // The sorting layer by name (SortingLayers.h; empty means "Default") and the order inside it.
  std::string sortingLayerName;
  int sortingOrder = 0;

  // Adds this renderer's draw commands for the frame. Called in the render phase, inside the
  // callback boundary, only while the renderer is active and enabled.
  virtual void Submit(DrawList& list) = 0;

  static void Describe(Fields<Renderer> f);

 protected:
  void OnEnable() override;
  // The sorting-layer index of `sortingLayerName`.
  int sortingLayerIndex() const;
};

}  // namespace engine
