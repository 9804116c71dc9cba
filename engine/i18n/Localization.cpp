/*
 * Loads one term table per language and answers lookups from the table of the current language.
 * Load builds the new tables aside, swaps them in only on success, and then picks the language
 * from the saved preference. Translate and SetCurrentLanguage both work on the tables and current
 * language that Load leaves behind. A changed language is stored before listeners hear of it.
 */
#include "engine/i18n/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

// Reads one language file into `table`; false (logged) when the file is unusable as a whole.
bool ReadTable(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& table) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{}: cannot be read", file.string());
    return false;
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("{}: not valid JSON: {}", file.string(), e.what());
    return false;
  }
  if (!json.is_object()) {
    Log::Error("{}: the top level is {}, expected an object of term -> text", file.string(), json.type_name());
    return false;
  }
  for (auto& [term, text] : json.items()) {
    if (!text.is_string()) {
      Log::Error("{}: /{}: the text is {}, expected a string; term skipped", file.string(), term, text.type_name());
      continue;
    }
    table[term] = text.get<std::string>();
  }
  // True even if no entry was usable: a file holding just {} counts as a loaded language with an
  // empty table.
  return true;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace

Localization& Localization::Get() { return Runtime::Get().Service<Localization>(); }

bool Localization::Load(const std::filesystem::path& contentRoot) {
  std::filesystem::path folder = contentRoot / "i18n";
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // The error_code overloads report failure through ec instead of throwing. An error halfway
  // through the listing ends the loop and fails the whole load, even if some files were already
  // found.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json" && !it->path().stem().empty()) files.push_back(it->path());
  }
  if (ec) {
    Log::Error("Localization::Load: cannot list {}: {}", folder.string(), ec.message());
    return false;
  }
  // Directory order is unspecified; sorting makes the order of reading and of logged errors
  // repeatable.
  std::sort(files.begin(), files.end());

  std::map<std::string, Table, std::less<>> tables;
  for (auto& file : files) {
    Table table;
    if (ReadTable(file, table)) tables[file.stem().string()] = std::move(table);
  }
  if (tables.empty()) {
    Log::Error("Localization::Load: no language table could be read in {}", folder.string());
    return false;
  }
  // Nothing before this point touches the members, so each failing return above leaves the
  // previous tables and language in place.
  tables_ = std::move(tables);

  std::string saved = PreferenceStore::Current().GetString(kLanguageKey);
  if (tables_.count(saved)) {
    current_ = saved;
  } else {
    // The map is ordered by key, so begin() is the first language by name; it exists because an
    // empty set of tables has already returned. The preference is not overwritten, so the saved
    // choice applies again once its table loads.
    current_ = tables_.count(kDefaultLanguage) ? kDefaultLanguage : tables_.begin()->first;
    if (!saved.empty()) Log::Warning("Localization: the saved language '{}' is not loaded; using {}", saved, current_);
  }
  return true;
}

std::string Localization::Translate(std::string_view term) {
  if (term.empty()) return {};
  auto table = tables_.find(current_);
  if (table != tables_.end()) {
    auto entry = table->second.find(term);
    if (entry != table->second.end()) return entry->second;
  }
  // The insert succeeds only for a new pair of language and term, which limits the warning to
  // once. Load does not clear the set, so a term reported earlier stays quiet after a reload.
  if (reportedMissing_.emplace(current_, std::string(term)).second) {
    if (current_.empty()) {
      Log::Warning("Localization: term '{}' asked before any language was loaded; showing the term", term);
    } else {
      Log::Warning("Localization: term '{}' is missing in {}; showing the term", term, current_);
    }
  }
  return std::string(term);
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (!tables_.count(name)) {
    Log::Warning("Localization::SetCurrentLanguage: unknown language '{}' (loaded: {}); staying on '{}'", name,
                 JoinNames(languages()), current_);
    return false;
  }
  if (name == current_) return true;
  current_ = std::string(name);
  PreferenceStore::Current().SetString(kLanguageKey, current_);
  // Raised last, so a listener that calls Translate already gets the new language, and one that
  // throws cannot undo the switch or the saved preference.
  Guarded("LanguageChanged listener", nullptr, [&] { LanguageChanged.Raise(); });
  return true;
}

std::vector<std::string> Localization::languages() const {
  std::vector<std::string> names;
  for (auto& [name, table] : tables_) names.push_back(name);
  return names;
}

}  // namespace engine
