/*
 * Mirrors each score event into text and gives the label a short scale punch, including when the
 * same value is raised again.
 */
#include "game/Score/Views/ScoreLabel.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Text.h"
#include "game/Score/Managers/ScoreManager.h"

ENGINE_REGISTER(Game::ScoreLabel);

namespace Game {

void ScoreLabel::Describe(engine::Fields<ScoreLabel> f) {
  f.Add("punchStrength", &ScoreLabel::punchStrength);
  f.Add("punchTime", &ScoreLabel::punchTime);
}

void ScoreLabel::Awake() {
  ListenWhileEnabled(ScoreManager::ScoreChanged, &ScoreLabel::OnScoreChanged);
  _text = GetComponent<engine::Text>();
}

// Enabling goes through the change handler, so the label also punches when it appears.
void ScoreLabel::OnEnable() { OnScoreChanged(0); }

void ScoreLabel::OnScoreChanged(int score) {
  _text->text = std::to_string(score);
  engine::Transform* t = transform();
  // Finishing earlier tweens first lets the new punch start from the settled scale; with rapid
  // score changes, overlapping punches could otherwise leave the label off its normal size.
  engine::Tween::CompleteAll(t);
  engine::TransformTween::PunchScale(t, engine::Vector3{punchStrength, punchStrength, punchStrength}, punchTime, 10, 1);
}

}  // namespace Game
