#pragma once
// Game::MainPanel — the main menu: the play and settings buttons and a tab bar of four tabs
// (campaign, evolution, characters, arena). The campaign tab is the main panel itself; each other
// tab shows one panel found through MenuManager.
//
// - At creation it clears the shared "a feature highlight runs" flag (FeatureUnlockedView): the
//   menu starts with none. While enabled it listens to its six buttons' clicks (one handler each,
//   however often it is enabled). At its first frame it selects the campaign tab.
// - Selecting a tab: hides the tab panels (EvolutionTreePanel, PlayableCharactersPanel,
//   ArenaModePanel), shows the tab's own one, and moves every tab button's anchored y to 0 and
//   the selected one's to 35 over 0.25 s, with the inactive or active sprite. A new selection
//   replaces a button's running move, so each ends exactly at its 0 or 35.
// - The selection survives while the menu is hidden. A tab panel that was hidden meanwhile by
//   another panel shown exclusively (the arena tab, a top-level panel, when its fight starts)
//   leaves nothing to show: when the menu shows again, the campaign tab is selected, so the tab
//   bar never singles out a tab whose panel is gone.
// - Play: GamePanel is shown exclusively, then the state becomes Gameplay. Settings: SettingsPanel
//   is shown over the menu.
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace Game {

class MainPanel : public BasePanel {
 public:
  static constexpr float kSelectedTabY = 35;
  static constexpr float kTabMoveTime = 0.25f;

  void OnEvolutionButtonClicked();
  void OnCampaignButtonClicked();
  void OnCharactersButtonClicked();
  void OnArenaModeButtonClicked();

  static void Describe(engine::Fields<MainPanel> f);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnPlayButtonClicked();
  void OnSettingsButtonClicked();
  // Hides every tab panel, shows `panel` (none for the campaign) and raises `button`.
  void SelectTab(BasePanel* panel, engine::Button* button);

  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _settingsButton;
  engine::Ref<engine::Button> _campaignButton;
  engine::Ref<engine::Button> _evolutionButton;
  engine::Ref<engine::Button> _charactersButton;
  engine::Ref<engine::Button> _arenaModeButton;
  std::vector<engine::Ref<engine::Button>> _bottomButtons;
  engine::Ref<engine::Sprite> _bottomActiveSprite;
  engine::Ref<engine::Sprite> _bottomInactiveSprite;
  engine::Ref<BasePanel> _shownTab;  // the selected tab's panel; none for the campaign
};

}  // namespace Game
