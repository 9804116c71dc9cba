/*
 * Fills the arena tab from ArenaModeManager each time the tab is enabled and turns a tap on the
 * start button into an arena load. The reward pattern read at creation is reused on each refresh.
 */
#include "game/ArenaMode/Views/ArenaModePanel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Config/ArenaConfig.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/ArenaMode/Views/ArenaLoad.h"

ENGINE_REGISTER(Game::ArenaModePanel);

namespace Game {

void ArenaModePanel::Describe(engine::Fields<ArenaModePanel> f) {
  BasePanel::Describe(f);
  f.Add("_arenaName", &ArenaModePanel::_arenaName);
  f.Add("_startArenaButton", &ArenaModePanel::_startArenaButton);
  f.Add("_coinRewardText", &ArenaModePanel::_coinRewardText);
}

void ArenaModePanel::Awake() {
  _startClicked = _startArenaButton->onClick.Subscribe(this, &ArenaModePanel::OnClickStartArena);
  // Read before OnEnable first writes a number into the label; after that the {0} placeholder is
  // gone from it.
  _rewardTextFormat = _coinRewardText->text;
}

void ArenaModePanel::OnEnable() {
  const ArenaModeManager& arena = *ArenaModeManager::instance;
  _arenaName->text = arena.CurrentArena() ? arena.CurrentArena()->name : "";
  _coinRewardText->text = engine::FormatPattern(_rewardTextFormat, arena.GetWaveReward());
  _startArenaButton->interactable = true;
}

void ArenaModePanel::OnClickStartArena() {
  if (!ArenaModeManager::instance->IsArenaAvailable()) return;
  // The lock holds until the next OnEnable.
  _startArenaButton->interactable = false;
  StartArenaLoad();
}

}  // namespace Game
