#pragma once
// engine::InputField — a single-line text entry.
//
// - A tap while interactable starts editing (the event system's focus, EventSystem.h); so does
//   ActivateInputField. While editing, the field takes the frame's typed text and editing keys
//   from engine::Input during its Update, the text first: typed text is appended (line breaks
//   dropped), Backspace removes the last character (one UTF-8 code point), Submit ends editing,
//   Cancel restores the text from when editing began and ends editing.
// - Editing ends with Submit, Cancel, DeactivateInputField, a press anywhere outside the field,
//   focusing another field, or the field being disabled; `onEndEdit` is then raised once with
//   the final text (inside the engine's callback boundary).
// - SetText changes the text without any event. `textComponent`, when set, shows the text.
// - Backends feed keyboard input through Input::InjectText and Input::InjectKey; tests too.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public TapHandler {
 public:
  Ref<Text> textComponent;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerTap(const PointerEvent& event) override;

  static void Describe(Fields<InputField> f);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  void BeginEdit();  // called by the event system when focus arrives
  void EndEdit();    // called by the event system when focus leaves
  void Show();

  std::string _text;
  std::string original_;  // the text when editing began
};

}  // namespace engine
