// Damage numbers: one per hit with the damage dealt, the critical look for the hero's critical
// hits, the pooled numbers' life under reuse, and a spawner placed without a fighter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/render/WorldText.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Combat/Views/HitInfoEffect.h"
#include "game/Combat/Views/HitInfoSpawner.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using engine::GameObject;
using Game::Health;
using Game::HitInfoEffect;
using Game::ObjectPoolManager;

// A copy of what a floating number shows, taken at one moment, so it stays readable after the
// number returns to its pool.
struct Number {
  std::string kind;  // "Hit" or "Crit"
  std::string text;
  engine::Vector3 position;  // of the number's root
};

class HitInfoTest : public GameTest::Fixture {
 protected:
  HitInfoTest() {
    Build(HeroTest::kFeedback);
    pools = BuildComponent<ObjectPoolManager>(
        R"({"name": "Pools", "components": [{"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}}]})");
    h.Step();
  }

  // A fighter at (2, 1) with the given components and a spawner child 1 above it.
  GameObject* Fighter(const std::string& components) {
    // The spawner ends up at (2, 2, 0) in the world. An empty component list is allowed and gives
    // an object without Health.
    GameObject* o = Build(R"({"name": "Fighter", "position": [2, 1, 0], "components": [)" + components +
                          R"(], "children": [{"name": "HitInfo", "position": [0, 1, 0], "components": [
        {"type": "HitInfoSpawner", "fields": {"_hitInfoEffect": {"template": "TestHitNumber"},
                                             "_critInfoEffect": {"template": "TestCritNumber"}}}]}]})");
    if (auto* health = o->GetComponent<Health>()) {
      // The maximum goes first because the current health is clamped to it. Tests can then count
      // drops from 50.
      health->SetMaxHealth(50);
      health->SetCurrentHealth(50);
    }
    return o;
  }

  // The numbers now floating (active), in pool order.
  std::vector<Number> Shown() const {
    std::vector<Number> out;
    // Resting numbers are inactive and are left out of this lookup, so only those still floating
    // are returned.
    for (HitInfoEffect* e : pools->gameObject()->GetComponentsInChildren<HitInfoEffect>()) {
      const std::string name = e->gameObject()->name();
      // The kind is read from the object's name, so the critical template must keep Crit in its
      // name and the plain one must not have it.
      out.push_back({name.find("Crit") != std::string::npos ? "Crit" : "Hit",
                     e->GetComponentInChildren<engine::WorldText>()->text, e->transform()->position()});
    }
    return out;
  }

  ObjectPoolManager* pools = nullptr;
};

TEST_F(HitInfoTest, EveryHitFloatsTheDamageDealtAtTheSpawnerAndAHealNothing) {
  // No time passes between the changes, so all the numbers float at once and none is reused. The
  // heal brings the health to 50, which makes the next drop 45; the last hit shows its full 12
  // although only 5 health was left.
  Health* health = Fighter(R"({"type": "Health"})")->GetComponent<Health>();
  health->SetCurrentHealth(45);  // 5
  health->SetCurrentHealth(45);  // asked for the old value: a hit of 0
  health->SetCurrentHealth(55);  // a heal (clamped to 50): no number
  health->SetCurrentHealth(5);
  health->SetCurrentHealth(-7);  // 12 on 5 left
  std::vector<std::string> texts;
  for (const Number& n : Shown()) {
    texts.push_back(n.text);
    EXPECT_EQ(n.kind, "Hit");
    EXPECT_EQ(n.position, (engine::Vector3{2, 2, 0}));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"5", "0", "45", "12"}));
}

TEST_F(HitInfoTest, ANumberScalesInDriftsFadesAndReturnsToItsPool) {
  Fighter(R"({"type": "Health"})")->GetComponent<Health>()->SetCurrentHealth(40);
  HitInfoEffect* number = pools->gameObject()->GetComponentInChildren<HitInfoEffect>();
  ASSERT_NE(number, nullptr);
  auto* text = number->GetComponentInChildren<engine::WorldText>();
  engine::Transform* t = text->transform();
  // The sideways start offset h varies between 0.2 and 0.4, so the checks on it use bounds, not
  // one value.
  const float side = t->localPosition().x;
  EXPECT_GE(side, 0.2f);
  EXPECT_LE(side, 0.4f);
  EXPECT_EQ(t->localScale().x, 0);  // grows from nothing

  h.StepSeconds(0.5f);
  EXPECT_EQ(t->localScale().x, 1);
  EXPECT_EQ(text->color.a, 1);
  EXPECT_GT(t->localPosition().y, 0);
  h.StepSeconds(0.4f);
  EXPECT_LT(text->color.a, 1);  // fading in the last quarter
  // 1.1 s in all, which is past the end of the animation. The number is only deactivated, so its
  // transform can still be read below.
  h.StepSeconds(0.2f);
  EXPECT_FALSE(number->gameObject()->activeSelf());
  // The start offset h plus the drift of another h is at least 0.4; the small tolerance absorbs
  // float error.
  EXPECT_GE(t->localPosition().x, 2 * 0.2f - 1e-4f);  // drifted a further h sideways
  EXPECT_GE(t->localPosition().y, 1 - 1e-4f);
  EXPECT_LE(t->localPosition().y, 2 + 1e-4f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HitInfoTest, TheHerosCriticalHitShowsOneCriticalNumberOnItsTargetOnly) {
  const std::string enemy = R"({"type": "Health"}, {"type": "Defence"}, {"type": "MeleeEnemy"})";
  GameObject* target = Fighter(enemy);
  GameObject* other = Fighter(enemy);
  GameObject* hero = Fighter(R"({"type": "Health"})");
  pools->Clean();  // the enemies' set-up hits of 0

  // The event comes before the health drop, as the spawner needs: it shows the critical number at
  // once and remembers to skip the next drop of this target. Without the skip the drop from 50 to
  // 26 would add a plain 24.
  Game::PlayerAttackManager::CriticalHit.Raise(target->GetComponent<Game::Enemy>(), 24);
  target->GetComponent<Health>()->SetCurrentHealth(26);  // the same hit's drop: skipped
  // The other fighters did not take the critical hit, so their drops of 6 and 3 show as plain
  // numbers.
  other->GetComponent<Health>()->SetCurrentHealth(44);
  hero->GetComponent<Health>()->SetCurrentHealth(47);
  target->GetComponent<Health>()->SetCurrentHealth(20);  // the next hit shows again

  std::vector<std::string> shown;
  for (const Number& n : Shown()) shown.push_back(n.kind + " " + n.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"Crit 24", "Hit 6", "Hit 3", "Hit 6"}));
}

TEST_F(HitInfoTest, ANumberTakenAgainAfterItsPoolTookItBackIsReturnedOnceAndHandedOutOnce) {
  Health* health = Fighter(R"({"type": "Health"})")->GetComponent<Health>();
  GameObject* numberTemplate = engine::Templates::Get("TestHitNumber");
  health->SetCurrentHealth(40);
  GameObject* first = pools->gameObject()->GetComponentInChildren<HitInfoEffect>()->gameObject();
  h.StepSeconds(0.5f);
  // The first life is cut off at 0.5 s, while its sequence is unfinished; that sequence must not
  // act on the number once it is handed out again.
  pools->Clean();  // back in the pool mid-animation (as before a level unload)
  EXPECT_FALSE(first->activeSelf());
  h.StepSeconds(0.3f);

  health->SetCurrentHealth(30);
  ASSERT_TRUE(first->activeSelf()) << "the resting number is reused";
  // 1.3 s after the first life began and 0.5 s into the second: a leftover sequence would have
  // switched the number off by now.
  h.StepSeconds(0.5f);  // past the end of the first life's sequence
  EXPECT_TRUE(first->activeSelf()) << "the old sequence ended the new life";
  h.StepSeconds(0.6f);
  EXPECT_FALSE(first->activeSelf());

  // Taking two numbers in a row shows how often the first one was queued: the first call gets the
  // resting number and the second must get another. If both lives had returned it, both calls
  // would hand out the same object.
  GameObject* a = pools->Spawn(*numberTemplate, {});
  GameObject* b = pools->Spawn(*numberTemplate, {});
  EXPECT_EQ(a, first);
  EXPECT_NE(b, first) << "the number was queued in its pool twice";
}

TEST_F(HitInfoTest, ASpawnerWithoutAFighterDisablesItselfWithOneWarning) {
  h.ExpectLog(engine::LogLevel::Warning, "HitInfoSpawner 'HitInfo': no Health on its object or its parents; disabled");
  GameObject* o = Fighter("");
  // The lookup finds the component even though it has disabled itself.
  auto* spawner = o->GetComponentInChildren<Game::HitInfoSpawner>();
  EXPECT_FALSE(spawner->enabled());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no Health"), 1);
  // A critical hit raised after that, here without an enemy, must not produce a number.
  Game::PlayerAttackManager::CriticalHit.Raise(nullptr, 3);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HitInfoTest, AnUnusedCriticalFlagIsClearedWhenTheSpawnerIsEnabledAgain) {
  GameObject* enemy = Fighter(R"({"type": "Health"}, {"type": "Defence"}, {"type": "MeleeEnemy"})");
  Health* health = enemy->GetComponent<Health>();
  // Removes the numbers that building the enemy produced, so that the list at the end holds only
  // this test's own.
  pools->Clean();
  // Shows its number and sets the skip, but no health drop follows to use it up.
  Game::PlayerAttackManager::CriticalHit.Raise(enemy->GetComponent<Game::Enemy>(), 10);
  auto* spawner = enemy->GetComponentInChildren<Game::HitInfoSpawner>();
  spawner->SetEnabled(false);
  spawner->SetEnabled(true);
  // The drop from 50 to 40 belongs to a new hit and has to show. Had the skip outlived the
  // disabling and enabling, it would swallow this number and only the critical one would be
  // listed.
  health->SetCurrentHealth(40);
  std::vector<std::string> shown;
  for (const Number& n : Shown()) shown.push_back(n.kind + " " + n.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"Crit 10", "Hit 10"}));
}

}  // namespace
