#pragma once
// Game::Defence — the defence points of a fighter, with a notification for every change.
//
// SetCurrentDefence(v): stores max(0, v), then raises DefenceChanged with the stored value (also
// when it did not change). `fullDefence` is set while the hero's defence turn is in force and
// cleared with it; enemies' attacks and a perk read it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace Game {

class Defence : public engine::Component {
 public:
  engine::Event<int> DefenceChanged;
  bool fullDefence = false;

  int currentDefence() const { return _currentDefence; }
  void SetCurrentDefence(int value);

  static void Describe(engine::Fields<Defence> f);

 private:
  int _currentDefence = 0;
};

}  // namespace Game
