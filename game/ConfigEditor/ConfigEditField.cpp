/*
 * Carries one field's value from JSON into the input's text and back: SetField fills the row and
 * subscribes, EditEnded parses the text and writes the result. The field description and the owner
 * are held as raw pointers, so both must outlive the row's use.
 */
#include "game/ConfigEditor/ConfigEditField.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ConfigEditor/ConfigEditText.h"

ENGINE_REGISTER(Game::ConfigEditField);

namespace Game {

void ConfigEditField::Describe(engine::Fields<ConfigEditField> f) {
  f.Add("_label", &ConfigEditField::_label);
  f.Add("_input", &ConfigEditField::_input);
}

void ConfigEditField::SetField(const engine::FieldInfo* field, const engine::Json& valueObj, void* parent) {
  _fieldInfo = field;
  _parentObject = parent;
  _label->text = field->name;
  _input->SetText(ConfigEditText(valueObj, field->kind));
  _editEnded = _input->onEndEdit.Subscribe(this, &ConfigEditField::EditEnded);
}

void ConfigEditField::EditEnded(const std::string& text) {
  if (!_fieldInfo || !_parentObject) return;
  std::string error;
  std::optional<engine::Json> value = ReadConfigEdit(_fieldInfo->kind, text, error);
  if (!value) {
    // An empty result without a message means the kind has no text reading, such as a list, so the
    // edit is dropped without a log line.
    if (!error.empty()) {
      engine::Log::Error("ConfigEditField '{}': {}; the field is unchanged", _fieldInfo->name, error);
    }
    return;
  }
  _fieldInfo->Set(_parentObject, *value, "ConfigEditField '" + _fieldInfo->name + "'");
}

}  // namespace Game
