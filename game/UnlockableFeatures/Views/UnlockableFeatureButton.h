#pragma once
// Game::UnlockableFeatureButton — a main-menu button that stays locked until the campaign reaches
// its chapter (chapters counted from 0, like LevelManager's absolute level L).
//
// - Unlocked when L > _chapterID, or when L = _chapterID and the feature's key
//   ("unlockableFeatID" + _featureID) is 1: on its very chapter the button waits for the unlock
//   highlight (FeatureUnlockedView) to be tapped once; past it, it is open whatever the key.
// - SwitchState(unlocked): _lockedGroup shown exactly while locked, _unlockedGroup while
//   unlocked, and the button interactable exactly when unlocked.
// - At creation it takes the first button in its children; while enabled it listens to the game
//   state and refreshes on every entry into MainMenu, and once each time it is enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace engine {
class Button;
}

namespace Game {

class UnlockableFeatureButton : public engine::Behaviour {
 public:
  void Refresh();
  void SwitchState(bool unlocked);
  void OnGameStateChanged(GameState cur, GameState prev);

  int chapterID() const { return _chapterID; }
  const std::string& featureID() const { return _featureID; }
  engine::Button* button() const { return _button.get(); }
  // The feature's key: "unlockableFeatID" directly followed by the id.
  std::string Key() const;
  // The highlight of this feature has been tapped (its key is 1).
  bool UnlockSeen() const;

  static void Describe(engine::Fields<UnlockableFeatureButton> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  int _chapterID = 0;
  std::string _featureID;
  engine::Ref<engine::GameObject> _lockedGroup;
  engine::Ref<engine::GameObject> _unlockedGroup;
  engine::Ref<engine::Button> _button;
};

}  // namespace Game
