#pragma once
// Game::ArenaWaveLabel — the arena tab's wave counter: the translated `localizedString` pattern
// with {0} = wave index + `offset` and {1} = the number of scripted waves (random waves count on
// past it). While enabled it follows ArenaWaveChanged and shows the current index at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class ArenaWaveLabel : public engine::Behaviour {
 public:
  int offset = 1;
  engine::LocalizedString localizedString;

  void OnWaveChanged(int waveId);

  static void Describe(engine::Fields<ArenaWaveLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> _text;
};

}  // namespace Game
