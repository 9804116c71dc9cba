/*
 * Adds saved bonuses to the selected hero's base stats and tells listeners whenever a total may
 * have changed. The three upgrade methods share one routine that changes a bonus, raises the
 * events and saves; clearing a run and switching heroes raise the same update events. Totals are
 * computed on demand and never stored, so the six bonuses are the only state to keep right. Every
 * total needs a selected hero, including those computed for an event.
 */
#include "game/Player/Managers/PlayerStatsManager.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::PlayerStatsManager);

namespace Game {
namespace {
// A saved bonus, within the sane bounds.
int LoadBonus(std::string_view key) {
  const int saved = DataManager::GetInt(key, 0);
  // A saved 5,000,000 becomes 1,000,000 and -5,000,000 becomes -1,000,000. Only the value in
  // memory changes here; the stored one stays until the next Save.
  const int kept = engine::Clamp(saved, -PlayerStatsManager::kMaxSavedBonus, PlayerStatsManager::kMaxSavedBonus);
  if (kept != saved) {
    engine::Log::Warning("PlayerStatsManager: the saved \"{}\" of {} is beyond +-{}; using {}", key, saved,
                         PlayerStatsManager::kMaxSavedBonus, kept);
  }
  return kept;
}

// Widening the first term makes the whole addition run in long long: 2,000,000,000 + 1,000,000,000
// reaches 3,000,000,000 intact and is then held at 2,147,483,647. The third term defaults to 0 for
// sums of two.
int Sum(int a, int b, int c = 0) { return engine::SaturateToInt(static_cast<long long>(a) + b + c); }
}  // namespace

void PlayerStatsManager::OnAwake() {
  _maxHealthRunBonus = LoadBonus(SaveKeys::statsMaxHealthRun);
  _maxHealthPermanentBonus = LoadBonus(SaveKeys::statsMaxHealthPermanent);
  _damageRunBonus = LoadBonus(SaveKeys::statsDamageRun);
  _damagePermanentBonus = LoadBonus(SaveKeys::statsDamagePermanent);
  _defenceRunBonus = LoadBonus(SaveKeys::statsDefenceRun);
  _defencePermanentBonus = LoadBonus(SaveKeys::statsDefencePermanent);
  SetStatus(Status::Ready);
  // Joined last, so a hero change can't announce totals built on bonuses that are not loaded yet.
  _subscriptions.push_back(PlayableCharactersManager::PlayableCharacterChanged.Subscribe(
      this, &PlayerStatsManager::OnPlayableCharacterChanged));
}

const PlayableCharacter& PlayerStatsManager::Hero() const {
  const PlayableCharacter* hero = PlayableCharactersManager::instance->CurrentCharacter();
  if (!hero) throw engine::MissingReference("PlayerStatsManager: no hero is selected");
  return *hero;
}

int PlayerStatsManager::GetMaxHealth() const {
  return Sum(Hero().maxHealth, _maxHealthPermanentBonus, _maxHealthRunBonus);
}
int PlayerStatsManager::GetDamage() const { return Sum(Hero().damage, _damagePermanentBonus, _damageRunBonus); }
int PlayerStatsManager::GetDefence() const { return Sum(Hero().defence, _defencePermanentBonus, _defenceRunBonus); }
int PlayerStatsManager::GetPermanentHealth() const { return Sum(Hero().maxHealth, _maxHealthPermanentBonus); }
int PlayerStatsManager::GetPermanentDamage() const { return Sum(Hero().damage, _damagePermanentBonus); }
int PlayerStatsManager::GetPermanentDefence() const { return Sum(Hero().defence, _defencePermanentBonus); }

// The caller passes one stat's two bonuses, two events and getter, which must all belong to the
// same stat. With base 100, permanent 20 and run 5, a permanent upgrade of 10 makes the permanent
// bonus 30, and both events carry 135.
void PlayerStatsManager::Upgrade(int& permanentBonus, int& runBonus, bool permanent, int bonus,
                                 engine::Event<int>& updated, engine::Event<int>& permanentlyUpgraded, Getter total) {
  // A reference, so the addition below writes straight into the member field.
  int& changed = permanent ? permanentBonus : runBonus;
  changed = Sum(changed, bonus);
  updated.Raise((this->*total)());
  // The total is computed again because a listener of the first event may have upgraded the stat
  // in between.
  if (permanent) permanentlyUpgraded.Raise((this->*total)());
  Save();
}

void PlayerStatsManager::UpgradeMaxHealth(bool permanent, int bonus) {
  Upgrade(_maxHealthPermanentBonus, _maxHealthRunBonus, permanent, bonus, MaxHealthUpdated,
          MaxHealthPermanentlyUpgraded, &PlayerStatsManager::GetMaxHealth);
}

void PlayerStatsManager::UpgradeDamage(bool permanent, int bonus) {
  Upgrade(_damagePermanentBonus, _damageRunBonus, permanent, bonus, DamageUpdated, DamagePermanentlyUpgraded,
          &PlayerStatsManager::GetDamage);
}

void PlayerStatsManager::UpgradeDefence(bool permanent, int bonus) {
  Upgrade(_defencePermanentBonus, _defenceRunBonus, permanent, bonus, DefenceUpdated, DefencePermanentlyUpgraded,
          &PlayerStatsManager::GetDefence);
}

void PlayerStatsManager::ClearRun() {
  // All three are zeroed before the first event, so no listener sees a half-cleared run.
  _defenceRunBonus = 0;
  _damageRunBonus = 0;
  _maxHealthRunBonus = 0;
  RunCleared.Raise();
  // Each total is computed just before its own event, so a bonus changed by a RunCleared listener
  // is already included.
  MaxHealthUpdated.Raise(GetMaxHealth());
  DamageUpdated.Raise(GetDamage());
  DefenceUpdated.Raise(GetDefence());
  Save();
}

void PlayerStatsManager::OnPlayableCharacterChanged(const PlayableCharacter&) {
  // The totals come from the manager's current hero, not from the argument, so the new hero must
  // already be current when the change is announced.
  MaxHealthUpdated.Raise(GetMaxHealth());
  DamageUpdated.Raise(GetDamage());
  DefenceUpdated.Raise(GetDefence());
}

// Writes all six values whichever one changed, so callers need not track what to store.
void PlayerStatsManager::Save() const {
  DataManager::SetInt(SaveKeys::statsMaxHealthRun, _maxHealthRunBonus);
  DataManager::SetInt(SaveKeys::statsMaxHealthPermanent, _maxHealthPermanentBonus);
  DataManager::SetInt(SaveKeys::statsDamageRun, _damageRunBonus);
  DataManager::SetInt(SaveKeys::statsDamagePermanent, _damagePermanentBonus);
  DataManager::SetInt(SaveKeys::statsDefenceRun, _defenceRunBonus);
  DataManager::SetInt(SaveKeys::statsDefencePermanent, _defencePermanentBonus);
}

}  // namespace Game
