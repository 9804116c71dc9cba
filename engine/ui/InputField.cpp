/*
 * Edits one line of text while the event system's focus is on the field. A tap or
 * ActivateInputField asks EventSystem for focus, Update then applies the frame's text and keys,
 * and BeginEdit and EndEdit are the event system's calls back at either end. Focus is stored in
 * EventSystem alone.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER(engine::InputField);

namespace engine {
namespace {

// Removes the last UTF-8 code point (continuation bytes are 10xxxxxx).
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // A two-byte character such as C3 A9 loses A9, a continuation byte, and then C3, which ends
    // the loop.
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::Describe(Fields<InputField> f) {
  Selectable::Describe(f);
  f.Add("text", &InputField::_text);
  f.Add("textComponent", &InputField::textComponent);
}

void InputField::Awake() {
  Selectable::Awake();
  Show();
}

void InputField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

bool InputField::isFocused() const { return EventSystem::Get().focused() == this; }

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled()) {
    Log::Warning("InputField '{}' is not active; it cannot be edited", name());
    return;
  }
  EventSystem::Get().SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) EventSystem::Get().SetFocus(nullptr);
}

void InputField::OnPointerTap(const PointerEvent&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::BeginEdit() { original_ = _text; }

void InputField::EndEdit() {
  // Handlers receive a reference, so a copy keeps their argument stable if one of them calls
  // SetText.
  std::string final = _text;
  Guarded("onEndEdit", this, [&] { onEndEdit.Raise(final); });
}

void InputField::Update() {
  if (!isFocused()) return;
  for (char c : Input::frameText()) {
    if (c != '\n' && c != '\r') _text += c;
  }
  for (TextKey key : Input::frameKeys()) {
    switch (key) {
      case TextKey::Backspace: PopCodePoint(_text); break;
      case TextKey::Cancel: _text = original_; [[fallthrough]];
      case TextKey::Submit:
        // Shown before focus is dropped, so onEndEdit handlers find the text component up to date.
        // Keys after this one in the frame are ignored.
        Show();
        DeactivateInputField();
        return;
    }
  }
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = _text;
}

}  // namespace engine
