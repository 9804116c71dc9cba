#pragma once
// Game::PlayerStatLabel — the base of the labels that show one of the hero's stat totals with a
// short pulse on every change (PlayerStatDamageLabel, PlayerStatDefenceLabel).
//
// Show(v): the text becomes v in plain decimal digits, then the label pulses. Pulse(t): every
// running tween on `t` is completed and removed, then `t` scales to `punchStrength` on all axes
// over `punchTime` and back (two loops, yoyo), so it ends where it stood.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Game {

class PlayerStatLabel : public engine::Behaviour {
 public:
  static void Pulse(engine::Transform* transform, float punchStrength, float punchTime);

  static void Describe(engine::Fields<PlayerStatLabel> f);

 protected:
  void Show(int value);

  engine::Ref<engine::Text> _text;
  float _punchStrength = 1.2f;
  float _punchTime = 0.15f;
};

}  // namespace Game
