/*
 * Applies the effects of day events to the hero and the run. A new passive event is applied as
 * soon as ChapterManager announces it, while other effects arrive through ExecuteEffects; both
 * paths send each effect through ExecuteEffect to the manager concerned and end in Resolved.
 * ChapterManager clears the saved resolved flag before its announcement, so the value set here
 * stands.
 */
#include "game/Chapters/Managers/DayEventEffectController.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::DayEventEffectController);

namespace Game {
namespace {
// 0.25 of 90 is 22.5 and becomes 22, as ties go to even; 0.01 of 40 becomes 0, so a small bonus
// can vanish.
int Round(float fraction, int of) { return engine::RoundToInt(fraction * static_cast<float>(of)); }
}  // namespace

void DayEventEffectController::OnAwake() {
  ListenWhileEnabled(ChapterManager::DayEventChanged, &DayEventEffectController::OnDayEventChanged);
  SetStatus(Status::Ready);
}

void DayEventEffectController::OnDayEventChanged(DayEventConfig* config) {
  auto* passive = dynamic_cast<PassiveEvent*>(config);
  // The cast yields null for other event kinds and for a null event. The flag stops a resumed run
  // from applying the same event again.
  if (!passive || passive->wasResolvedBefore) return;
  ExecutePassiveEvent(*passive);
  Resolved();
}

// An effect that throws leaves the earlier ones applied and Resolved uncalled.
void DayEventEffectController::ExecuteEffects(const std::vector<Effect>& effects) {
  for (const Effect& effect : effects) ExecuteEffect(effect);
  Resolved();
}

void DayEventEffectController::Resolved() {
  // Raised before the state is checked, so a listener that leaves Gameplay also prevents the save
  // below.
  DayEffectsResolved.Raise();
  if (GameStateManager::instance && GameStateManager::instance->currentGameState() != GameState::Gameplay) return;
  DataManager::SetBool(SaveKeys::runLastEventResolved, true);
}

void DayEventEffectController::ExecuteEffect(const Effect& effect) {
  const auto [type, value] = effect;
  // Relies on the enum order: MAXHP, ATK and DEF are the values 4 to 6, and a type added after
  // them would fetch the manager too.
  PlayerStatsManager* stats = type >= RewardType::MAXHP ? &*PlayerStatsManager::instance : nullptr;
  switch (type) {
    case RewardType::NONE: break;
    case RewardType::EXP: ExperienceManager::instance->AddExperience(engine::RoundToInt(value)); break;
    case RewardType::GOLD: CurrencyManager::instance->AddRunDefaultCurrency(engine::RoundToInt(value)); break;
    case RewardType::HP: AddHealth(value); break;
    case RewardType::MAXHP: stats->UpgradeMaxHealth(false, Round(value, stats->GetPermanentHealth())); break;
    case RewardType::ATK: stats->UpgradeDamage(false, Round(value, stats->GetPermanentDamage())); break;
    case RewardType::DEF: stats->UpgradeDefence(false, Round(value, stats->GetPermanentDefence())); break;
  }
}

// HP comes before MAXHP, so the heal is measured before this event's own max health bonus is
// added.
void DayEventEffectController::ExecutePassiveEvent(const PassiveEvent& passiveEvent) {
  const Effect fields[] = {{RewardType::EXP, static_cast<float>(passiveEvent.expGain)},
                           {RewardType::GOLD, static_cast<float>(passiveEvent.goldGain)},
                           {RewardType::HP, passiveEvent.healthBonus},
                           {RewardType::MAXHP, passiveEvent.maxHealthBonus},
                           {RewardType::ATK, passiveEvent.damageBonus},
                           {RewardType::DEF, passiveEvent.defenceBonus}};
  for (const Effect& field : fields) {
    if (field.second != 0) ExecuteEffect(field);
  }
}

void DayEventEffectController::AddHealth(float fraction) {
  engine::Ref<Player> player = PlayerManager::instance->GetPlayer();
  if (!player) throw engine::MissingReference("DayEventEffectController: there is no hero to heal or hurt");
  Health* health = player->gameObject()->GetComponent<Health>();
  if (!health)
    throw engine::MissingReference("DayEventEffectController: the hero '" + player->name() + "' has no Health");
  const int change = Round(fraction, PlayerStatsManager::instance->GetMaxHealth());
  // Added in 64 bits, since the sum of two ints could overflow before the clamp.
  const long long next = static_cast<long long>(health->currentHealth()) + change;
  health->SetCurrentHealth(static_cast<int>(std::clamp<long long>(next, 1, INT_MAX)));
}

}  // namespace Game
