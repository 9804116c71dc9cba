/*
 * Keeps a name, a portrait and a model in step with the selected hero. The shared base class
 * supplies both triggers, the change event and the enable, and sends each to the subclass's Apply,
 * which does the drawing.
 */
#include "game/PlayableCharacters/Views/PlayableCharacterViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"

ENGINE_REGISTER(Game::PlayableCharacterNameLabel);
ENGINE_REGISTER(Game::PlayableCharacterPortrait);
ENGINE_REGISTER(Game::PlayableCharacterPreview);

namespace Game {

void SelectedCharacterView::Awake() {
  ListenWhileEnabled(PlayableCharactersManager::PlayableCharacterChanged, &SelectedCharacterView::Apply);
}

void SelectedCharacterView::OnEnable() {
  if (PlayableCharactersManager::instance) {
    // With no hero selected Apply is not called, so the view keeps whatever it showed before.
    if (const PlayableCharacter* hero = PlayableCharactersManager::instance->CurrentCharacter()) Apply(*hero);
  }
}

void PlayableCharacterNameLabel::OnEnable() {
  // The component is fetched before the base OnEnable because that call may run Apply at once, and
  // Apply writes through _label.
  _label = GetComponent<engine::Text>();
  SelectedCharacterView::OnEnable();
}

void PlayableCharacterNameLabel::Apply(const PlayableCharacter& hero) { _label->text = hero.name; }

void PlayableCharacterPortrait::OnEnable() {
  // Same order as in the name label: Apply writes through _image, so it must be set first.
  _image = GetComponent<engine::Image>();
  SelectedCharacterView::OnEnable();
}

void PlayableCharacterPortrait::Apply(const PlayableCharacter& hero) { _image->sprite = hero.portraitIcon; }

void PlayableCharacterPreview::Apply(const PlayableCharacter& hero) {
  ObjectPoolManager& pools = *ObjectPoolManager::instance;
  // The old model goes back before the new one is taken, also when the hero is the same. On the
  // first Apply, or once the model has been destroyed, there is nothing to return.
  if (_currentPreview) pools.Despawn(*_currentPreview);
  engine::GameObject* model = pools.Spawn(*hero.prefab, {}, engine::Quaternion::identity(), transform());
  // Set after the model is parented, so position and scale are relative to this object whatever
  // the pooled instance carried from earlier use.
  model->transform()->SetLocalPosition({});
  model->transform()->SetLocalScale({1, 1, 1});
  _currentPreview = model;
}

}  // namespace Game
