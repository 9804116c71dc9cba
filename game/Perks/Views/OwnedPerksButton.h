#pragma once
// Game::OwnedPerksButton — a button that shows (`_open` true) or hides (`_open` false) the
// owned-perks panel `_panel`, with the Button of its own object: the opener beside the fight's
// perk row, and the panel's own close button.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class OwnedPerksPanel;

class OwnedPerksButton : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<OwnedPerksButton> f);

 protected:
  void Awake() override;

 private:
  void OnClick();

  engine::Ref<OwnedPerksPanel> _panel;
  bool _open = true;
  engine::Subscription _clicked;
};

}  // namespace Game
