#pragma once
// Game::ExperienceLevelLabel — the hero's run level on the text label of its own object: the
// translation of `textFormat` used as a pattern with level + 1 as its argument ("Level {0}"), so
// level 0 shows 1.
//
// At creation it takes its own Text, joins ExperienceManager::ExperienceLevelChanged and, when the
// manager exists, shows its level; it updates on each notification and leaves at destruction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class ExperienceLevelLabel : public engine::Behaviour {
 public:
  engine::LocalizedString textFormat;

  static void Describe(engine::Fields<ExperienceLevelLabel> f);

 protected:
  void Awake() override;

 private:
  void OnExperienceLevelChanged(int level);

  engine::Ref<engine::Text> _text;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
