/*
 * Checks Health and the views that follow it: the bar, the death view and the status that tracks a
 * fighter on the screen. Setting the health stores a clamped value, raises the notifications and
 * then plays sounds and haptics through the feedback managers, which the fixture therefore builds
 * first. Tests record events through listeners and compare the sounds and haptics played since a
 * baseline. The view tests build whole object trees from JSON and read what is shown after a
 * change, an enable or a frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Health/Health.h"
#include "game/Sound/Managers/SoundManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using Game::Health;
using Strings = std::vector<std::string>;

class HealthTest : public GameTest::Fixture {
 protected:
  HealthTest() {
    Build(HeroTest::kFeedback);
    h.Step();  // the sound manager plays from its first frame
  }
  Health* MakeFighter(int max, int current) {
    Health* health = BuildComponent<Health>(R"({"name": "Fighter", "components": [{"type": "Health"}]})");
    // The maximum goes first because the current health is limited to it when set; in the other
    // order the value would be cut to the old maximum.
    health->SetMaxHealth(max);
    health->SetCurrentHealth(current);
    return health;
  }
};

TEST_F(HealthTest, SettingTheHealthRaisesItsNotificationsInOrderAndPlaysTheHitFeedback) {
  struct Case {
    int max, old, set;
    int stored;
    Strings events;  // HealthChanged before DamageReceived
    int haptics;
    Strings sounds;
  };
  // DamageReceived is raised when the requested value is not above the old one, and carries old
  // minus requested, before the clamp: 5 to -7 stores 0 but reports 12. From 5 to INT_MIN the
  // difference does not fit an int and stops at 2147483647. "Hit" needs damage above 0, while
  // "Death" goes with a stored 0, even when nothing was dealt, as in the last case.
  const std::vector<Case> cases{
      {10, 10, 15, 10, {"health 10"}, 0, {}},                          // above the maximum: no hit
      {10, 4, 8, 8, {"health 8"}, 0, {}},                              // a heal
      {10, 10, 7, 7, {"health 7", "damage 3"}, 1, {"Hit"}},            // a hit
      {10, 5, -7, 0, {"health 0", "damage 12"}, 1, {"Hit", "Death"}},  // the damage dealt, not the health lost
      {10, 6, 6, 6, {"health 6", "damage 0"}, 1, {}},                  // a hit fully absorbed
      {10, 0, -3, 0, {"health 0", "damage 3"}, 1, {"Hit", "Death"}},   // a dead fighter hit again
      {10, 0, 0, 0, {"health 0", "damage 0"}, 1, {"Death"}},           // ... and set to 0 again
      {10, 5, INT_MIN, 0, {"health 0", "damage 2147483647"}, 1, {"Hit", "Death"}},  // saturates
      {0, 0, 5, 0, {"health 0"}, 0, {"Death"}},                                     // no maximum: always dead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old) + " -> " + std::to_string(c.set));
    Health* health = MakeFighter(c.max, c.old);
    Strings events;
    // The listeners are attached after MakeFighter, so the notifications of the set-up do not
    // appear among the events.
    engine::testing::Listen<int> changed(health->HealthChanged,
                                         [&](int v) { events.push_back("health " + std::to_string(v)); });
    engine::testing::Listen<int> hit(health->DamageReceived,
                                     [&](int v) { events.push_back("damage " + std::to_string(v)); });
    // Earlier cases and the set-up of this one may have played feedback too, so the counts are
    // taken here and only what comes after them is compared.
    const size_t haptics = HeroTest::Haptics();
    const size_t sounds = HeroTest::Sounds().size();
    health->SetCurrentHealth(c.set);
    EXPECT_EQ(health->currentHealth(), c.stored);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(HeroTest::Haptics() - haptics, static_cast<size_t>(c.haptics));
    // Without a haptic in this case, the last one played would belong to an earlier case, or there
    // might be none at all.
    if (c.haptics) {
      EXPECT_EQ(engine::Haptics::Get().played().back(), engine::HapticPreset::HeavyImpact);  // damagedHaptic
    }
    Strings played = HeroTest::Sounds();
    EXPECT_EQ(Strings(played.begin() + static_cast<long>(sounds), played.end()), c.sounds);
  }
}

// Lowering the maximum does not touch the stored health: it stays 8 above a maximum of 0. The
// limit is applied at the next set, so setting the same 8 again stores 0.
TEST_F(HealthTest, ANegativeMaximumStoresZeroAndLeavesTheHealthUntilItsNextSet) {
  Health* health = MakeFighter(10, 8);
  std::vector<int> maxima;
  engine::testing::Listen<int> l(health->MaxHealthChanged, [&](int v) { maxima.push_back(v); });
  health->SetMaxHealth(-3);
  // Listeners receive the value as stored, 0, not the -3 that was asked for.
  EXPECT_EQ(maxima, (std::vector<int>{0}));
  EXPECT_EQ(health->maxHealth(), 0);
  EXPECT_EQ(health->currentHealth(), 8);
  health->SetCurrentHealth(8);
  EXPECT_EQ(health->currentHealth(), 0);
}

TEST_F(HealthTest, WithoutTheFeedbackManagersAHitFailsAfterItsNotifications) {
  engine::Object::Destroy(Game::SoundManager::instance.get());
  h.Step();
  // The set-up works without the sound manager, since going up to 10 is no hit and plays nothing.
  Health* health = MakeFighter(10, 10);
  std::vector<int> damage;
  engine::testing::Listen<int> l(health->DamageReceived, [&](int v) { damage.push_back(v); });
  // The exception comes after the value is stored and DamageReceived is raised, so the two checks
  // below still see the hit: health 4 and damage 6. Moving the feedback ahead of the notifications
  // would lose that.
  EXPECT_THROW(health->SetCurrentHealth(4), engine::MissingReference);
  EXPECT_EQ(health->currentHealth(), 4);
  EXPECT_EQ(damage, (std::vector<int>{6}));
}

// The bar starts inactive, so a test decides when it is first enabled. It names its image and text
// by id but no Health, which it has to take from the fighter above it.
constexpr const char* kBarFighter = R"({"name": "Fighter", "components": [{"type": "Health"}], "children": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "active": false, "components": [{"type": "RectTransform"},
      {"type": "HealthBar", "fields": {"_slider": {"object": "fill"}, "_text": {"object": "label"}}}],
     "children": [
      {"name": "Fill", "id": "fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"type": "Filled"}}]},
      {"name": "Label", "id": "label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

class HealthBarTest : public HealthTest {
 protected:
  HealthBarTest() {
    engine::GameObject* fighter = Build(kBarFighter);
    health = fighter->GetComponent<Health>();
    // First child of the fighter is the canvas, and the canvas's first child is the bar; a change
    // to the JSON's nesting must be matched here.
    bar = fighter->transform()->GetChild(0)->GetChild(0)->gameObject();
    // The argument true includes inactive objects, without which nothing would be found under the
    // bar that is still off.
    fill = bar->GetComponentInChildren<engine::Image>(true);
    label = bar->GetComponentInChildren<engine::Text>(true);
  }
  Health* health = nullptr;
  engine::GameObject* bar = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(HealthBarTest, TheBarShowsTheFractionAndTheNumberOfTheHealthAboveIt) {
  health->SetMaxHealth(40);
  health->SetCurrentHealth(30);
  bar->SetActive(true);  // shows the current values when enabled
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
  EXPECT_EQ(label->text, "30");
  health->SetCurrentHealth(10);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(label->text, "10");
  // The health stays 10, so the fraction goes from 10/40 to 10/20 by the change of maximum alone:
  // the bar has to listen to both values.
  health->SetMaxHealth(20);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  // The fraction would be 10/5 = 2 and is held at 1, while the number still shows the true health
  // of 10.
  health->SetMaxHealth(5);  // the health above a lowered maximum: a full bar
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_EQ(label->text, "10");
}

// The fighter is used as built, with no maximum set, so the fraction would divide by zero. The bar
// must show empty instead, and setting 5 changes nothing because it is limited to 0.
TEST_F(HealthBarTest, AMaximumOfZeroShowsAnEmptyBar) {
  bar->SetActive(true);
  EXPECT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_EQ(label->text, "0");
  health->SetCurrentHealth(5);
  EXPECT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(HealthBarTest, AHiddenBarStopsFollowing) {
  health->SetMaxHealth(10);
  health->SetCurrentHealth(10);
  bar->SetActive(true);
  bar->SetActive(false);
  // This change comes while the bar is off, so the label keeps its old 10. Enabling the bar again
  // reads the current health and catches up to 2.
  health->SetCurrentHealth(2);
  EXPECT_EQ(label->text, "10");
  bar->SetActive(true);
  EXPECT_EQ(label->text, "2");
}

// Object B is inactive in the JSON and Dead is active, so the first check proves that the view
// sets all its elements when enabled and does not merely keep what was authored.
TEST_F(HealthTest, TheDeathViewSwapsToTheDeadLookAtZeroAndBackWhenEnabledAgain) {
  engine::GameObject* fighter =
      Build(R"({"name": "Fighter", "components": [{"type": "Health", "fields": {"_maxHealth": 10}},
    {"type": "SimpleDeathView", "fields": {"aliveElements": [{"object": "a"}, {"object": "b"}], "deadElement": {"object": "dead"}}}],
    "children": [{"name": "A", "id": "a"}, {"name": "B", "id": "b", "active": false}, {"name": "Dead", "id": "dead"}]})");
  auto* health = fighter->GetComponent<Health>();
  // Index 0 is A, 1 is B and 2 is Dead, in the order of the JSON; look() returns their active
  // flags in that order.
  auto child = [&](int i) { return fighter->transform()->GetChild(i)->gameObject(); };
  auto look = [&] { return std::vector<bool>{child(0)->activeSelf(), child(1)->activeSelf(), child(2)->activeSelf()}; };
  EXPECT_EQ(look(), (std::vector<bool>{true, true, false}));
  health->SetCurrentHealth(4);
  EXPECT_EQ(look(), (std::vector<bool>{true, true, false}));
  health->SetCurrentHealth(0);
  EXPECT_EQ(look(), (std::vector<bool>{false, false, true}));
  health->SetCurrentHealth(10);  // nothing switches back while enabled
  EXPECT_EQ(look(), (std::vector<bool>{false, false, true}));
  // Switching the fighter off and on enables the view anew, and by now the health is 10, so the
  // living look returns.
  fighter->SetActive(false);
  fighter->SetActive(true);
  EXPECT_EQ(look(), (std::vector<bool>{true, true, false}));
}

TEST_F(HealthTest, AFighterStatusFollowsItsFighterOnTheScreen) {
  Build(
      R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  engine::GameObject* fighter = Build(R"({"name": "Fighter", "id": "fighter", "position": [2, 1, 0], "children": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Status", "components": [{"type": "RectTransform"}, {"type": "FollowWorldPosition",
        "fields": {"_target": {"object": "fighter", "type": "Transform"}, "_worldOffset": [0, -1, 0]}}]}]}]})");
  engine::Transform* status = fighter->transform()->GetChild(0)->GetChild(0);
  // Drops the depth: the status is compared with the projected point in x and y alone.
  auto screenOf = [](engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return engine::Vector2{s.x, s.y};
  };
  auto at = [&] { return engine::Vector2{status->position().x, status->position().y}; };
  // The target at (2, 1, 0) plus the offset (0, -1, 0) gives (2, 0, 0). No frame has run yet, so
  // the placing must happen on enabling.
  EXPECT_EQ(at(), screenOf({2, 0, 0}));  // placed when enabled
  fighter->transform()->SetPosition({-1, 3, 0});
  h.Step();
  EXPECT_EQ(at(), screenOf({-1, 2, 0}));
}

// Two bars over one fighter under one canvas: the first follows as it does in the game, the
// second is pushed off its place before every frame, so it follows in full every frame. Whatever
// moves (the fighter, the camera, the canvas's carrier, the screen, the bar itself), both end
// every frame at the very same place.
TEST_F(HealthTest, AStatusThatSkipsUnchangedFollowsStaysWhereAFollowEveryFramePutsIt) {
  engine::Camera* camera = BuildComponent<engine::Camera>(
      R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  // Gives both bars the same components and offset, so that a difference between them can come
  // only from skipping. The offset of -0.7 is repeated in the projection check at the end and must
  // match it.
  auto bar = [](const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"},
      {"type": "FollowWorldPosition", "fields": {"_target": {"object": "fighter", "type": "Transform"},
      "_worldOffset": [0, -0.7, 0]}}]})";
  };
  engine::GameObject* fight = Build(R"({"name": "Fight", "children": [
    {"name": "Fighter", "id": "fighter", "position": [2, 1, 0]},
    {"name": "Carrier", "position": [0.5, -0.25, 0], "children": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                                    bar("Skipping") + ", " + bar("Forced") + "]}]}]}");
  engine::GameObject* fighter = fight->transform()->GetChild(0)->gameObject();
  engine::GameObject* carrier = fight->transform()->GetChild(1)->gameObject();
  engine::Transform* canvas = carrier->transform()->GetChild(0);
  engine::Transform* skipping = canvas->GetChild(0);
  engine::Transform* forced = canvas->GetChild(1);
  struct Frame {
    const char* moved;
    std::function<void()> move;
  };
  // The moves add up: a frame starts from whatever the ones before it left behind. The frames that
  // move nothing are where a follow may be skipped, and they come at the start, after a move and
  // at the end.
  const std::vector<Frame> frames = {
      {"nothing", [] {}},
      {"the fighter",
       [&] {
         fighter->transform()->SetPosition({-1.3f, 2.6f, 0});
       }},
      {"nothing again", [] {}},
      {"the camera",
       [&] {
         camera->transform()->SetPosition({0.4f, -0.9f, -10});
       }},
      {"the camera's size", [&] { camera->orthographicSize = 3.7f; }},
      {"the canvas's carrier",
       [&] {
         carrier->transform()->SetPosition({-2.2f, 1.1f, 0});
       }},
      {"the carrier's scale",
       [&] {
         // The negative x scale mirrors the canvas, so a place kept in local coordinates no longer
         // fits although fighter and camera stand still.
         carrier->transform()->SetLocalScale({-0.8f, 1.3f, 1});
       }},
      {"the bar itself",
       [&] {
         // The target has not moved here; the bar alone was displaced, so comparing just the
         // inputs of the follow would leave it in the wrong place.
         skipping->SetLocalPosition({31, -17, 0});
       }},
      {"the screen", [] { engine::Screen::SetSize(540, 960); }},
      {"the fighter with the carrier",
       [&] {
         // Fighter and carrier go to the same point together, so a check of their relative place
         // alone could miss that the bar must move.
         fighter->transform()->SetPosition({0.7f, -1.9f, 0});
         carrier->transform()->SetPosition({0.7f, -1.9f, 0});
       }},
      {"nothing at last", [] {}},
  };
  for (const Frame& frame : frames) {
    frame.move();
    // Pushes the second bar far off in x and y, so it must be placed anew in this frame. Its z is
    // kept, since the comparison of local positions below includes z.
    forced->SetLocalPosition({1000, 1000, forced->localPosition().z});
    h.Step();
    // The two bars must agree exactly, not within a tolerance, in world and in local coordinates.
    EXPECT_EQ(skipping->position(), forced->position()) << "after moving " << frame.moved;
    EXPECT_EQ(skipping->localPosition(), forced->localPosition()) << "after moving " << frame.moved;
    // Computes the expected place independently, because two bars that went wrong in the same way
    // would still be equal. Here a small tolerance is allowed.
    const engine::Vector3 over =
        camera->WorldToScreenPoint(fighter->transform()->position() + engine::Vector3{0, -0.7f, 0});
    EXPECT_NEAR(skipping->position().x, over.x, 1e-3f) << "after moving " << frame.moved;
    EXPECT_NEAR(skipping->position().y, over.y, 1e-3f) << "after moving " << frame.moved;
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
