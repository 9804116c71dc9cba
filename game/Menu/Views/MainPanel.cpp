/*
 * Runs the main menu: the button handlers start a run, open the settings or go through SelectTab,
 * the one place that shows a tab's panel, records it in _shownTab and restyles the bar. Panels are
 * looked up through MenuManager at each click rather than stored, so a tab panel that is not found
 * arrives as null and is handled like the campaign tab, which has none. Awake joins the clicks,
 * Start makes the first selection and OnEnable corrects it on later showings.
 */
#include "game/Menu/Views/MainPanel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ArenaMode/Views/ArenaModePanel.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Menu/Views/SettingsPanel.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"
#include "game/UnlockableFeatures/Views/FeatureUnlockedView.h"

ENGINE_REGISTER(Game::MainPanel);

namespace Game {

// _shownTab is not listed: it is run-time state that SelectTab sets.
void MainPanel::Describe(engine::Fields<MainPanel> f) {
  BasePanel::Describe(f);
  f.Add("_playButton", &MainPanel::_playButton);
  f.Add("_settingsButton", &MainPanel::_settingsButton);
  f.Add("_campaignButton", &MainPanel::_campaignButton);
  f.Add("_evolutionButton", &MainPanel::_evolutionButton);
  f.Add("_charactersButton", &MainPanel::_charactersButton);
  f.Add("_arenaModeButton", &MainPanel::_arenaModeButton);
  f.Add("_bottomButtons", &MainPanel::_bottomButtons);
  f.Add("_bottomActiveSprite", &MainPanel::_bottomActiveSprite);
  f.Add("_bottomInactiveSprite", &MainPanel::_bottomInactiveSprite);
}

void MainPanel::Awake() {
  // A new menu: no feature highlight runs yet (the flag is shared by all highlights).
  FeatureUnlockedView::isFeatureBeingUnlocked = false;
  // Every button field must be assigned by now, as each is dereferenced here.
  ListenWhileEnabled(_playButton->onClick, &MainPanel::OnPlayButtonClicked);
  ListenWhileEnabled(_settingsButton->onClick, &MainPanel::OnSettingsButtonClicked);
  ListenWhileEnabled(_evolutionButton->onClick, &MainPanel::OnEvolutionButtonClicked);
  ListenWhileEnabled(_campaignButton->onClick, &MainPanel::OnCampaignButtonClicked);
  ListenWhileEnabled(_charactersButton->onClick, &MainPanel::OnCharactersButtonClicked);
  ListenWhileEnabled(_arenaModeButton->onClick, &MainPanel::OnArenaModeButtonClicked);
}

void MainPanel::Start() { OnCampaignButtonClicked(); }

void MainPanel::OnEnable() {
  // _shownTab is null before the first selection and on the campaign tab, so neither case
  // reselects anything, and the first selection is left to Start.
  if (_shownTab && !_shownTab->IsEnabled()) OnCampaignButtonClicked();
}

void MainPanel::OnCampaignButtonClicked() { SelectTab(nullptr, _campaignButton.get()); }
void MainPanel::OnEvolutionButtonClicked() {
  SelectTab(MenuManager::GetPanel<EvolutionTreePanel>(), _evolutionButton.get());
}
void MainPanel::OnCharactersButtonClicked() {
  SelectTab(MenuManager::GetPanel<PlayableCharactersPanel>(), _charactersButton.get());
}
void MainPanel::OnArenaModeButtonClicked() {
  SelectTab(MenuManager::GetPanel<ArenaModePanel>(), _arenaModeButton.get());
}

void MainPanel::SelectTab(BasePanel* panel, engine::Button* button) {
  BasePanel* tabs[] = {MenuManager::GetPanel<EvolutionTreePanel>(), MenuManager::GetPanel<PlayableCharactersPanel>(),
                       MenuManager::GetPanel<ArenaModePanel>()};
  // The panel about to be shown is hidden here too, so pressing the current tab's button turns its
  // panel off and on again.
  for (BasePanel* tab : tabs) {
    if (tab) tab->SetEnabled(false, false);
  }
  // The second argument is false so that the menu and its tab bar stay up beside the panel; true
  // would show the panel alone.
  if (panel) panel->SetEnabled(true, false);
  _shownTab = panel;
  auto move = [this](engine::Button& tabButton, bool selected) {
    auto* rect = tabButton.GetComponent<engine::RectTransform>();
    // Two moves of one button's y would pull against each other. On a quick change from evolution
    // to arena, the evolution button's rise to 35 is stopped before its fall to 0 begins.
    engine::Tween::KillAll(rect, false, "AnchorPosY");
    engine::UiTweens::AnchorPosY(rect, selected ? kSelectedTabY : 0, kTabMoveTime);
    if (auto* image = tabButton.GetComponent<engine::Image>()) {
      image->sprite = selected ? _bottomActiveSprite : _bottomInactiveSprite;
    }
  };
  // Notes whether the selected button is in _bottomButtons, a list filled independently of the
  // single button fields. If it is not, the loop never reaches it and it is raised separately
  // below.
  bool inBar = false;
  for (const engine::Ref<engine::Button>& bottom : _bottomButtons) {
    if (!bottom) continue;
    inBar = inBar || bottom.get() == button;
    move(*bottom, bottom.get() == button);
  }
  if (button && !inBar) move(*button, true);
}

void MainPanel::OnPlayButtonClicked() {
  // The game panel goes up before the state changes, so whatever reacts to Gameplay starts with it
  // showing. Without a game panel the state still changes.
  if (GamePanel* game = MenuManager::GetPanel<GamePanel>()) game->SetEnabled(true, true);
  GameStateManager::instance->ChangeState(GameState::Gameplay);
}

void MainPanel::OnSettingsButtonClicked() {
  // The menu stays shown underneath, which is why closing the settings only has to hide them.
  if (SettingsPanel* settings = MenuManager::GetPanel<SettingsPanel>()) settings->SetEnabled(true, false);
}

}  // namespace Game
