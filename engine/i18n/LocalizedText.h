#pragma once
// engine::LocalizedText — shows the translation of a term in the Text on its own object, in the
// current language, and again whenever the language changes.
//
//   {"type": "Text", "fields": {"fontSize": 56}}, {"type": "LocalizedText", "fields": {"term": "map_next_day"}}
//
// While enabled it listens to Localization::LanguageChanged; when enabled and on each change it
// writes Localization::Translate(term) into the Text (a missing term shows the term, as Translate
// does). An object without a Text is logged once and left alone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace engine {

class LocalizedText : public Behaviour {
 public:
  std::string term;

  // Writes the current translation now.
  void Refresh();

  static void Describe(Fields<LocalizedText> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EventToken token_ = 0;
  bool warned_ = false;
};

}  // namespace engine
