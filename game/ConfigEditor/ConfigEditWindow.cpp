/*
 * Walks config assets through their field descriptions and builds labels and edit rows under
 * `_parent`. The recursion is mutual: DrawFields hands each field to DrawContent, which goes back
 * to DrawFields for a nested record, directly, or for a referenced object, through DrawReferent.
 * `walking_` and `depth_` are shared by the whole walk, so each level must undo its own change on
 * the way out. Rows receive pointers to the live owners, which must therefore outlive them.
 */
#include "game/ConfigEditor/ConfigEditWindow.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigEditor/ConfigEditField.h"
#include "game/ConfigEditor/ConfigEditList.h"

ENGINE_REGISTER(Game::ConfigEditWindow);

namespace Game {
namespace {

using engine::FieldKind;

bool IsPrimitiveOrEnum(FieldKind kind) {
  return kind == FieldKind::Bool || kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::Enum;
}

}  // namespace

void ConfigEditWindow::Describe(engine::Fields<ConfigEditWindow> f) {
  f.Add("_soList", &ConfigEditWindow::_soList);
  f.Add("_parent", &ConfigEditWindow::_parent);
  f.Add("_label", &ConfigEditWindow::_label);
  f.Add("_field", &ConfigEditWindow::_field);
  f.Add("_divider", &ConfigEditWindow::_divider);
}

void ConfigEditWindow::Awake() {
  // This must be filled before the first asset is drawn: DrawContent looks kinds up here, and with
  // an empty list vectors and strings would get a bare label instead of an edit row.
  _supportedTypes = {FieldKind::Vector2, FieldKind::Vector3, FieldKind::String};
  for (const engine::Ref<engine::Asset>& config : _soList->configs) SpawnUIForConfig(config.get());
}

void ConfigEditWindow::SpawnUIForConfig(engine::Asset* config) {
  if (!config) {
    engine::Log::Warning("ConfigEditWindow: an entry of the edit list names no asset; skipped");
    return;
  }
  AddLabel(config->name());
  DrawReferent(config);
  engine::Instantiate(*_divider, _parent.get());
}

void ConfigEditWindow::DrawContent(const engine::FieldInfo& field, const engine::Json& objectToDraw,
                                   void* objectParent) {
  engine::Log::Info("Drawing field: {}", field.name);
  const bool supported = std::find(_supportedTypes.begin(), _supportedTypes.end(), field.kind) != _supportedTypes.end();
  if (IsPrimitiveOrEnum(field.kind) || supported) {
    engine::Instantiate(*_field, _parent.get())->SetField(&field, objectToDraw, objectParent);
    return;
  }
  AddLabel(field.name);
  if (field.kind == FieldKind::Record) {
    void* record = field.address(objectParent);
    if (walking_.insert(record).second) {
      DrawFields(field.record(), record);
      walking_.erase(record);
    }
  } else if (field.kind == FieldKind::Reference) {
    DrawReferent(field.referent(objectParent));
  } else if (field.kind == FieldKind::List) {
    engine::Instantiate(*_field, _parent.get())->SetField(&field, objectToDraw, objectParent);
  }
}

void ConfigEditWindow::DrawReferent(const engine::Object* target) {
  const engine::TypeInfo* type = target ? engine::TypeRegistry::Of(*target) : nullptr;
  // The insert fails for an object already on the current path, which ends a cycle A, B, A at the
  // second A. The erase after the walk keeps only the current path in the set, so an asset
  // referenced by two sibling fields is drawn both times.
  if (!type || !walking_.insert(target).second) return;
  // The const is cast away because the edit rows write into the owner through this pointer.
  DrawFields(type->fields(), const_cast<void*>(type->Self(target)));
  walking_.erase(target);
}

void ConfigEditWindow::DrawFields(const engine::FieldList& fields, void* owner) {
  // An asset's own fields are drawn at depth 0, so eight nested calls pass and the ninth is
  // refused. Returning before the increment keeps the counter balanced.
  if (depth_ >= kMaxDepth) {
    engine::Log::Warning("ConfigEditWindow: '{}' lies more than {} levels deep; its fields are not shown",
                         fields.typeName(), kMaxDepth);
    return;
  }
  ++depth_;
  for (const engine::FieldInfo& field : fields.fields()) {
    if (!field.isPublic) continue;
    const engine::Json value = field.Get(owner);
    if (!value.is_null()) DrawContent(field, value, owner);
  }
  --depth_;
}

void ConfigEditWindow::AddLabel(const std::string& text) { engine::Instantiate(*_label, _parent.get())->text = text; }

}  // namespace Game
