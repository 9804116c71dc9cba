// The status effects and their per-turn tick: damage over time (with the spread from a killed
// enemy), fire, the temporary enemy damage change and the hero's immunity count-down; and the
// two icons that show an enemy's remaining damage-over-time and fire turns.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "game/Perks/PerkEffectType.h"
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/DamageBuffEffect.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"
#include "game/StatusEffects/Managers/SpecialEffectsManager.h"
#include "game/StatusEffects/Views/DOTEffectIcon.h"
#include "game/StatusEffects/Views/FireDOTEffectIcon.h"
#include "tests/game/StatusEffects/FightWorld.h"

namespace {

using Game::DamageBuffEffect;
using Game::DOTEffect;
using Game::Enemy;
using Game::FireDOTEffect;
using Game::GetOrAddEffect;
using Game::ImmunityEffect;
using Game::SpecialEffectsManager;

class StatusEffects : public FightWorld::Fixture {
 protected:
  void Tick() { SpecialEffectsManager::instance->TryApplyEffects(); }
  // A tick, then the end of the frame (removed effects gone).
  void TickAndStep() {
    Tick();
    h.Step();
  }
  static DOTEffect& Dot(Enemy& e, int damage, int turns) {
    DOTEffect& dot = GetOrAddEffect<DOTEffect>(*e.gameObject());
    dot.damage = damage;
    dot.turnsRemaining = dot.maxTurns = turns;
    return dot;
  }
  template <typename T>
  static T* Find(Enemy& e) {
    T* c = e.gameObject()->GetComponent<T>();
    return c && !c->IsDestroying() ? c : nullptr;
  }
};

TEST_F(StatusEffects, GetOrAddKeepsOneEffectOfAKindWithFieldsStartingAtZero) {
  Enemy& e = Melee(2, 20, 5);
  DOTEffect& a = GetOrAddEffect<DOTEffect>(*e.gameObject());
  EXPECT_EQ(a.turnsRemaining + a.maxTurns + a.damage, 0);
  a.damage = 3;
  EXPECT_EQ(&GetOrAddEffect<DOTEffect>(*e.gameObject()), &a);
  EXPECT_EQ(e.gameObject()->GetComponents<DOTEffect>().size(), 1u);
}

TEST_F(StatusEffects, DamageOverTimeAndFireDealWhileTurnsAreLeftAndAreRemovedWhenDone) {
  struct Case {
    int turns, health, healthAfter;
    bool stays;
  };
  for (Case c : {Case{2, 20, 14, true}, Case{1, 20, 14, false}, Case{0, 20, 20, false}, Case{2, 0, 0, false}}) {
    Enemy& dotted = Melee(2, 20, 5);
    Enemy& burning = Melee(3, 20, 5);
    dotted.health().SetCurrentHealth(c.health);
    burning.health().SetCurrentHealth(c.health);
    Dot(dotted, 6, c.turns);
    FireDOTEffect& fire = GetOrAddEffect<FireDOTEffect>(*burning.gameObject());
    fire.damage = 6;
    fire.turnsRemaining = c.turns;
    TickAndStep();
    SCOPED_TRACE(testing::Message() << "turns " << c.turns << " health " << c.health);
    EXPECT_EQ(dotted.health().currentHealth(), c.healthAfter);
    EXPECT_EQ(burning.health().currentHealth(), c.healthAfter);
    EXPECT_EQ(Find<DOTEffect>(dotted) != nullptr, c.stays);
    EXPECT_EQ(Find<FireDOTEffect>(burning) != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(Find<DOTEffect>(dotted)->turnsRemaining, c.turns - 1);
    }
    wave().clear();
  }
}

TEST_F(StatusEffects, TheDamageChangeIsMadeOnceAndTakenBackExactly) {
  // Exact restore: the removal subtracts the change that was made, not a change recomputed from
  // the changed damage (3 at -0.5 would otherwise stay 1; 7 at +0.5 would come back as 6).
  struct Case {
    int damage;
    float multiplier;
    int changed;
  };
  for (Case c : {Case{10, -0.25f, 8}, Case{3, -0.5f, 1}, Case{7, 0.5f, 11}, Case{5, 0.5f, 7}, Case{4, -2.0f, -4},
                 Case{10, 0.0f, 10}}) {
    Enemy& e = Melee(2, 20, c.damage);
    DamageBuffEffect& buff = GetOrAddEffect<DamageBuffEffect>(*e.gameObject());
    buff.damageMultiplier = c.multiplier;
    buff.turnsRemaining = 1;
    buff.ApplyChange(e);
    buff.ApplyChange(e);
    SCOPED_TRACE(testing::Message() << c.damage << " x " << c.multiplier);
    EXPECT_EQ(e.enemyConfig.damage, c.changed) << "changed once";
    EXPECT_TRUE(buff.applied);
    TickAndStep();
    EXPECT_EQ(e.enemyConfig.damage, c.damage) << "taken back at the tick";
    EXPECT_EQ(Find<DamageBuffEffect>(e), nullptr);
    wave().clear();
  }
}

TEST_F(StatusEffects, AnUnappliedDamageChangeIsAppliedAtTheTickAndLastsItsTurns) {
  Enemy& e = Melee(2, 0, 10);  // dead enemies' changes count down as usual
  DamageBuffEffect& buff = GetOrAddEffect<DamageBuffEffect>(*e.gameObject());
  buff.damageMultiplier = -0.25f;
  buff.turnsRemaining = 2;
  TickAndStep();
  EXPECT_EQ(e.enemyConfig.damage, 8);
  ASSERT_NE(Find<DamageBuffEffect>(e), nullptr);
  TickAndStep();
  EXPECT_EQ(e.enemyConfig.damage, 10);
  EXPECT_EQ(Find<DamageBuffEffect>(e), nullptr);
}

TEST_F(StatusEffects, AKillingTickSpreadsTheEffectToTheFirstLivingEnemyAsInTheWorkedExample) {
  OwnPerk(Game::PerkEffectType::DOT_SPREAD, 0.5f);
  Enemy& a = Melee(2, 5, 5);
  Enemy& b = Melee(3, 20, 5);
  Dot(a, 6, 2);
  Dot(b, 6, 2);
  TickAndStep();
  EXPECT_EQ(a.health().currentHealth(), 0);
  EXPECT_EQ(b.health().currentHealth(), 11) << "B's effect became 9 and ticked in the same pass";
  ASSERT_NE(Find<DOTEffect>(b), nullptr);
  EXPECT_EQ(Find<DOTEffect>(b)->damage, 9);
  EXPECT_EQ(Find<DOTEffect>(b)->turnsRemaining, 1);
  EXPECT_EQ(Find<DOTEffect>(b)->maxTurns, 2);
  ASSERT_NE(Find<DOTEffect>(a), nullptr);
  EXPECT_EQ(Find<DOTEffect>(a)->turnsRemaining, 1);
  TickAndStep();
  EXPECT_EQ(a.health().currentHealth(), 0);
  EXPECT_EQ(Find<DOTEffect>(a), nullptr) << "a dead enemy's effect goes without damage";
  EXPECT_EQ(b.health().currentHealth(), 2);
  EXPECT_EQ(Find<DOTEffect>(b), nullptr);
}

TEST_F(StatusEffects, TheSpreadOverwritesAnEarlierTargetsStrongerEffectWhichTicksNextTurn) {
  OwnPerk(Game::PerkEffectType::DOT_SPREAD, 0.5f);
  Enemy& first = Melee(2, 50, 5);
  Enemy& dying = Melee(3, 4, 5);
  Dot(first, 20, 5);
  Dot(dying, 4, 3);
  TickAndStep();
  EXPECT_EQ(first.health().currentHealth(), 30) << "first ticked its own effect before the spread";
  ASSERT_NE(Find<DOTEffect>(first), nullptr);
  EXPECT_EQ(Find<DOTEffect>(first)->damage, 6);
  EXPECT_EQ(Find<DOTEffect>(first)->turnsRemaining, 3);
  TickAndStep();
  EXPECT_EQ(first.health().currentHealth(), 24);
}

TEST_F(StatusEffects, NoSpreadWithoutTheSpreadPerkOrWithoutALivingEnemy) {
  {
    Enemy& dying = Melee(2, 4, 5);
    Enemy& other = Melee(3, 20, 5);
    Dot(dying, 6, 2);
    TickAndStep();
    EXPECT_EQ(Find<DOTEffect>(other), nullptr) << "perk sum 0";
    EXPECT_EQ(other.health().currentHealth(), 20);
    wave().clear();
  }
  OwnPerk(Game::PerkEffectType::DOT_SPREAD, 0.5f);
  Enemy& last = Melee(2, 4, 5);
  Enemy& dead = Melee(3, 0, 5);
  Dot(last, 6, 2);
  TickAndStep();
  EXPECT_EQ(Find<DOTEffect>(dead), nullptr);
  EXPECT_EQ(Find<DOTEffect>(last)->turnsRemaining, 1);
}

TEST_F(StatusEffects, TheHerosImmunityTurnsCountDownToZeroAndItsEffectsAreNeverRemoved) {
  ImmunityEffect& immunity = GetOrAddEffect<ImmunityEffect>(*hero);
  Game::DodgeEffect& dodge = GetOrAddEffect<Game::DodgeEffect>(*hero);
  immunity.turnsRemaining = 2;
  immunity.hitsRemaining = 3;
  dodge.dodgesLeft = 1;
  TickAndStep();
  EXPECT_EQ(immunity.turnsRemaining, 1);
  TickAndStep();
  TickAndStep();
  EXPECT_EQ(hero->GetComponent<ImmunityEffect>(), &immunity);
  EXPECT_EQ(immunity.turnsRemaining, 0);
  EXPECT_EQ(immunity.hitsRemaining, 3);
  EXPECT_EQ(dodge.dodgesLeft, 1);
  EXPECT_FALSE(immunity.IsDestroying() || dodge.IsDestroying());
}

TEST_F(StatusEffects, AtTheEffectStepTheManagerTicksAndAdvancesTheTurn) {
  Enemy& e = Melee(2, 20, 5);
  Dot(e, 6, 2);
  SpecialEffectsManager::instance->OnTurnStepChanged(Game::TurnStep::PlayerInput);
  EXPECT_EQ(e.health().currentHealth(), 20) << "other steps do nothing";
  AdvanceToEnemyAttack();
  h.RunUntil([&] { return queue().CurrentStep() != Game::TurnStep::EnemyAttack; });
  EXPECT_EQ(queue().CurrentStep(), Game::TurnStep::FinishLevelCheck) << "the effect step was advanced";
  EXPECT_EQ(e.health().currentHealth(), 14);
}

// ---- icons ----

// A melee enemy (0 damage) whose interface carries both icons, each on its own object with an
// overlay group and, one level further down, its label.
class EffectIcons : public StatusEffects {
 protected:
  EffectIcons() {
    enemy = BuildComponent<Enemy>(R"({"name": "Enemy", "position": [2, 0, 0], "components": [{"type": "Health"},
      {"type": "Defence"}, {"type": "MeleeEnemy", "fields": {"enemyConfig": {"maxHealth": 50, "damage": 0,
        "attacksPerTurn": 1}, "movementTime": 0.1, "attackTime": 0.1, "delayBetweenAttacks": 0.1,
        "delayAfterAttacks": 0.1, "hitParticle": {"template": "Crate"}}}],
      "children": [{"name": "Ui", "children": [
        {"name": "DotIcon", "components": [{"type": "CanvasGroup"}, {"type": "DOTEffectIcon"}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "FireIcon", "components": [{"type": "CanvasGroup"}, {"type": "FireDOTEffectIcon"}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})");
    wave().emplace_back(enemy);
    dotIcon = enemy->GetComponentInChildren<Game::DOTEffectIcon>();
    fireIcon = enemy->GetComponentInChildren<Game::FireDOTEffectIcon>();
  }

  // What an icon shows: its label's text while its group is shown, "hidden" otherwise.
  static std::string Shown(const engine::Component& icon) {
    const auto& group = *icon.GetComponent<engine::CanvasGroup>();
    if (group.alpha == 0 && !group.interactable && !group.blocksRaycasts) return "hidden";
    if (group.alpha != 1 || !group.interactable || !group.blocksRaycasts) return "half shown";
    return icon.GetComponentInChildren<engine::Text>()->text;
  }
  std::string DotIcon() const { return Shown(*dotIcon); }
  std::string FireIcon() const { return Shown(*fireIcon); }

  // One turn from wherever the queue rests: on to EnemyAttack, then until the effect step has
  // ticked and moved on.
  void PlayEnemyTurn() {
    do queue().NextStep();
    while (queue().CurrentStep() != Game::TurnStep::EnemyAttack);
    ASSERT_TRUE(h.RunUntil([&] { return queue().CurrentStep() != Game::TurnStep::EnemyAttack; }, 1000, 0.01f));
  }

  Enemy* enemy = nullptr;
  Game::DOTEffectIcon* dotIcon = nullptr;
  Game::FireDOTEffectIcon* fireIcon = nullptr;
};

TEST_F(EffectIcons, EachIconShowsItsEffectsTurnsFromTheAttacksEndAndHidesOnTheStepThatRemovesIt) {
  EXPECT_EQ(DotIcon(), "hidden");
  EXPECT_EQ(FireIcon(), "hidden");

  // A hero attack sets a two-turn damage over time; the icon shows it once the sequence has ended.
  Dot(*enemy, 3, 2);
  EXPECT_EQ(DotIcon(), "hidden");
  Game::PlayerAttackManager::AttackSequenceEnded.Raise();
  EXPECT_EQ(DotIcon(), "2");
  EXPECT_EQ(FireIcon(), "hidden");

  // A fire of two turns is set later; a turn step shows it.
  PlayEnemyTurn();
  EXPECT_EQ(DotIcon(), "1") << "after the turn's tick";
  FireDOTEffect& fire = GetOrAddEffect<FireDOTEffect>(*enemy->gameObject());
  fire.damage = 1;
  fire.turnsRemaining = 2;
  queue().NextStep();
  EXPECT_EQ(FireIcon(), "2");

  // The tick that removes the damage over time hides its icon at once, although the removed
  // effect stays on the object until the end of the frame.
  PlayEnemyTurn();
  EXPECT_EQ(DotIcon(), "hidden");
  EXPECT_EQ(FireIcon(), "1");
  EXPECT_EQ(enemy->health().currentHealth(), 50 - 3 - 3 - 1);
  PlayEnemyTurn();
  EXPECT_EQ(FireIcon(), "hidden");
  EXPECT_EQ(Find<FireDOTEffect>(*enemy), nullptr);
}

TEST_F(EffectIcons, AnIconAlsoFindsAnEffectOnItsOwnObjectAndADestroyedIconHearsNoMore) {
  FireDOTEffect& own = GetOrAddEffect<FireDOTEffect>(*fireIcon->gameObject());
  own.turnsRemaining = 4;
  Game::PlayerAttackManager::AttackSequenceEnded.Raise();
  EXPECT_EQ(FireIcon(), "4");
  EXPECT_EQ(DotIcon(), "hidden");

  // The fight is won and the wave destroyed: later announcements reach no icon.
  wave().clear();
  engine::Object::Destroy(enemy->gameObject());
  h.Step();
  Game::PlayerAttackManager::AttackSequenceEnded.Raise();
  queue().NextStep();
}

}  // namespace
