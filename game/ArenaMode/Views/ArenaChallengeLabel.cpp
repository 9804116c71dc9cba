/*
 * Fills a text component with the challenge of the wave that is next on the arena ladder. The
 * component is looked up once in Awake and written on each enable.
 */
#include "game/ArenaMode/Views/ArenaChallengeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Config/WaveConfig.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"

ENGINE_REGISTER(Game::ArenaChallengeLabel);

namespace Game {

void ArenaChallengeLabel::Describe(engine::Fields<ArenaChallengeLabel> f) {
  f.Add("_randomWaveText", &ArenaChallengeLabel::_randomWaveText);
}

void ArenaChallengeLabel::Awake() { _text = gameObject()->GetComponent<engine::Text>(); }

// There is no subscription to wave changes, so a label that stays enabled keeps its text until it
// is enabled again. A missing arena config also gives no wave and shows the random text.
void ArenaChallengeLabel::OnEnable() {
  if (!ArenaModeManager::instance) return;
  const WaveConfig* wave = ArenaModeManager::instance->CurrentWaveConfig();
  _text->text = wave ? wave->challengeText : _randomWaveText.ToString();
}

}  // namespace Game
