/*
 * Switches a fighter's look when its health runs out: Awake finds the Health, OnEnable resets the
 * look and subscribes, and OnHealthChanged flips it through ShowAlive.
 */
#include "game/Health/Views/SimpleDeathView.h"

#include "engine/data/TypeRegistry.h"
#include "game/Health/Health.h"

ENGINE_REGISTER(Game::SimpleDeathView);

namespace Game {

void SimpleDeathView::Describe(engine::Fields<SimpleDeathView> f) {
  f.Add("aliveElements", &SimpleDeathView::aliveElements);
  f.Add("deadElement", &SimpleDeathView::deadElement);
}

void SimpleDeathView::Awake() { _health = GetComponent<Health>(); }

void SimpleDeathView::OnEnable() {
  // The look starts alive whatever the Health holds; only a HealthChanged raised from here on can
  // turn it.
  ShowAlive(true);
  _enabledSubscriptions.push_back(_health->HealthChanged.Subscribe(this, &SimpleDeathView::OnHealthChanged));
}

void SimpleDeathView::OnDisable() { _enabledSubscriptions.clear(); }

void SimpleDeathView::OnHealthChanged(int health) {
  if (health <= 0) ShowAlive(false);
}

void SimpleDeathView::ShowAlive(bool alive) {
  for (auto& element : aliveElements) element->SetActive(alive);
  deadElement->SetActive(!alive);
}

}  // namespace Game
