/*
 * Shows the run level as text, starting from the manager's current value and then following its
 * level event.
 */
#include "game/Experience/Views/ExperienceLevelLabel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Text.h"
#include "game/Experience/Managers/ExperienceManager.h"

ENGINE_REGISTER(Game::ExperienceLevelLabel);

namespace Game {

void ExperienceLevelLabel::Describe(engine::Fields<ExperienceLevelLabel> f) {
  f.Add("textFormat", &ExperienceLevelLabel::textFormat);
}

void ExperienceLevelLabel::Awake() {
  // Fetched before subscribing, as the handler writes through it.
  _text = GetComponent<engine::Text>();
  _subscriptions.push_back(
      ExperienceManager::ExperienceLevelChanged.Subscribe(this, &ExperienceLevelLabel::OnExperienceLevelChanged));
  // The manager raises nothing when it loads a saved level, so the label asks for it here.
  if (ExperienceManager::instance) OnExperienceLevelChanged(ExperienceManager::instance->level());
}

void ExperienceLevelLabel::OnExperienceLevelChanged(int level) {
  _text->text = engine::FormatPattern(textFormat.ToString(), level + 1);
}

}  // namespace Game
