/*
 * Keeps a Text on the same object filled with a translated term. Enabling subscribes Refresh to
 * language changes and disabling ends the subscription through the saved token.
 */
#include "engine/i18n/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(engine::LocalizedText);

namespace engine {

void LocalizedText::Describe(Fields<LocalizedText> f) { f.Add("term", &LocalizedText::term); }

void LocalizedText::Refresh() {
  Text* label = GetComponent<Text>();
  if (!label) {
    // The flag limits this warning to one per component, however often Refresh runs.
    if (!warned_) Log::Warning("LocalizedText on '{}': the object has no Text to show '{}' in", name(), term);
    warned_ = true;
    return;
  }
  label->text = Localization::Get().Translate(term);
}

void LocalizedText::OnEnable() {
  token_ = Localization::Get().LanguageChanged.Join([this] { Refresh(); }, this);
  // Joining covers later changes only, so the current language is shown here.
  Refresh();
}

void LocalizedText::OnDisable() { Localization::Get().LanguageChanged.Leave(token_); }

}  // namespace engine
