/*
 * Turns a wave id counted from 0 into the counter text. Both the catch-up in OnEnable and the
 * WaveSpawned event end in OnWaveSpawned, so enabling the label in arena mode also plays the
 * punch. OnEnable must fetch the Text first, because the handler writes to it.
 */
#include "game/Enemies/Views/WavesLabel.h"

#include <algorithm>
#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"

ENGINE_REGISTER(Game::WavesLabel);

namespace Game {

void WavesLabel::Describe(engine::Fields<WavesLabel> f) {
  f.Add("punchForce", &WavesLabel::punchForce);
  f.Add("punchTime", &WavesLabel::punchTime);
}

void WavesLabel::Awake() { ListenWhileEnabled(EnemiesManager::WaveSpawned, &WavesLabel::OnWaveSpawned); }

void WavesLabel::OnEnable() {
  _text = gameObject()->GetComponent<engine::Text>();
  // An id below 0 is read as wave 0, so the label then starts at "1/L".
  const int current = EnemiesManager::instance ? std::max(EnemiesManager::instance->waveID(), 0) : 0;
  OnWaveSpawned(current, EnemiesManager::instance ? EnemiesManager::instance->enemies : EnemyList{});
}

void WavesLabel::OnWaveSpawned(int waveId, const EnemyList&) {
  if (!ArenaModeManager::instance->IsArenaMode()) return;
  // Finishing a running punch first keeps the next one from starting at a half-punched scale.
  engine::Tween::CompleteAll(transform());
  engine::TransformTween::PunchScale(transform(), {punchForce, punchForce, punchForce}, punchTime, 10, 1);
  _text->text = std::to_string(waveId + 1) + "/" + std::to_string(ArenaModeManager::instance->ScriptedWaveCount());
}

}  // namespace Game
