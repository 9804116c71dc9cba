#pragma once
// Game::DefenceShield — a shield picture with the defence number of a fighter's Defence: the first
// Defence on its own object or its parents, found each time the view is enabled.
//
// When enabled, and on every DefenceChanged(d) while enabled:
// 1. the text shows d in plain decimal digits;
// 2. the picture `_view` is shown when d > 0, hidden otherwise;
// 3. the tweens of the picture's transform are completed and killed;
// 4. when the value shown last was above 0 or d <= 0, the picture's scale is punched by 0.2 on
//    each axis over 0.5 s (10 vibrations, elasticity 1); otherwise (the shield comes up from
//    nothing) its scale is set to 1 and tweened in from 0 over 0.5 s with OutBack;
// 5. d becomes the value shown last (0 when the view is created; kept across enablings).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Text;
}

namespace Game {

class Defence;

class DefenceShield : public engine::Behaviour {
 public:
  static constexpr float kPunchStrength = 0.2f;
  static constexpr float kAnimationTime = 0.5f;

  static void Describe(engine::Fields<DefenceShield> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDefenceChanged(int defence);

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::GameObject> _view;
  engine::Ref<Defence> _myDefence;
  int _previousDefence = 0;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
