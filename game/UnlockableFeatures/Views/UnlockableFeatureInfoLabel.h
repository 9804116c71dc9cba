#pragma once
// Game::UnlockableFeatureInfoLabel — a tappable hint on a locked feature button: the tap writes
// "Unlock at Chapter {0}" (the feature's chapter counted from 1; kept as it stands, not
// translated) into the first text label in its children and plays the hint's animations again
// (each rewound, then restarted).
//
// At creation it takes the button on its own object, every TweenAnimation in its children, the
// first Text in its children and the UnlockableFeatureButton among its parents, and joins the
// button's tap once for its life.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class Text;
class TweenAnimation;
}  // namespace engine

namespace Game {

class UnlockableFeatureButton;

class UnlockableFeatureInfoLabel : public engine::Behaviour {
 public:
  static constexpr const char* kHintFormat = "Unlock at Chapter {0}";

  void OnButtonClicked();

  static void Describe(engine::Fields<UnlockableFeatureInfoLabel>) {}

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Button> _button;
  std::vector<engine::Ref<engine::TweenAnimation>> _animations;
  engine::Ref<engine::Text> _infoLabel;
  engine::Ref<UnlockableFeatureButton> _unlockableFeatureButton;
  engine::Subscription _clicked;
};

}  // namespace Game
