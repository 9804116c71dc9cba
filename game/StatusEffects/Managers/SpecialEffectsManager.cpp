/*
 * Runs the status effects when the turn reaches its effect step, then moves the turn on.
 * TryApplyEffects walks the enemies and hands each effect it finds to the matching Apply method;
 * both damage kinds share TickDamage, whose result tells ApplyDotEffect whether to spread. The
 * effects are plain components that hold the counters, so the progress of an effect lives on the
 * fighter and not in this manager.
 */
#include "game/StatusEffects/Managers/SpecialEffectsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/DamageBuffEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::SpecialEffectsManager);

namespace Game {

namespace {

// One damage-over-time tick on a living enemy; true when it killed the enemy. The effect is
// counted down and, at 0, removed.
template <typename Effect>
bool TickDamage(Enemy& enemy, Effect& effect) {
  Health& health = enemy.health();
  bool killed = false;
  // An enemy already at 0 health falls through to the removal with killed still false, so its
  // effect cannot spread a second time.
  if (effect.turnsRemaining > 0 && health.currentHealth() > 0) {
    health.SetCurrentHealth(engine::SubtractSaturated(health.currentHealth(), effect.damage));
    killed = health.currentHealth() <= 0;
    effect.turnsRemaining -= 1;
    // With 2 turns, damage 5 and health 12, the first tick leaves 7 health and returns here; the
    // second leaves 2 and goes on to the removal. A killing tick with turns left also returns
    // here, and the next pass removes the effect.
    if (effect.turnsRemaining > 0) return killed;
  }
  engine::Object::Destroy(effect);
  return killed;
}

}  // namespace

void SpecialEffectsManager::Describe(engine::Fields<SpecialEffectsManager> f) {
  Singleton<SpecialEffectsManager>::Describe(f);
  f.Add("_playerConfig", &SpecialEffectsManager::_playerConfig);
}

void SpecialEffectsManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &SpecialEffectsManager::OnTurnStepChanged);
}

void SpecialEffectsManager::OnTurnStepChanged(TurnStep currentStep) {
  // NextStep below raises the same event from inside this handler, so the other steps must return
  // here or the effects would be applied again for them.
  if (currentStep != TurnStep::PostAttacksSpecialEffect) return;
  TryApplyEffects();
  TurnQueue::instance->NextStep();
}

void SpecialEffectsManager::TryApplyEffects() {
  // A copy of the list: a spread or a kill never changes it, but a listener of a health change might.
  const EnemyList enemies = EnemiesManager::instance->enemies;
  for (const engine::Ref<Enemy>& ref : enemies) {
    if (!ref) continue;
    Enemy& enemy = *ref;
    engine::GameObject& object = *enemy.gameObject();
    if (auto* dot = object.GetComponent<DOTEffect>()) ApplyDotEffect(enemy, *dot);
    if (auto* buff = object.GetComponent<DamageBuffEffect>()) ApplyDamageBuffEffect(enemy, *buff);
    // Health is read afresh for each kind: an enemy that the DOTEffect tick brought to 0 loses its
    // fire effect here without more damage.
    if (auto* fire = object.GetComponent<FireDOTEffect>()) ApplyFireDotEffect(enemy, *fire);
  }
  engine::Ref<Player> player = PlayerManager::instance->GetPlayer();
  // Without a hero only the immunity countdown is skipped; the enemies' effects have already
  // ticked.
  if (!player) return;
  if (auto* immunity = player->gameObject()->GetComponent<ImmunityEffect>()) {
    if (immunity->turnsRemaining > 0) immunity->turnsRemaining -= 1;
  }
}

void SpecialEffectsManager::ApplyDotEffect(Enemy& enemy, DOTEffect& dotEffect) {
  // A removed effect stays readable until the end of the frame, so the spread may follow the tick.
  if (TickDamage(enemy, dotEffect)) SpreadDotEffect(dotEffect);
}

void SpecialEffectsManager::ApplyFireDotEffect(Enemy& enemy, FireDOTEffect& dotEffect) { TickDamage(enemy, dotEffect); }

void SpecialEffectsManager::ApplyDamageBuffEffect(Enemy& enemy, DamageBuffEffect& effect) {
  // Does nothing when the buff's setter has already applied it; otherwise the change is made now,
  // before the countdown.
  effect.ApplyChange(enemy);
  effect.turnsRemaining -= 1;
  if (effect.turnsRemaining > 0) return;
  // Must come before the removal: destroying the component does not itself restore the enemy's
  // damage.
  effect.TakeBack(enemy);
  engine::Object::Destroy(effect);
}

void SpecialEffectsManager::SpreadDotEffect(const DOTEffect& previousDotEffect) {
  const float s = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DOT_SPREAD);
  if (s <= 0.0f) return;
  for (const engine::Ref<Enemy>& ref : EnemiesManager::instance->enemies) {
    if (!ref || ref->health().currentHealth() <= 0) continue;
    DOTEffect& target = GetOrAddEffect<DOTEffect>(*ref->gameObject());
    // With s = 0.5 and damage 5 the target gets 7.5 rounded to 8. The result is stored as the new
    // damage, so a later spread from this target grows from 8.
    target.damage = engine::RoundToInt((1.0f + s) * static_cast<float>(previousDotEffect.damage));
    // Uses the full duration because the killing tick has already lowered turnsRemaining: a 3-turn
    // effect that kills on its second tick has 1 left, yet the target gets 3.
    target.turnsRemaining = previousDotEffect.maxTurns;
    target.maxTurns = previousDotEffect.maxTurns;
    return;
  }
}

}  // namespace Game
