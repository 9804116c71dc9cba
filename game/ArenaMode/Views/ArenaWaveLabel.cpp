/*
 * Writes the wave counter into the Text on its own object, both on enable and on each wave change
 * heard while enabled. The refresh on enable makes up for changes missed while disabled.
 */
#include "game/ArenaMode/Views/ArenaWaveLabel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"

ENGINE_REGISTER(Game::ArenaWaveLabel);

namespace Game {

void ArenaWaveLabel::Describe(engine::Fields<ArenaWaveLabel> f) {
  f.Add("offset", &ArenaWaveLabel::offset);
  f.Add("localizedString", &ArenaWaveLabel::localizedString);
}

void ArenaWaveLabel::Awake() { ListenWhileEnabled(ArenaModeManager::ArenaWaveChanged, &ArenaWaveLabel::OnWaveChanged); }

void ArenaWaveLabel::OnEnable() {
  _text = gameObject()->GetComponent<engine::Text>();
  if (ArenaModeManager::instance) OnWaveChanged(ArenaModeManager::instance->WaveID());
}

void ArenaWaveLabel::OnWaveChanged(int waveId) {
  // With the default offset of 1, wave index 0 reads as wave 1.
  _text->text = engine::FormatPattern(localizedString.ToString(), waveId + offset,
                                      ArenaModeManager::instance->ScriptedWaveCount());
}

}  // namespace Game
