/*
 * Swaps the hero's visible model through the object pool when the selected character changes.
 * Enabling and the change notification share one handler, so enabling again also returns the shown
 * model and spawns it anew. After each swap a delayed call tells PlayerAnimator to look up the new
 * model's animator.
 */
#include "game/Player/Views/PlayerSkinChanger.h"

#include "engine/core/Quaternion.h"
#include "engine/data/TypeRegistry.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Views/PlayerAnimator.h"

ENGINE_REGISTER(Game::PlayerSkinChanger);

namespace Game {

void PlayerSkinChanger::Describe(engine::Fields<PlayerSkinChanger> f) { f.Add("_parent", &PlayerSkinChanger::_parent); }

void PlayerSkinChanger::Awake() {
  ListenWhileEnabled(PlayableCharactersManager::PlayableCharacterChanged,
                     &PlayerSkinChanger::OnPlayableCharacterChanged);
}

void PlayerSkinChanger::OnEnable() {
  _playerAnimator = GetComponent<PlayerAnimator>();
  if (PlayableCharactersManager::instance) {
    // Without a selected character the model already shown stays in place.
    if (const PlayableCharacter* current = PlayableCharactersManager::instance->CurrentCharacter())
      OnPlayableCharacterChanged(*current);
  }
}

void PlayerSkinChanger::OnPlayableCharacterChanged(const PlayableCharacter& character) {
  ObjectPoolManager& pools = *ObjectPoolManager::instance;
  if (_currentPreview) pools.Despawn(*_currentPreview);
  _currentPreview = nullptr;
  engine::GameObject* model = pools.Spawn(*character.prefab, {}, engine::Quaternion::identity(), &*_parent);
  // Position and scale are set after the model has its parent, so both are relative to _parent.
  model->transform()->SetLocalPosition({});
  model->transform()->SetLocalScale(engine::Vector3::one());
  _currentPreview = model;
  // A quick second change cancels the pending restart, so only the latest model triggers one.
  _restart.Kill();
  _restart = engine::Tween::DelayedCall(
                 kRestartDelay,
                 [this] {
                   // PlayerAnimator is optional here, and it is checked when the delay ends, not
                   // when the call is scheduled.
                   if (_playerAnimator) _playerAnimator->RestartPlayer();
                 },
                 this)
                 .SetUnscaled();
}

}  // namespace Game
