#pragma once
// Game::PlayerSkinChanger — puts the selected hero's model under the hero (on the hero's object,
// next to PlayerAnimator).
//
// While enabled it follows PlayableCharactersManager::PlayableCharacterChanged; enabling it also
// shows the current hero at once when the roster manager exists and has one. Showing hero c: the
// model shown is returned to its pool; a pooled copy of c.prefab under `_parent` (unrotated) at
// local position 0 and local scale 1 becomes `_currentPreview`; 0.1 s later in unscaled time (so
// also while the game is paused) the animator restarts on it (PlayerAnimator::RestartPlayer). The
// delayed restart belongs to this object: it never runs after the hero is destroyed, and a newer
// model change replaces a pending one. The model stays while disabled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace Game {

class PlayerAnimator;
struct PlayableCharacter;

class PlayerSkinChanger : public engine::Behaviour {
 public:
  static constexpr float kRestartDelay = 0.1f;

  engine::GameObject* currentPreview() const { return _currentPreview.get(); }

  static void Describe(engine::Fields<PlayerSkinChanger> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPlayableCharacterChanged(const PlayableCharacter& character);

  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::GameObject> _currentPreview;
  engine::Ref<PlayerAnimator> _playerAnimator;
  engine::Tween _restart;
};

}  // namespace Game
