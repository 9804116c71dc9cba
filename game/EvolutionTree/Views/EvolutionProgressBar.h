#pragma once
// Game::EvolutionProgressBar — the rank bar of the evolution tree: the current and next rank's
// titles and icons, the upgrade counts where the current rank starts and ends, and a marker with
// the upgrades bought so far that rides along the bar's fill.
//
// UpdateProgress(level, evolutionStep, config), with `level` the upgrades bought in all:
// - `_currentLevel` shows level; `_currentTitle` the translation of the rank's term, `_nextTitle`
//   that of the next rank, or of config.finalTitle on the last rank;
// - `_currentStepIcon` shows icon min(rank, n - 1) and `_nextStepIcon` icon min(rank + 1, n - 1)
//   of the n `_stepIcons`;
// - prev = the upgrades of all earlier ranks, next = prev + the current rank's upgrades; the
//   title levels show them and the fill is (level - prev) / (next - prev) clamped to 0..1 (0 when
//   prev = next);
// - the marker (the parent of `_currentLevel`) moves in world space to the x that lies at the
//   fill's fraction between `_currentTitleLevel` and `_nextTitleLevel`; its y and z stay.
// A rank outside the config is logged and shows nothing. An empty icon list is a configuration
// error, logged at creation; the icons are then left as they are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class EvolutionTreeConfig;

class EvolutionProgressBar : public engine::Behaviour {
 public:
  void UpdateProgress(int level, int evolutionStep, const EvolutionTreeConfig& config);

  static void Describe(engine::Fields<EvolutionProgressBar> f);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Image> _progressBar;
  engine::Ref<engine::Text> _currentTitle;
  engine::Ref<engine::Text> _nextTitle;
  engine::Ref<engine::Text> _currentLevel;
  engine::Ref<engine::Text> _currentTitleLevel;
  engine::Ref<engine::Text> _nextTitleLevel;
  std::vector<engine::Ref<engine::Sprite>> _stepIcons;
  engine::Ref<engine::Image> _currentStepIcon;
  engine::Ref<engine::Image> _nextStepIcon;
};

}  // namespace Game
