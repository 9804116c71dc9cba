#pragma once
// engine::Localization — the runtime's translation service: term tables per language, the
// current language, and a notification when it changes.
//
// Tables
// - Load(contentRoot) reads every `<contentRoot>/i18n/<Language>.json`: a flat JSON object of
//   term -> text (UTF-8). The file's name without ".json" is the language's name ("English",
//   "Vietnamese"). A file that does not parse, or whose top level is not an object, is skipped
//   with an error naming it; an entry whose value is not text is skipped with an error naming
//   the file and the term. Load replaces the tables only when at least one language loaded;
//   otherwise it logs an error, keeps what it had and returns false.
// - After Load the current language is the one saved in the preference store under
//   kLanguageKey when that language is loaded (a saved language that is not loaded is logged),
//   else "English" when loaded, else the first language by name. Load does not raise
//   LanguageChanged.
//
// Translation
// - Translate(term) is the term's text in the current language. A term missing there returns
//   the term itself and logs one warning per language and term (later misses stay quiet).
//   There is no fall-back to another language. The empty term is no text: "" gives "", quietly.
//
// Current language
// - SetCurrentLanguage(name) switches to a loaded language, saves its name under kLanguageKey
//   in the current preference store, then raises LanguageChanged (each listener inside the
//   callback boundary: a throwing listener is logged and ends that raise, the switch stands).
//   Naming the current language does nothing and raises nothing. An unknown name logs a
//   warning, keeps the current language and returns false.
//
// Main thread only.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Localization {
 public:
  static constexpr const char* kLanguageKey = "language";
  static constexpr const char* kDefaultLanguage = "English";

  // The current runtime's service.
  static Localization& Get();

  bool Load(const std::filesystem::path& contentRoot);

  std::string Translate(std::string_view term);

  // Empty before the first successful Load.
  const std::string& currentLanguage() const { return current_; }
  bool SetCurrentLanguage(std::string_view name);
  // The loaded languages, by name.
  std::vector<std::string> languages() const;

  Event<> LanguageChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  std::map<std::string, Table, std::less<>> tables_;
  std::string current_;
  std::set<std::pair<std::string, std::string>> reportedMissing_;  // (language, term)
};

}  // namespace engine
