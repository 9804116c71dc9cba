/*
 * Parses the template files into entries and turns each entry's JSON into an object tree at most
 * once. Load indexes the names before it builds anything, so a build that looks up another
 * template through Find gets that one built first, recursively, whatever the file order. The
 * building and built flags steer this: Find refuses an entry whose build is still running, which
 * ends a cycle. Entries own the trees; the two maps only index them.
 */
#include "engine/data/TemplateDatabase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"

namespace engine {

// Moves from parsed (json set) through building to built. A built entry with a null root is one
// whose build failed; it stays that way and is not tried again.
struct TemplateDatabase::Entry {
  std::string name;
  std::string label;
  Json json;
  std::unique_ptr<GameObject> root;
  bool building = false;
  bool built = false;
};

TemplateDatabase::TemplateDatabase() = default;
TemplateDatabase::~TemplateDatabase() = default;

TemplateDatabase& TemplateDatabase::Current() {
  TemplateDatabase& db = Runtime::Get().Service<TemplateDatabase>();
  if (!db.loaded_) db.Load();
  return db;
}

void TemplateDatabase::Load() {
  loaded_ = true;  // first: building a template may look others up (instances, references)
  for (auto& file : Content::JsonFiles("templates")) {
    auto entry = std::make_unique<Entry>();
    entry->label = Content::Label(file);
    if (!ReadJsonFile(file, entry->label, entry->json)) continue;
    ReadContext context(entry->label);
    const Json* name = JsonMember(entry->json, "name");
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      if (entry->json.is_object()) {
        ReadContext::Scope scope(context, "name");
        context.Error("missing \"name\": the template's name");
      } else {
        context.Error(fmt::format("expected an object (the template's root), got {}", JsonDescribe(entry->json)));
      }
      continue;
    }
    entry->name = name->get<std::string>();
    // The first file to claim a name keeps it, so file order decides which duplicate survives.
    if (auto it = byName_.find(entry->name); it != byName_.end()) {
      ReadContext::Scope scope(context, "name");
      context.Error(fmt::format("duplicate template name '{}' (also in {}); this file is skipped", entry->name,
                                it->second->label));
      continue;
    }
    // The map keeps a raw pointer, which stays valid as entries_ grows because the vector moves
    // the unique_ptr and not the Entry. It has to be taken before the move below.
    byName_.emplace(entry->name, entry.get());
    entries_.push_back(std::move(entry));
  }
  // Assets first: an asset read while a template is half built could not take a reference to it.
  // Reading them builds the templates they refer to.
  AssetDatabase::Current();
  for (auto& entry : entries_) {
    // Entries already built through Find, by an asset or by an earlier template in this loop, are
    // skipped.
    if (!entry->built) Build(*entry);
  }
}

void TemplateDatabase::Build(Entry& entry) {
  entry.building = true;
  ObjectIds ids;
  ReadContext context(entry.label, &ids);
  entry.root = ObjectReader(context).Read(entry.json);
  // Runs after the whole tree is read, so that references can point forward, and while building is
  // still set, so that a reference back to this template is refused too.
  context.ResolveDeferred();
  entry.json = nullptr;
  entry.building = false;
  entry.built = true;
  if (entry.root) nameOfRoot_.emplace(entry.root.get(), entry.name);
}

GameObject* TemplateDatabase::Find(const std::string& name, std::string* whyNot) {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    if (whyNot) *whyNot = fmt::format("unknown template '{}'", name);
    return nullptr;
  }
  Entry& entry = *it->second;
  // If A contains B and B contains A, building A calls Find for B, whose build calls Find for A
  // and ends here with null.
  if (entry.building) {
    if (whyNot)
      *whyNot = fmt::format("template '{}' refers to itself (a cycle); use {{\"object\": id}} inside a template", name);
    return nullptr;
  }
  if (!entry.built) Build(entry);
  if (!entry.root && whyNot) *whyNot = fmt::format("template '{}' failed to load", name);
  return entry.root.get();
}

const std::string* TemplateDatabase::NameOf(const GameObject* root) {
  if (!root || !Runtime::Exists()) return nullptr;
  auto& names = Runtime::Get().Service<TemplateDatabase>().nameOfRoot_;
  auto it = names.find(root);
  return it == names.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateDatabase::names() const {
  std::vector<std::string> out;
  for (auto& e : entries_) out.push_back(e->name);
  return out;
}

GameObject* Templates::Get(const std::string& name) {
  std::string whyNot;
  GameObject* root = TemplateDatabase::Current().Find(name, &whyNot);
  if (!root) Log::Error("Templates::Get: {}", whyNot);
  return root;
}

}  // namespace engine
