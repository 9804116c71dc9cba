#pragma once
// engine::TemplateDatabase — the templates (prefabs) of the content root, one database per runtime
// (a runtime service), loaded on first use; engine::Templates — the static lookup.
//
// Files: <root>/templates/**/*.json, each one object tree in the object format (content/README.md)
// whose root "name" is the template's name (never taken from the path; a duplicate is an error).
// Each tree is built dormant: it belongs to no scene and gets no callbacks; copies are made with
// Instantiate. A template may contain instances of other templates; a cycle is an error. A template
// and an asset may refer to each other (a gem and its type): the asset database is loaded before the
// first template is built, whichever of the two is asked for first.
//
//   GameObject* gem = engine::Templates::Get("Gem");   // the dormant root; null and an error if unknown
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"

namespace engine {

class TemplateDatabase {
 public:
  TemplateDatabase();
  ~TemplateDatabase();

  // The current runtime's database, loaded on first use.
  static TemplateDatabase& Current();

  // The dormant root of template `name`, built on first request; null when it is unknown or being
  // built (a cycle), with the reason in `whyNot`.
  GameObject* Find(const std::string& name, std::string* whyNot = nullptr);

  // The name of the template whose root is `root`, or null. Does not load the database.
  static const std::string* NameOf(const GameObject* root);

  // Template names in file order.
  std::vector<std::string> names() const;

 private:
  struct Entry;
  void Load();
  void Build(Entry& entry);

  bool loaded_ = false;
  std::vector<std::unique_ptr<Entry>> entries_;  // in file order
  std::unordered_map<std::string, Entry*> byName_;
  std::unordered_map<const GameObject*, std::string> nameOfRoot_;
};

class Templates {
 public:
  static GameObject* Get(const std::string& name);
};

}  // namespace engine
