#pragma once
// Game::EvolutionTreeButton — a button that shows (`_open` true) or hides (`_open` false) the
// evolution tree panel `_panel`, with the Button of its own object. It stands in for the main
// menu's evolution tab.
//
// The panel is authored shown, so that it is created with the menu, loads its state and follows
// the balance from the start (its notification icon lives on the opening button); the opening
// button hides it at its own first frame, once every object of the menu has been created.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class EvolutionTreePanel;

class EvolutionTreeButton : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<EvolutionTreeButton> f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClick();

  engine::Ref<EvolutionTreePanel> _panel;
  bool _open = true;
  engine::Subscription _clicked;
};

}  // namespace Game
