/*
 * Checks that the two arena switch components follow ArenaModeManager::ArenaModeChanged. Each case
 * builds one object with a CanvasGroup and the switch, raises the flag by hand in both directions
 * and compares what shows after each raise. Destroying the object must bring the event's listener
 * count back to where it started.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::ArenaModeManager;

// EnableOnArenaMode hides its own object, EnableUIOnArenaMode the overlay on it; both must keep
// hearing the arena flag while hidden, or they could never show again.
struct SwitchCase {
  const char* type;
  bool disable;
};

class ArenaModeSwitches : public GameTest::Fixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ArenaModeSwitches, FollowTheFlagWhileHiddenAndLeaveItWhenDestroyed) {
  const SwitchCase& c = GetParam();
  // Counted before the object exists, so listeners that belong to others don't affect the
  // comparison at the end.
  const size_t listenersBefore = ArenaModeManager::ArenaModeChanged.count();
  engine::GameObject* view =
      Build(std::string(R"({"name": "Switch", "components": [{"type": "CanvasGroup"}, {"type": ")") + c.type +
            R"(", "fields": {"_disable": )" + (c.disable ? "true" : "false") + "}}]}");
  engine::CanvasGroup* group = view->GetComponent<engine::CanvasGroup>();
  const bool hidesObject = std::string(c.type) == "EnableOnArenaMode";
  // Two full rounds: whichever value hides the object first, a later raise has to bring it back.
  for (bool arena : {false, true, false, true}) {
    ArenaModeManager::ArenaModeChanged.Raise(arena);
    const bool shown = hidesObject ? view->activeSelf() : group->alpha == 1.0f && group->interactable;
    // With _disable false the object shows when arena is true; with _disable true, when it is
    // false.
    EXPECT_EQ(shown, arena != c.disable) << c.type << " with _disable " << c.disable << ", arena " << arena;
  }
  engine::Object::Destroy(view);
  h.Step();
  EXPECT_EQ(ArenaModeManager::ArenaModeChanged.count(), listenersBefore) << c.type << " left a listener behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArenaModeSwitches,
    ::testing::Values(SwitchCase{"EnableOnArenaMode", false}, SwitchCase{"EnableOnArenaMode", true},
                      SwitchCase{"EnableUIOnArenaMode", false}, SwitchCase{"EnableUIOnArenaMode", true}),
    [](const auto& test) { return std::string(test.param.type) + (test.param.disable ? "Disabling" : "Enabling"); });

}  // namespace
