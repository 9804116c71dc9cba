#pragma once
// Game::ArenaChallengeLabel — the next wave's challenge on the arena tab. Each time it is enabled
// (when the arena manager exists) it shows the scripted wave's challengeText as stored; a random
// wave has none, and the label shows the translated `_randomWaveText` instead.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class ArenaChallengeLabel : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ArenaChallengeLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::LocalizedString _randomWaveText;
  engine::Ref<engine::Text> _text;
};

}  // namespace Game
