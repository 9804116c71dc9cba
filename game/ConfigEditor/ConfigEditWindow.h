#pragma once
// Game::ConfigEditWindow — the developer's window over live config assets: for each asset of
// `_soList`, in order, a label with the asset's name, then its public fields (those whose name
// does not start with '_') whose value is set, then a divider.
//
// Each field (DrawContent) first logs "Drawing field: <name>". A bool, number, enum, string or
// vector gets an edit row (ConfigEditField). Any other value gets a label with the field's name
// and then the rows of its own public fields, depth first: a nested record's (edits reach the
// record inside the asset) and a referenced asset's or template component's. A list gets its
// label and one row for the whole list (which edits nothing). Colours, integer vectors,
// rotations, curves and polymorphic records show their label only.
// The walk never enters an object it is already inside (a reference cycle) and stops, with a
// warning, below kMaxDepth levels. The rows are built once, when the window is created; nothing
// is saved.
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace engine {
class Asset;
class Image;
class Transform;
class Text;
}  // namespace engine

namespace Game {

class ConfigEditField;
class ConfigEditList;

class ConfigEditWindow : public engine::Behaviour {
 public:
  static constexpr int kMaxDepth = 8;

  void SpawnUIForConfig(engine::Asset* config);
  void DrawContent(const engine::FieldInfo& field, const engine::Json& objectToDraw, void* objectParent);

  static void Describe(engine::Fields<ConfigEditWindow> f);

 protected:
  void Awake() override;

 private:
  void DrawFields(const engine::FieldList& fields, void* owner);
  void DrawReferent(const engine::Object* target);
  void AddLabel(const std::string& text);

  engine::Ref<ConfigEditList> _soList;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::Text> _label;
  engine::Ref<ConfigEditField> _field;
  engine::Ref<engine::Image> _divider;
  std::vector<engine::FieldKind> _supportedTypes;

  std::unordered_set<const void*> walking_;  // the owners the walk is inside
  int depth_ = 0;
};

}  // namespace Game
