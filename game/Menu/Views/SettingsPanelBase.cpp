/*
 * Connects the settings controls to their stores: toggle changes go straight into SettingsConfig,
 * and the language button drives Localization. OnEnable reads the current values back each time
 * the panel is shown, so the controls follow changes made elsewhere, for instance in the other
 * settings panel.
 */
#include "game/Menu/Views/SettingsPanelBase.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Sound/Config/SettingsConfig.h"

namespace Game {

namespace {
// Each string is compared with the current language, shown on the button and passed to
// Localization, so it must match the language's name there exactly.
constexpr const char* kEnglish = "English";
constexpr const char* kVietnamese = "Vietnamese";
}  // namespace

void SettingsPanelBase::Describe(engine::Fields<SettingsPanelBase> f) {
  BasePanel::Describe(f);
  f.Add("_settingsConfig", &SettingsPanelBase::_settingsConfig);
  f.Add("_soundToggle", &SettingsPanelBase::_soundToggle);
  f.Add("_musicToggle", &SettingsPanelBase::_musicToggle);
  f.Add("_hapticToggle", &SettingsPanelBase::_hapticToggle);
  f.Add("_languageButton", &SettingsPanelBase::_languageButton);
  f.Add("_closeButton", &SettingsPanelBase::_closeButton);
}

void SettingsPanelBase::Awake() {
  ListenWhileEnabled(_closeButton->onClick, &SettingsPanelBase::OnCloseButtonClicked);
  ListenWhileEnabled(_soundToggle->onValueChanged, &SettingsPanelBase::OnSoundToggled);
  ListenWhileEnabled(_musicToggle->onValueChanged, &SettingsPanelBase::OnMusicToggled);
  ListenWhileEnabled(_hapticToggle->onValueChanged, &SettingsPanelBase::OnHapticToggled);
  ListenWhileEnabled(_languageButton->onClick, &SettingsPanelBase::OnLanguageButtonClicked);
}

void SettingsPanelBase::OnEnable() {
  // SetIsOn can call the change handlers below. They write back the value just read, so showing
  // the panel cannot flip a setting.
  _soundToggle->SetIsOn(_settingsConfig->SoundEnabled());
  _musicToggle->SetIsOn(_settingsConfig->MusicEnabled());
  _hapticToggle->SetIsOn(_settingsConfig->HapticEnabled());
  if (engine::Text* label = LanguageLabel()) label->text = engine::Localization::Get().currentLanguage();
}

void SettingsPanelBase::OnCloseButtonClicked() { SetEnabled(false, false); }

void SettingsPanelBase::OnSoundToggled(bool value) { _settingsConfig->SetSoundEnabled(value); }
void SettingsPanelBase::OnMusicToggled(bool value) { _settingsConfig->SetMusicEnabled(value); }
void SettingsPanelBase::OnHapticToggled(bool value) { _settingsConfig->SetHapticEnabled(value); }

// Searched for on each call; the result may be null, so callers check it.
engine::Text* SettingsPanelBase::LanguageLabel() const {
  return _languageButton->GetComponentInChildren<engine::Text>();
}

void SettingsPanelBase::OnLanguageButtonClicked() {
  engine::Localization& localization = engine::Localization::Get();
  const std::string& current = localization.currentLanguage();
  // "English" gives "Vietnamese" and the reverse; any other name gives null, and the method
  // returns before touching the label or the language.
  const char* next = current == kEnglish ? kVietnamese : current == kVietnamese ? kEnglish : nullptr;
  if (!next) return;
  // Set by hand because OnEnable refreshes the label only at the next showing.
  if (engine::Text* label = LanguageLabel()) label->text = next;
  localization.SetCurrentLanguage(next);
}

}  // namespace Game
