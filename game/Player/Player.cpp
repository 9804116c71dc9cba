/*
 * Copies hero stats into the Health and Defence beside this component, first at creation and then
 * through two notifications. Stats flow one way, from PlayerStatsManager into those components. A
 * change of maximum health rescales the current health, while a change of defence simply
 * overwrites the value.
 */
#include "game/Player/Player.h"

#include <algorithm>
#include <climits>

#include "engine/data/TypeRegistry.h"
#include "game/Defence/Defence.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::Player);

namespace Game {
namespace {
// current / oldMax * newMax, truncated toward zero, in exact integer arithmetic.
int RescaledHealth(int current, int oldMax, int newMax) {
  if (oldMax == 0) return 0;
  // The product needs 64 bits: 100000 of 100000 at a new maximum of 50000 passes through
  // 5000000000 before the division brings it back to 50000.
  const long long scaled = static_cast<long long>(current) * newMax / oldMax;
  return static_cast<int>(std::clamp<long long>(scaled, INT_MIN, INT_MAX));
}
}  // namespace

void Player::Describe(engine::Fields<Player> f) { f.Add("arrowPivot", &Player::arrowPivot); }

void Player::Awake() {
  PlayerStatsManager& stats = *PlayerStatsManager::instance;
  _health = GetComponent<Health>();
  _health->SetMaxHealth(std::max(0, stats.GetMaxHealth()));
  // Follows the maximum, because the setter clamps to it.
  _health->SetCurrentHealth(DataManager::GetInt(SaveKeys::runHealth, stats.GetMaxHealth()));
  _subscriptions.push_back(PlayerStatsManager::MaxHealthUpdated.Subscribe(this, &Player::OnMaxHealthUpdated));
  _defence = GetComponent<Defence>();
  _defence->SetCurrentDefence(stats.GetDefence());
  _defence->fullDefence = false;
  _subscriptions.push_back(PlayerStatsManager::DefenceUpdated.Subscribe(this, &Player::OnDefenceUpdated));
}

void Player::OnMaxHealthUpdated(int maxHealth) {
  const int current = _health->currentHealth();
  // Both values are read before SetMaxHealth, which replaces the maximum the fraction is based on.
  const int oldMax = _health->maxHealth();
  _health->SetMaxHealth(std::max(0, maxHealth));
  _health->SetCurrentHealth(RescaledHealth(current, oldMax, maxHealth));
}

void Player::OnDefenceUpdated(int defence) { _defence->SetCurrentDefence(defence); }

}  // namespace Game
