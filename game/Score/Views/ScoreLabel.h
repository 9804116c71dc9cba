#pragma once
// Game::ScoreLabel — shows the turn's score on the text label of its own object.
//
// While enabled it follows ScoreManager::ScoreChanged; when enabled it shows 0, whatever the
// current score. On a change to s: the text becomes s in plain decimal digits, the running tweens
// of the label's transform are completed, and its scale is punched by `punchStrength` on each
// axis over `punchTime` s (10 vibrations, elasticity 1).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Text;
}

namespace Game {

class ScoreLabel : public engine::Behaviour {
 public:
  float punchStrength = 0.2f;
  float punchTime = 0.3f;

  static void Describe(engine::Fields<ScoreLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnScoreChanged(int score);

  engine::Ref<engine::Text> _text;
};

}  // namespace Game
