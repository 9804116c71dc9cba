#pragma once
// Game::PlayableCharactersPanel — the main menu's characters tab: one button per hero of the
// roster, locked while the reached level (absolute id) is below the hero's minChapter, and the
// selected hero's name and stats (base + permanent bonus; run bonuses are not shown).
//
// - At its first frame: button i shows hero i's portrait and its click selects hero i; the panel
//   refreshes and then refreshes on every hero announcement. Buttons and heroes are paired up to
//   the shorter list (a different count is logged once).
// - When enabled after its first frame: refreshes.
// - Refresh: every button shows its inactive look when its hero is available, its locked look
//   otherwise, and is interactable only when available; the selected hero's button also shows its
//   active look (a selected hero that is not available shows both active and locked looks).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game {

class PlayableCharacter;

// One hero's button on the characters tab; no behaviour of its own.
class PlayableCharacterPickButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> portraitIcon;
  engine::Ref<engine::GameObject> activeGroup;
  engine::Ref<engine::GameObject> inactiveGroup;
  engine::Ref<engine::GameObject> lockedGroup;

  static void Describe(engine::Fields<PlayableCharacterPickButton> f);
};

// The selected hero's name and stats on the characters tab; no behaviour of its own.
class PickedCharacterView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> characterName;
  engine::Ref<engine::Text> maxHealthLabel;
  engine::Ref<engine::Text> damageLabel;
  engine::Ref<engine::Text> defenceLabel;

  static void Describe(engine::Fields<PickedCharacterView> f);
};

// Whether `hero` can be played: the reached level is at least its minChapter.
bool IsCharacterAvailable(const PlayableCharacter& hero);

class PlayableCharactersPanel : public BasePanel {
 public:
  void OnButonClicked(int id);

  static void Describe(engine::Fields<PlayableCharactersPanel> f);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Refresh();
  void OnCharacterChanged(const PlayableCharacter&) { Refresh(); }

  std::vector<engine::Ref<PlayableCharacterPickButton>> _buttons;
  engine::Ref<PickedCharacterView> _pickedView;
  bool _initialized = false;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
