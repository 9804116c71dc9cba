/*
 * Adds a next-wave button to the shared arena result panel and keeps its visibility in step with
 * the waves left.
 */
#include "game/ArenaMode/Views/WinArenaPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/ArenaMode/Views/ArenaLoad.h"
#include "game/Currency/Managers/CurrencyManager.h"

ENGINE_REGISTER(Game::WinArenaPanel);

namespace Game {

void WinArenaPanel::Describe(engine::Fields<WinArenaPanel> f) {
  ArenaResultPanel::Describe(f);
  f.Add("_nextButton", &WinArenaPanel::_nextButton);
}

void WinArenaPanel::Awake() {
  // The base step must still run: it reads the reward pattern and connects both buttons, including
  // this panel's next button.
  ArenaResultPanel::Awake();
  ListenWhileEnabled(ArenaModeManager::ArenaWaveChanged, &WinArenaPanel::OnWaveChanged);
}

void WinArenaPanel::OnWaveChanged(int) {
  _nextButton->gameObject()->SetActive(ArenaModeManager::instance->IsArenaAvailable());
}

void WinArenaPanel::OnNextClicked() {
  CurrencyManager::instance->ClearRunCurrency();
  _nextButton->interactable = false;
  StartArenaLoad();
}

}  // namespace Game
