#pragma once
// engine::WriteContext — the state of saving values to JSON: which objects belong to the tree being
// saved (references to them are written as ids) and the ids handed out so far.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;

class WriteContext {
 public:
  // `label` names the saved thing in warnings.
  explicit WriteContext(std::string label = "save") : label_(std::move(label)) {}

  // Marks a game object or component as part of the saved tree.
  void AddToTree(const Object* object) { tree_.insert(object); }
  bool InTree(const Object* object) const { return tree_.count(object) != 0; }

  // The id of a tree member, made on first use from its name ("Barrel", "Barrel.Health", with
  // "#2" and so on against clashes). The writer adds the ids to the nodes at the end.
  const std::string& IdOf(const Object* object);
  const std::unordered_map<const Object*, std::string>& ids() const { return ids_; }

  // A value that can't be written (written as null instead): one warning line.
  void Warning(std::string_view reason) const;

 private:
  std::string label_;
  std::unordered_set<const Object*> tree_;
  std::unordered_map<const Object*, std::string> ids_;
  std::unordered_set<std::string> taken_;
};

}  // namespace engine
