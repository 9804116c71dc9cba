/*
 * Draws the tree's progress from the numbers it is given and stores none of them itself.
 * UpdateProgress checks the rank, sets texts, icons and fill, and places the marker last, because
 * the marker's position is read back from the bar and the title levels. EvolutionTreePanel calls
 * it each time it refreshes its progress.
 */
#include "game/EvolutionTree/Views/EvolutionProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"

ENGINE_REGISTER(Game::EvolutionProgressBar);

namespace Game {

void EvolutionProgressBar::Describe(engine::Fields<EvolutionProgressBar> f) {
  f.Add("_progressBar", &EvolutionProgressBar::_progressBar);
  f.Add("_currentTitle", &EvolutionProgressBar::_currentTitle);
  f.Add("_nextTitle", &EvolutionProgressBar::_nextTitle);
  f.Add("_currentLevel", &EvolutionProgressBar::_currentLevel);
  f.Add("_currentTitleLevel", &EvolutionProgressBar::_currentTitleLevel);
  f.Add("_nextTitleLevel", &EvolutionProgressBar::_nextTitleLevel);
  f.Add("_stepIcons", &EvolutionProgressBar::_stepIcons);
  f.Add("_currentStepIcon", &EvolutionProgressBar::_currentStepIcon);
  f.Add("_nextStepIcon", &EvolutionProgressBar::_nextStepIcon);
}

void EvolutionProgressBar::Awake() {
  if (_stepIcons.empty()) {
    engine::Log::Error("EvolutionProgressBar '{}': _stepIcons is empty; the rank icons are not shown", name());
  }
}

void EvolutionProgressBar::UpdateProgress(int level, int evolutionStep, const EvolutionTreeConfig& config) {
  const auto& steps = config.evolutionSteps;
  const int count = static_cast<int>(steps.size());
  // This must come before `steps` is indexed. On return all widgets keep what they showed before.
  if (evolutionStep < 0 || evolutionStep >= count) {
    engine::Log::Error("EvolutionProgressBar.UpdateProgress: rank {} is outside the {} ranks of '{}'", evolutionStep,
                       count, config.name());
    return;
  }
  engine::Localization& l10n = engine::Localization::Get();
  const EvolutionStep& step = steps[static_cast<size_t>(evolutionStep)];
  _currentLevel->text = std::to_string(level);
  _currentTitle->text = l10n.Translate(step.rank);
  _nextTitle->text = l10n.Translate(evolutionStep + 1 < count ? steps[static_cast<size_t>(evolutionStep + 1)].rank
                                                              : config.finalTitle);

  if (!_stepIcons.empty()) {
    const int last = static_cast<int>(_stepIcons.size()) - 1;
    // More ranks than icons repeat the last icon: with 3 icons, rank 1 shows icons 1 and 2, and
    // rank 2 shows icon 2 twice.
    _currentStepIcon->sprite = _stepIcons[static_cast<size_t>(std::min(evolutionStep, last))];
    _nextStepIcon->sprite = _stepIcons[static_cast<size_t>(std::min(evolutionStep + 1, last))];
  }

  const int prev = config.UpgradesBefore(evolutionStep);
  const int next = prev + step.UpgradeCount();
  _currentTitleLevel->text = std::to_string(prev);
  _nextTitleLevel->text = std::to_string(next);
  // With 12 upgrades in earlier ranks and 8 in this one, level 15 gives (15 - 12) / (20 - 12) =
  // 0.375. A rank without upgrades would divide by zero, so it gets 0. The clamp covers a count
  // that lies outside the current rank.
  const float fill =
      prev == next ? 0.0f : std::clamp(static_cast<float>(level - prev) / static_cast<float>(next - prev), 0.0f, 1.0f);
  _progressBar->SetFillAmount(fill);

  // The parent is moved rather than the text, so whatever else hangs under it moves too. Without a
  // parent only this last step is skipped.
  engine::Transform* marker = _currentLevel->transform()->parent();
  if (!marker) return;
  const float x0 = _currentTitleLevel->transform()->position().x;
  const float x1 = _nextTitleLevel->transform()->position().x;
  const float shown = std::clamp(_progressBar->fillAmount(), 0.0f, 1.0f);
  engine::Vector3 p = marker->position();
  // Linear interpolation between the two title levels: from x 100 to x 300 a fill of 0.375 gives
  // 175. World positions are used, so the title levels and the marker may have different parents.
  p.x = x0 + (x1 - x0) * shown;
  marker->SetPosition(p);
}

}  // namespace Game
