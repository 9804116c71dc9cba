#pragma once
// Game::EvolutionStepLabel — shows the name of the player's evolution rank on the text label of
// its own object, in the current language.
//
// While enabled it follows EvolutionTreePanel::EvolutionStepChanged and the language changes.
// When enabled it shows the rank saved under "evolution_step" (default 0). OnEvolutionStep(id)
// remembers `id` and shows the translation of that rank's term of `_evolutionTreeConfig`; a
// language change shows the remembered rank again. A rank beyond the config shows the last rank
// (the panel reports such a saved rank); a config without ranks shows nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Text;
}

namespace Game {

class EvolutionTreeConfig;

class EvolutionStepLabel : public engine::Behaviour {
 public:
  void OnEvolutionStep(int id);

  static void Describe(engine::Fields<EvolutionStepLabel> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChanged();

  engine::Ref<EvolutionTreeConfig> _evolutionTreeConfig;
  engine::Ref<engine::Text> _text;
  int _id = 0;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
