// The hero's presentation: the animator parameters each game event sets, the health reaction and
// the death fade, the model change, and the stat labels and health bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Player/Views/PlayerAnimator.h"
#include "game/Player/Views/PlayerSkinChanger.h"
#include "game/Player/Views/PlayerStatHealthBar.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using engine::Animator;
using engine::GameObject;
using Game::GameMode;
using Game::GameState;
using Game::Health;

// The world shared by the tests below: the managers the hero's presentation listens to, already in
// Gameplay, the state in which health changes get a visible reaction. Each test builds its own
// hero on top of it.
class PresentationTest : public GameTest::Fixture {
 protected:
  PresentationTest() {
    Build(HeroTest::kFeedback);
    // Enter goes through the static GameStateManager instance, so the managers have to be built
    // before the first state change.
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "ArenaModeManager"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}}]})");
    h.Step();
    Enter(GameState::Gameplay);
  }
  static void Enter(GameState s) { Game::GameStateManager::instance->ChangeState(s); }

  // A hero with Health 100/100, its figure under `view` with an animator and one sprite.
  GameObject* Hero(bool vehicle = false) {
    // The vehicle flag is spliced into the JSON as a bare true or false. The fade settings matter
    // to the death test: 0.5 s of delay, then 1 s of fading.
    GameObject* hero = Build(std::string(R"({"name": "Hero", "components": [{"type": "Health"},
      {"type": "PlayerAnimator", "fields": {"view": {"object": "view", "type": "Transform"}, "vehicleMovement": )") +
                             (vehicle ? "true" : "false") + R"(,
        "_deadFadeDelay": 0.5, "_deadFadeTime": 1, "_healParticle": {"object": "heal", "type": "ParticleSystem"}}}],
      "children": [{"name": "View", "id": "view", "children": [{"name": "Model",
          "components": [{"type": "Animator", "fields": {"controller": "TestHeroAnimator"}}],
          "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]}]}]},
        {"name": "Heal", "id": "heal", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]})");
    Health* health = hero->GetComponent<Health>();
    health->SetMaxHealth(100);
    health->SetCurrentHealth(100);
    hero->GetComponentInChildren<engine::ParticleSystem>()->Clear();  // the rise to 100 played it
    // With the burst stopped and cleared here, a later isPlaying() can be true only because of a
    // heal made by the test itself.
    hero->GetComponentInChildren<engine::ParticleSystem>()->Stop();
    return hero;
  }
  static Animator* AnimatorOf(GameObject* hero) { return hero->GetComponentInChildren<Animator>(true); }
  // The search starts at View and not at the hero, so the sprite found belongs to the figure, the
  // part the death fade works on.
  static engine::SpriteRenderer* SpriteOf(GameObject* hero) {
    return hero->transform()->Find("View")->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
  }
};

// One row of the table: what to raise on a fresh hero, and the animator parameters, playback speed
// and state expected one frame later.
struct EventCase {
  const char* event;
  std::function<void()> raise;
  bool walk, run, attack;
  float speed;
  const char* state;  // after a frame, or "" for any
};

// The "enabled" row gives the starting point, Walk set and speed 1. The other rows show what one
// event changes from there; an attack, for example, leaves Walk as it was.
TEST_F(PresentationTest, EachGameEventSetsTheAnimatorParameters) {
  using Game::LocationsView;
  using Game::PlayerAttackManager;
  // The wave row captures this list by reference, so it has to be declared before the table and
  // outlive it.
  const Game::EnemyList none;
  // The attack speeds fit 1 + shots / 10 with a ceiling of 2: 0 shots give 1, 5 give 1.5, 10 give
  // 2, and 25 still give 2.
  const EventCase cases[] = {
      {"enabled", [] {}, true, false, false, 1, "Idle"},
      {"Combat mode", [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Combat); }, false, true, false, 1,
       ""},
      {"Story mode", [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Story); }, true, false, false, 1, ""},
      {"moving to a location", [] { LocationsView::PlayerMovingToLocation.Raise(); }, false, true, false, 1, ""},
      {"location entered", [] { LocationsView::PlayerLocationEntered.Raise(); }, false, false, false, 1, ""},
      {"location left", [] { LocationsView::PlayerLocationExited.Raise(); }, true, false, false, 1, ""},
      {"wave walked in", [&] { Game::EnemiesManager::WaveMoveFinished.Raise(1, none); }, false, false, false, 1, ""},
      {"attack of 0 shots", [] { PlayerAttackManager::AttackSequenceStarted.Raise(0); }, true, false, true, 1, ""},
      {"attack of 5 shots", [] { PlayerAttackManager::AttackSequenceStarted.Raise(5); }, true, false, true, 1.5f, ""},
      {"attack of 10 shots", [] { PlayerAttackManager::AttackSequenceStarted.Raise(10); }, true, false, true, 2, ""},
      {"attack of 25 shots", [] { PlayerAttackManager::AttackSequenceStarted.Raise(25); }, true, false, true, 2, ""},
      {"attack ended",
       [] {
         // Eight shots first raise the speed above 1, so the expected 1 shows that the end of the
         // attack resets the speed as well as the Attack flag.
         PlayerAttackManager::AttackSequenceStarted.Raise(8);
         PlayerAttackManager::AttackSequenceEnded.Raise();
       },
       true, false, false, 1, ""},
      {"melee swing",
       [] {
         // The swing brings the raised speed back to 1 but leaves Attack set, unlike the end of
         // the sequence, and it moves the animator to the Melee state.
         PlayerAttackManager::AttackSequenceStarted.Raise(8);
         PlayerAttackManager::MeleeHit.Raise();
       },
       true, false, true, 1, "Melee"},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.event);
    GameObject* hero = Hero();
    // The event comes before the hero's first frame, so the animator component must already be
    // listening once Build returns.
    c.raise();
    h.Step();
    Animator* a = AnimatorOf(hero);
    EXPECT_EQ(a->GetBool("Walk"), c.walk);
    EXPECT_EQ(a->GetBool("Run"), c.run);
    EXPECT_EQ(a->GetBool("Attack"), c.attack);
    EXPECT_FLOAT_EQ(a->speed, c.speed);
    if (*c.state) {
      EXPECT_EQ(a->currentStateName(), c.state);
    }
    // The events are static and reach whichever heroes are listening, so this hero goes, and a
    // frame passes, before the next row builds its own.
    engine::Object::Destroy(hero);
    h.Step();
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Each pass tests one cause alone: first a vehicle hero outside the arena, then an ordinary hero
// inside it.
TEST_F(PresentationTest, ARiderOrTheArenaNeverWalksOrRuns) {
  const std::function<void()> moves[] = {
      [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Combat); },
      [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Story); },
      [] { Game::LocationsView::PlayerMovingToLocation.Raise(); },
      [] { Game::LocationsView::PlayerLocationExited.Raise(); },
  };
  for (bool arena : {false, true}) {
    SCOPED_TRACE(arena ? "arena" : "vehicle");
    // The mode is set before the hero is built because Walk is otherwise set at enabling, and the
    // first check below looks at exactly that moment.
    Game::ArenaModeManager::instance->SetIsArenaMode(arena);
    GameObject* hero = Hero(!arena);
    Animator* a = AnimatorOf(hero);
    EXPECT_FALSE(a->GetBool("Walk") || a->GetBool("Run"));
    for (auto& move : moves) {
      move();
      EXPECT_FALSE(a->GetBool("Walk") || a->GetBool("Run"));
    }
    engine::Object::Destroy(hero);
    h.Step();
  }
}

// Three phases: in Gameplay a fall shows a hit and a rise a heal; in the menu the value is only
// remembered; back in Gameplay the hero dies, and the fade is followed through its delay, a
// restart and a re-enabling.
TEST_F(PresentationTest, HitsHealsAndDeathInGameplayAndOnlyMemoryElsewhere) {
  GameObject* hero = Hero();
  Health* health = hero->GetComponent<Health>();
  auto* heal = hero->GetComponentInChildren<engine::ParticleSystem>();
  Animator* a = AnimatorOf(hero);
  h.Step();
  // From 100 to 40 is a fall, so the Hit state plays without heal particles. The rise from 40 to
  // 55 then starts them.
  health->SetCurrentHealth(40);
  h.Step();
  EXPECT_EQ(a->currentStateName(), "Hit");
  EXPECT_FALSE(heal->isPlaying());
  health->SetCurrentHealth(55);
  EXPECT_TRUE(heal->isPlaying());
  heal->Stop();
  heal->Clear();

  Enter(GameState::MainMenu);
  h.Step(30);
  health->SetCurrentHealth(30);  // remembered, no reaction
  // From 30 to 35 is a rise that would start the heal particles in Gameplay.
  health->SetCurrentHealth(35);
  EXPECT_FALSE(heal->isPlaying());
  Enter(GameState::Gameplay);
  // The menu left 35 remembered, so this reads as no change. Compared with a stale 30 it would
  // count as a rise and start the particles.
  health->SetCurrentHealth(35);  // the same value: neither
  EXPECT_FALSE(heal->isPlaying());

  health->SetCurrentHealth(0);
  EXPECT_TRUE(a->GetBool("Dead"));
  engine::SpriteRenderer* sprite = SpriteOf(hero);
  // 0.4 s is still inside the 0.5 s delay, so the sprite stays opaque.
  h.StepSeconds(0.4f);
  EXPECT_EQ(sprite->color.a, 1) << "the fade waits for its delay";
  // One second after death the 1 s fade is about half done, so alpha lies strictly between 1 and
  // 0.
  h.StepSeconds(0.6f);
  EXPECT_GT(sprite->color.a, 0);
  EXPECT_LT(sprite->color.a, 1);

  health->SetCurrentHealth(0);  // another hit on the dead hero: one fade, started again
  // The count of tweens killed is the check: 2 would mean that the second zero had stacked a fade
  // on the running one. The kill also removes that fade, so the next zero has to start a new one.
  EXPECT_EQ(engine::Tween::KillAll(sprite, false, "Fade"), 1);

  health->SetCurrentHealth(0);
  auto* animator = hero->GetComponent<Game::PlayerAnimator>();
  // This is 0.3 s past the delay, so the sprite is partly faded when the component is switched off
  // and on.
  h.StepSeconds(0.8f);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(sprite->color.a, 1);
  // Two seconds outlast the whole 1.5 s of delay and fade, so a tween that survived the
  // re-enabling would show in the alpha. Only the look is restored: Dead stays set.
  h.StepSeconds(2);
  EXPECT_EQ(sprite->color.a, 1) << "a fade of before the enabling went on";
  EXPECT_TRUE(a->GetBool("Dead"));
}

// The view has no model beneath it, so there is no animator to find. Attack, mode, hit and death
// events are sent in turn, and none may log an error.
TEST_F(PresentationTest, AHeroWhoseModelHasNoAnimatorIgnoresEveryAnimatorCall) {
  GameObject* hero = Build(R"({"name": "Hero", "components": [{"type": "Health"},
    {"type": "PlayerAnimator", "fields": {"view": {"object": "view", "type": "Transform"}}}],
    "children": [{"name": "View", "id": "view"}]})");
  Health* health = hero->GetComponent<Health>();
  health->SetMaxHealth(10);
  health->SetCurrentHealth(10);
  Game::PlayerAttackManager::AttackSequenceStarted.Raise(3);
  Game::PlayerAttackManager::MeleeHit.Raise();
  Game::PlayerAttackManager::AttackSequenceEnded.Raise();
  Game::GameModeManager::GameModeChanged.Raise(GameMode::Combat);
  // From 10 to 2 takes the hit path and from 2 to 0 the death path; both are live because the
  // fixture is in Gameplay.
  health->SetCurrentHealth(2);
  health->SetCurrentHealth(0);
  h.Step();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Adds a roster of heroes with different models and a hero whose View starts empty, to be filled
// by PlayerSkinChanger.
class SkinTest : public PresentationTest {
 protected:
  SkinTest() {
    Build(
        R"({"name": "Roster", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "TestSkins"}}]})");
    // PlayerSkinChanger is listed before PlayerAnimator, so the model already stands under View
    // when the animator component looks for an Animator at enabling. The roster is built earlier
    // still, as it decides which model that is.
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"},
      {"type": "PlayerSkinChanger", "fields": {"_parent": {"object": "view", "type": "Transform"}}},
      {"type": "PlayerAnimator", "fields": {"view": {"object": "view", "type": "Transform"}}}],
      "position": [5, 0, 0], "children": [{"name": "View", "id": "view"}]})");
  }
  Game::PlayerSkinChanger* skin() const { return hero->GetComponent<Game::PlayerSkinChanger>(); }
  GameObject* hero = nullptr;
};

TEST_F(SkinTest, TheSelectedHerosModelSitsUnderTheHeroAndItsAnimatorRestartsAfterATenthInRealTime) {
  GameObject* red = skin()->currentPreview();
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->name(), "TestModelRed(Clone)");
  EXPECT_EQ(red->transform()->parent()->gameObject()->name(), "View");
  // The hero stands at x = 5, so an equal world position shows that the model was placed at its
  // parent's origin and not at the world's.
  EXPECT_EQ(red->transform()->position(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(red->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(red->transform()->localRotation(), engine::Quaternion::identity());
  EXPECT_TRUE(AnimatorOf(red)->GetBool("Walk")) << "found at enabling, the model being there first";

  // With scaled time stopped, the delay can run out only if it is counted in real time.
  engine::Time::SetTimeScale(0);
  Game::PlayableCharactersManager::instance->SetCurrentCharacter(1);
  GameObject* blue = skin()->currentPreview();
  EXPECT_EQ(blue->name(), "TestModelBlue(Clone)");
  EXPECT_FALSE(red->activeSelf()) << "back in its pool";
  // Three frames are still short of the tenth of a second, so the new animator has not been given
  // its parameters. The further 0.1 s crosses it.
  h.Step(3);
  EXPECT_FALSE(AnimatorOf(blue)->GetBool("Walk"));
  h.StepSeconds(0.1f);
  EXPECT_TRUE(AnimatorOf(blue)->GetBool("Walk"));
  // The time scale is global, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

// The hero is destroyed inside the tenth of a second after the model change. Running on for 0.3 s
// passes the moment the restart was due, and a callback into the dead hero would show up as an
// error.
TEST_F(SkinTest, ThePendingRestartDiesWithTheHero) {
  Game::PlayableCharactersManager::instance->SetCurrentCharacter(1);
  engine::Object::Destroy(hero);
  h.StepSeconds(0.3f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Adds the roster, stats and player managers the bar needs to learn of a hero. Tests create the
// bar before or after the hero, and both orders have to work.
class HealthBarTest : public PresentationTest {
 protected:
  HealthBarTest() {
    Build(
        R"({"name": "Roster", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "TestHeroes"}},
      {"type": "PlayerStatsManager"}, {"type": "PlayerManager"}]})");
  }
  // The ids bind the component's fields, while the child names are what TextOf and FillOf look up,
  // so renaming a child breaks those helpers.
  Game::PlayerStatHealthBar* Bar() {
    GameObject* o = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "PlayerStatHealthBar", "fields": {
          "_slider": {"object": "fill"}, "_text": {"object": "text"}, "_percentageText": {"object": "percent"},
          "_fillSpeed": 2, "_punchStrength": 1.5, "_punchTime": 0.1}}],
        "children": [{"name": "Fill", "id": "fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"type": "Filled"}}]},
          {"name": "Text", "id": "text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "Percent", "id": "percent", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    return o->GetComponentInChildren<Game::PlayerStatHealthBar>();
  }
  // PlayerManager announces the hero when Gameplay starts, and the fixture is already in Gameplay.
  // The detour through the menu makes a fresh start that finds the hero just built.
  GameObject* SpawnHero() {
    GameObject* hero = Build(HeroTest::kHero);
    Enter(GameState::MainMenu);
    Enter(GameState::Gameplay);
    return hero;
  }
  static std::string TextOf(Game::PlayerStatHealthBar* bar, const char* name) {
    return bar->transform()->Find(name)->GetComponent<engine::Text>()->text;
  }
  static float FillOf(Game::PlayerStatHealthBar* bar) {
    return bar->transform()->Find("Fill")->GetComponent<engine::Image>()->fillAmount();
  }
};

// The rows share one hero and one bar, so each starts from the values the row before left.
TEST_F(HealthBarTest, TextsAndFillForHealthAndMaximum) {
  struct Case {
    int current, maximum;
    const char* text;
    const char* percent;
    float fill;
  } const cases[] = {
      {45, 120, "45/120", "38%", 0.375f},  // 37.5 to the even 38
      {1, 8, "1/8", "12%", 0.125f},        // 12.5 to the even 12
      {120, 120, "120/120", "100%", 1},
      {0, 120, "0/120", "0%", 0},
      {0, 0, "0/0", "0%", 0},  // no maximum: an empty bar, no division
  };
  GameObject* hero = SpawnHero();
  Game::PlayerStatHealthBar* bar = Bar();
  Health* health = hero->GetComponent<Health>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    health->SetMaxHealth(c.maximum);
    health->SetCurrentHealth(c.current);
    // At 2 units per second even the full way from 1 to 0 takes 0.5 s, so the fill has arrived
    // after one second.
    h.StepSeconds(1);
    EXPECT_EQ(TextOf(bar, "Text"), c.text);
    EXPECT_EQ(TextOf(bar, "Percent"), c.percent);
    EXPECT_FLOAT_EQ(FillOf(bar), c.fill);
    EXPECT_EQ(Game::PlayerStatHealthBar::Percentage(c.current, c.maximum), c.percent);
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(HealthBarTest, TheFillMovesAtItsSpeedAndAQuickSecondChangeStartsFromTheFirstsEnd) {
  GameObject* hero = SpawnHero();
  Game::PlayerStatHealthBar* bar = Bar();
  Health* health = hero->GetComponent<Health>();
  EXPECT_FLOAT_EQ(FillOf(bar), 1);  // taken at creation, at once
  health->SetCurrentHealth(50);     // 100 max: to 0.5 at 2 units/s
  // The way from 1 to 0.5 takes 0.25 s, so at 0.1 s the fill is near 0.8 and still moving.
  h.StepSeconds(0.1f);
  EXPECT_GT(FillOf(bar), 0.5f);
  EXPECT_LT(FillOf(bar), 1);
  health->SetCurrentHealth(20);
  // The second change puts the unfinished fill at its old target at once. From there 0.5 to 0.2
  // takes 0.15 s, well inside the next half second.
  EXPECT_FLOAT_EQ(FillOf(bar), 0.5f);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(FillOf(bar), 0.2f);
  EXPECT_EQ(bar->transform()->Find("Text")->localScale(), engine::Vector3::one()) << "the pulse returned";
}

// The bar exists before the first hero here, so it has to pick up heroes from the spawn
// announcement, a second one included.
TEST_F(HealthBarTest, TheBarFollowsEachNewHeroAndOutlivesOrDiesBeforeItsHeroCleanly) {
  Game::PlayerStatHealthBar* bar = Bar();
  GameObject* first = SpawnHero();
  EXPECT_EQ(TextOf(bar, "Text"), "100/100");
  engine::Object::Destroy(first);  // the level unloads
  h.Step();
  GameObject* second = SpawnHero();
  second->GetComponent<Health>()->SetCurrentHealth(30);
  EXPECT_EQ(TextOf(bar, "Text"), "30/100");
  // The whole canvas goes while the second hero lives on. The health change and the new spawn
  // announcement after it would log an error if the bar were still listening.
  engine::Object::Destroy(bar->transform()->parent()->gameObject());
  h.Step();
  second->GetComponent<Health>()->SetCurrentHealth(10);
  Enter(GameState::MainMenu);
  Enter(GameState::Gameplay);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
