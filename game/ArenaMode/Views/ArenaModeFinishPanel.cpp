/*
 * Swaps two menu objects according to whether the arena still has a wave to fight. Start sets the
 * first state, and each wave change after that goes through the same handler.
 */
#include "game/ArenaMode/Views/ArenaModeFinishPanel.h"

#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"

ENGINE_REGISTER(Game::ArenaModeFinishPanel);

namespace Game {

void ArenaModeFinishPanel::Describe(engine::Fields<ArenaModeFinishPanel> f) {
  f.Add("hideOnArenaFinished", &ArenaModeFinishPanel::hideOnArenaFinished);
}

void ArenaModeFinishPanel::Start() {
  // Subscribed here and not tied to being enabled, because OnWave switches off this very object
  // and must still hear a later wave to switch it on again.
  _waveChanged = ArenaModeManager::ArenaWaveChanged.Subscribe(this, &ArenaModeFinishPanel::OnWave);
  if (ArenaModeManager::instance) OnWave(ArenaModeManager::instance->WaveID());
}

void ArenaModeFinishPanel::OnWave(int) {
  const bool available = ArenaModeManager::instance->IsArenaAvailable();
  gameObject()->SetActive(!available);
  if (hideOnArenaFinished) hideOnArenaFinished->SetActive(available);
}

}  // namespace Game
