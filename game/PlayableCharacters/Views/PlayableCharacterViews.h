#pragma once
// The views of the selected hero. Each, while enabled, follows
// PlayableCharactersManager::PlayableCharacterChanged and, when enabled, applies the selected hero
// at once (when there is one).
//
// - PlayableCharacterNameLabel: the Text on its own object shows the hero's name.
// - PlayableCharacterPortrait: the Image on its own object shows the hero's portraitIcon.
// - PlayableCharacterPreview: the hero's model, taken from its pool under this object (local
//   position 0, no rotation, scale 1); the previous model goes back to its pool. The model is
//   kept while the view is disabled and replaced when it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game {

class PlayableCharacter;

class SelectedCharacterView : public engine::Behaviour {
 protected:
  void Awake() override;
  void OnEnable() override;
  virtual void Apply(const PlayableCharacter& hero) = 0;
};

class PlayableCharacterNameLabel : public SelectedCharacterView {
 public:
  static void Describe(engine::Fields<PlayableCharacterNameLabel>) {}

 protected:
  void OnEnable() override;
  void Apply(const PlayableCharacter& hero) override;

 private:
  engine::Ref<engine::Text> _label;
};

class PlayableCharacterPortrait : public SelectedCharacterView {
 public:
  static void Describe(engine::Fields<PlayableCharacterPortrait>) {}

 protected:
  void OnEnable() override;
  void Apply(const PlayableCharacter& hero) override;

 private:
  engine::Ref<engine::Image> _image;
};

class PlayableCharacterPreview : public SelectedCharacterView {
 public:
  engine::GameObject* currentPreview() const { return _currentPreview.get(); }
  static void Describe(engine::Fields<PlayableCharacterPreview>) {}

 protected:
  void Apply(const PlayableCharacter& hero) override;

 private:
  engine::Ref<engine::GameObject> _currentPreview;
};

}  // namespace Game
