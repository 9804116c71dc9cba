/*
 * Lets time pass on sparse boards and checks when the idle hint starts, which gems it pulses and
 * what a press does to it. Start builds the board from a picture, empties the marked cells and
 * finds the hint controller, so it comes first in each test. Times are chosen just below and just
 * above the one-second idle limit, and the pulse is read from the scale of the gem views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/Input/Managers/IdleHintGemsController.h"
#include "tests/game/Board/BoardWorld.h"

namespace {

using BoardTest::Rows;
using engine::Vector3;
using Game::IdleHintGemsController;
using Positions = std::set<std::pair<int, int>>;

constexpr float kFrame = 1.0f / 64.0f;

class IdleHintTest : public BoardTest::World {
 protected:
  void Start(const Rows& picture) {
    BuildManagers();  // _minIdleTime 1 s
    BuildAuthoredBoard(picture);
    // The pictures leave a position without a cell, which the board reports as a hole.
    h.ExpectLog(engine::LogLevel::Warning, "have no authored cell and are holes");
    h.Step();
    StartFight();
    EmptyAsIn(picture);
    hint = engine::FindFirstObjectByType<IdleHintGemsController>();
    ASSERT_NE(hint, nullptr);
  }
  // Gems are turned into board positions in a set, so comparisons do not depend on the order in
  // which the hint lists them.
  Positions Hinted() const {
    Positions out;
    for (auto& gem : hint->hintedGems()) out.insert({gem->parent()->boardID.x, gem->parent()->boardID.y});
    return out;
  }
  float ScaleAt(int x, int y) const { return GemAt(x, y)->view->localScale().x; }
  IdleHintGemsController* hint = nullptr;
};

// Three A's joined through diagonals; a lone A, B and C; empty cells, a hole and a position
// without a cell between them.
const Rows kOneGroup{"A_BA", "_A__", "CxA."};

TEST_F(IdleHintTest, AfterTheIdleTimeTheWholeEightConnectedGroupPulses) {
  Start(kOneGroup);
  h.StepSeconds(0.5f, kFrame);
  EXPECT_FALSE(hint->isHinting());
  h.StepSeconds(0.6f, kFrame);
  ASSERT_TRUE(hint->isHinting());
  EXPECT_EQ(Hinted(), (Positions{{0, 2}, {1, 1}, {2, 0}}));
  // The pulse began somewhere within the previous 0.6 s, so its exact phase is not known here and
  // the scale is checked against a range.
  h.Step(19, kFrame);  // 0.3 s into the 0.6 s pulse
  for (auto [x, y] : Hinted()) {
    EXPECT_GT(ScaleAt(x, y), 1.05f);
    EXPECT_LT(ScaleAt(x, y), 1.15f);
  }
  EXPECT_EQ(ScaleAt(3, 2), 1) << "the lone A does not pulse";
  h.StepSeconds(3, kFrame);
  EXPECT_TRUE(hint->isHinting()) << "the pulse goes on while the player stays idle";
}

TEST_F(IdleHintTest, AWaitingHintAsksForAWakeUpAndTheFrameAfterThatSleepShowsIt) {
  Start(kOneGroup);
  h.StepSeconds(0.5f, kFrame);
  const engine::FrameDemand d = h.runtime().frameDemand();
  ASSERT_FALSE(d.nextFrame) << "nothing moves on an idle board, yet this keeps frames coming: " << d.reason;
  // Half of the one-second limit has passed, so the remaining wait must lie strictly between zero
  // and one.
  ASSERT_GT(d.wakeIn, 0);
  ASSERT_LT(d.wakeIn, 1);
  // A single frame of exactly that length must be enough; a wake-up asked for too early would
  // leave the hint unshown.
  h.Step(1, static_cast<float>(d.wakeIn));  // a main loop asleep until then
  EXPECT_TRUE(hint->isHinting());
}

TEST_F(IdleHintTest, ABoardWithoutNeighboursOfOneTypeShowsNothing) {
  // The two A's are two columns and two rows apart, so not even a diagonal joins them.
  Start({"A_B", "___", "C_A"});
  h.StepSeconds(3, kFrame);
  EXPECT_FALSE(hint->isHinting());
  EXPECT_TRUE(hint->hintedGems().empty());
}

TEST_F(IdleHintTest, APressRewindsThePulseAndRestartsTheIdleCount) {
  Start(kOneGroup);
  h.StepSeconds(1.3f, kFrame);
  ASSERT_TRUE(hint->isHinting());
  engine::Input::InjectPointerDown({5, 5});  // off the board
  h.Step(1, kFrame);
  EXPECT_FALSE(hint->isHinting());
  // The positions are written out because the hint has already stopped and its own list can no
  // longer be relied on to name them.
  for (auto pos : Positions{{0, 2}, {1, 1}, {2, 0}}) EXPECT_EQ(ScaleAt(pos.first, pos.second), 1);
  h.StepSeconds(2, kFrame);
  EXPECT_FALSE(hint->isHinting()) << "no hint while held";
  engine::Input::InjectPointerUp({5, 5});
  // The total since the release is 0.9 s here and 1.1 s after the next wait, on either side of the
  // limit.
  h.StepSeconds(0.9f, kFrame);
  EXPECT_FALSE(hint->isHinting()) << "the count starts again at the release";
  h.StepSeconds(0.2f, kFrame);
  EXPECT_TRUE(hint->isHinting());
}

TEST_F(IdleHintTest, PressingAHintedGemPicksItUpFromScaleOneAndTheOthersReturnToOne) {
  Start(kOneGroup);
  h.StepSeconds(1.3f, kFrame);
  ASSERT_TRUE(hint->isHinting());
  Press(1, 1);
  h.StepSeconds(0.5f, kFrame);
  // Half a second outlasts the 0.25 s pick-up animation. A pulse still writing the scale, or a
  // pick-up starting from the pulsed size, could miss this exact value.
  EXPECT_EQ(ScaleAt(1, 1), 1.25f) << "pickedScale";
  EXPECT_EQ(ScaleAt(0, 2), 1);
  EXPECT_EQ(ScaleAt(2, 0), 1);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
