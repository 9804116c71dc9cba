/*
 * Names the layer's fields for the data system, including the three that
 * BackgroundParallaxView::Awake overwrites when it measures the layer.
 */
#include "game/Enviro/Views/ParallaxLayer.h"

namespace Game {

void ParallaxLayer::Describe(engine::Fields<ParallaxLayer> f) {
  f.Add("panels", &ParallaxLayer::panels);
  f.Add("speed", &ParallaxLayer::speed);
  f.Add("maxDistance", &ParallaxLayer::maxDistance);
  f.Add("distance", &ParallaxLayer::distance);
  f.Add("firstPosition", &ParallaxLayer::firstPosition);
}

}  // namespace Game
