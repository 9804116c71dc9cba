/*
 * Turns a stored term into display text through the Localization service, caching nothing.
 */
#include "engine/i18n/LocalizedString.h"

#include "engine/i18n/Localization.h"

namespace engine {

std::string LocalizedString::ToString() const { return Localization::Get().Translate(term); }

}  // namespace engine
