#pragma once
// Game::HitInfoEffect — a floating damage number, on a pooled template whose world text `_text`
// sits on a child object. Animate(damage), called right after the number is taken from the pool:
// 1. the text shows `damage` as a plain integer (a minus sign for a negative value);
// 2. the sequence of the number's previous life, if still running, is killed without completing
//    it, so its end never returns this fresh hand-out to the pool;
// 3. text opacity 1, text object local scale 1;
// 4. h = a random float in [_horizontalMoveMinMax.x, .y]; the text object's local position is
//    (h, 0, 0);
// 5. a sequence over `_time`: the scale grows from 0 to 1 over the first quarter; the text object
//    moves by (h, v, 0) in world space over the whole time (v random in
//    [_verticalMoveMinMax.x, .y]); the opacity fades to 0 over the last quarter; at the end the
//    number returns itself to the pool (ObjectPoolManager::Despawn).
// A number put back into its pool by other means (the pool's Clean) stops its sequence as it is
// deactivated, so it is never returned twice.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class WorldText;
}

namespace Game {

class HitInfoEffect : public engine::Behaviour {
 public:
  void Animate(int damage);

  static void Describe(engine::Fields<HitInfoEffect> f);

 protected:
  void OnDisable() override;

 private:
  engine::Ref<engine::WorldText> _text;
  float _time = 1;
  engine::Vector2 _horizontalMoveMinMax{-0.3f, 0.3f};
  engine::Vector2 _verticalMoveMinMax{0.6f, 1.0f};
  engine::Sequence _sequence;
};

}  // namespace Game
