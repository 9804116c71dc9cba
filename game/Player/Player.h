#pragma once
// Game::Player — the hero on the battlefield: sets up the Health and Defence on its own object
// from the hero stats (PlayerStatsManager) and the saved run health, and keeps them in step.
//
// Creation step, in this order:
// 1. takes the Health of its object; its maximum becomes max(0, GetMaxHealth()) (MaxHealthChanged);
// 2. its current value becomes the int "run_Health" (default GetMaxHealth()) through the
//    clamping setter: no saved run starts at full health, a saved run at the saved health;
// 3. joins MaxHealthUpdated;
// 4. takes the Defence of its object; its value becomes GetDefence() (floored at 0), fullDefence
//    false; 5. joins DefenceUpdated. It leaves both notifications when destroyed.
// "run_Health" is read only here; it is written by the run save, not by this component.
//
// On MaxHealthUpdated(m), with c and M the current and maximum health before the change: the
// maximum becomes max(0, m); the health becomes c * m / M in exact integer arithmetic, truncated
// toward zero (0 when M is 0), through the clamping setter. So the hero keeps its health fraction
// (50 of 100 at a new maximum of 120 gives 60; 95 of 100 at 90 gives 85) and an unchanged maximum
// keeps the health exactly.
// On DefenceUpdated(v): the defence becomes v (floored at 0), replacing whatever it held.
//
// Needs Health and Defence on its object and a live PlayerStatsManager (else the creation step
// fails with engine::MissingReference). `arrowPivot` is where the hero's arrows start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace Game {

class Health;
class Defence;

class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> arrowPivot;

  static void Describe(engine::Fields<Player> f);

 protected:
  void Awake() override;

 private:
  void OnMaxHealthUpdated(int maxHealth);
  void OnDefenceUpdated(int defence);

  engine::Ref<Health> _health;
  engine::Ref<Defence> _defence;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
