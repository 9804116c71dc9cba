/*
 * Keeps one text in step with the player's rank and the chosen language. Enabling, a rank event
 * and a language change all go through OnEvolutionStep, which needs the `_text` fetched in
 * OnEnable. The save is read only on enabling; later ranks come with the event.
 */
#include "game/EvolutionTree/Views/EvolutionStepLabel.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::EvolutionStepLabel);

namespace Game {

void EvolutionStepLabel::Describe(engine::Fields<EvolutionStepLabel> f) {
  f.Add("_evolutionTreeConfig", &EvolutionStepLabel::_evolutionTreeConfig);
}

void EvolutionStepLabel::Awake() {
  ListenWhileEnabled(EvolutionTreePanel::EvolutionStepChanged, &EvolutionStepLabel::OnEvolutionStep);
}

void EvolutionStepLabel::OnEnable() {
  _text = GetComponent<engine::Text>();
  _enabledSubscriptions.push_back(
      engine::Localization::Get().LanguageChanged.Subscribe(this, &EvolutionStepLabel::OnLanguageChanged));
  OnEvolutionStep(DataManager::GetInt(SaveKeys::evolutionStep, 0));
}

// Dropping the language subscription here keeps a label that is enabled again from being
// subscribed twice.
void EvolutionStepLabel::OnDisable() { _enabledSubscriptions.clear(); }

void EvolutionStepLabel::OnEvolutionStep(int id) {
  _id = id;
  const auto& steps = _evolutionTreeConfig->evolutionSteps;
  if (steps.empty()) return;
  // Only the displayed rank is clamped: with 5 ranks, id 7 shows the last one, index 4, while
  // `_id` stays 7.
  const int shown = std::clamp(id, 0, static_cast<int>(steps.size()) - 1);
  _text->text = engine::Localization::Get().Translate(steps[static_cast<size_t>(shown)].rank);
}

void EvolutionStepLabel::OnLanguageChanged() { OnEvolutionStep(_id); }

}  // namespace Game
