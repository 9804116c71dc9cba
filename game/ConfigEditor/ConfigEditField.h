#pragma once
// Game::ConfigEditField — one row of the config editor: the field's name and a text input with
// its value. When editing ends, the text is read back for the field's kind (ConfigEditText.h) and
// written into the live owner in memory; a text that does not read leaves the field as it was
// and logs one error. List rows show their elements and write nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Game {

class ConfigEditField : public engine::Behaviour {
 public:
  // Binds the row to `field` of `parent` (the object or nested record that owns it) showing
  // `valueObj`, and listens to the input's end of editing.
  void SetField(const engine::FieldInfo* field, const engine::Json& valueObj, void* parent);
  void EditEnded(const std::string& text);

  const engine::FieldInfo* fieldInfo() const { return _fieldInfo; }

  static void Describe(engine::Fields<ConfigEditField> f);

 private:
  engine::Ref<engine::Text> _label;
  engine::Ref<engine::InputField> _input;
  const engine::FieldInfo* _fieldInfo = nullptr;
  void* _parentObject = nullptr;
  engine::Subscription _editEnded;
};

}  // namespace Game
