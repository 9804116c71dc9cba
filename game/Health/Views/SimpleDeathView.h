#pragma once
// Game::SimpleDeathView — swaps a fighter's living look for its dead look.
//
// When enabled: every object of `aliveElements` is shown, `deadElement` hidden, and the view
// follows the Health of its own object (taken at creation). When that health is set to 0 or
// below, the alive elements hide and the dead element shows; nothing switches back while the view
// stays enabled, and enabling it again (a reused fighter) restores the living look.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class Health;

class SimpleDeathView : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> aliveElements;
  engine::Ref<engine::GameObject> deadElement;

  static void Describe(engine::Fields<SimpleDeathView> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHealthChanged(int health);
  void ShowAlive(bool alive);

  engine::Ref<Health> _health;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
