#pragma once
// Game::SettingsPanelBase — what the two settings panels share: the sound, music and haptics
// toggles over SettingsConfig, the language button and the close button.
//
// While enabled it listens to the buttons' clicks and the toggles' changes. When enabled it sets
// each toggle to its flag — a toggle that showed otherwise
// reports the change at once and the flag is set (and stored) again — and shows the current
// language's name on the language button.
// Close hides the panel. The language button switches "English" <-> "Vietnamese" (any other
// language: nothing), shows the new name, and makes it the current language, whose change
// notification re-translates every translated label.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace Game {

class SettingsConfig;

class SettingsPanelBase : public BasePanel {
 public:
  static void Describe(engine::Fields<SettingsPanelBase> f);

 protected:
  void Awake() override;
  void OnEnable() override;

  void OnCloseButtonClicked();

 private:
  void OnSoundToggled(bool value);
  void OnMusicToggled(bool value);
  void OnHapticToggled(bool value);
  void OnLanguageButtonClicked();
  engine::Text* LanguageLabel() const;

  engine::Ref<SettingsConfig> _settingsConfig;
  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::Toggle> _hapticToggle;
  engine::Ref<engine::Button> _languageButton;
  engine::Ref<engine::Button> _closeButton;
};

}  // namespace Game
