/*
 * Drives gem linking with simulated pointer input on a small fixed board, then checks the link it
 * builds, the turn step it leaves behind and the sounds, haptics and gem visuals that result. The
 * fixture brings the board to PlayerInput; Drag presses on one gem and visits the others a frame
 * at a time, and Link() and step() show the outcome. Tests without a Release look at the held
 * link, the others at what letting go does with it. The paths are chosen for the letters of the
 * board, so changing a letter can change what a path proves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/Sound/SoundEffectsEnum.h"
#include "tests/game/Board/BoardWorld.h"

namespace {

using engine::Vector2Int;
using engine::Vector3;
using Game::Gem;
using Game::GemInputController;
using Game::TurnQueue;
using Game::TurnStep;
using Links = std::vector<Vector2Int>;

// A power of two, so frame counts add up to exact times in binary floating point: 32 frames are
// 0.5 s and 16 are 0.25 s, the two animation times waited for below.
constexpr float kFrame = 1.0f / 64.0f;

class GemInputTest : public BoardTest::World {
 protected:
  // A 4 x 3 board of pre-placed gems, all in Combat at PlayerInput:
  //   y=2  A B A C
  //   y=1  A A B C
  //   y=0  B A C A
  void SetUp() override {
    BuildManagers();
    BuildAuthoredBoard({"ABAC", "AABC", "BACA"});
    h.Step();
    // The fight has to be running before a test touches the pointer, because input outside combat
    // is ignored (see ClosedGate).
    StartFight();
    h.Step();
  }
  GemInputController& input() { return *GemInputController::instance; }
  // Press at the first position, then one frame at each further one.
  void Drag(const Links& path) {
    // The path needs at least one position, since the first is read unchecked. The pointer stays
    // down at the end, so a test that wants the link finished calls Release itself.
    Press(path[0].x, path[0].y);
    for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].x, path[i].y);
  }
  TurnStep step() { return TurnQueue::instance->CurrentStep(); }
};

struct DragCase {
  const char* name;
  Links path;
  Links link;  // while still held
};

class DragPaths : public GemInputTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragPaths, TheLinkFollowsTheHeldPointerOverNeighboursOfOneType) {
  Drag(GetParam().path);
  EXPECT_EQ(Link(), GetParam().link);
  // Dragging alone never moves the turn on, even with three gems linked; that takes a release.
  EXPECT_EQ(step(), TurnStep::PlayerInput);
}

// In the jump case (0, 2) and (2, 2) are both A but two columns apart, so the second is refused
// until (1, 1) is linked between them. Stepping back works only onto the gem before the last: with
// three linked, returning to (0, 1) drops (1, 1), while returning to the first gem, (0, 2),
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragPaths,
    ::testing::Values(
        DragCase{"AnLOfThree", {{0, 2}, {0, 1}, {1, 1}}, {{0, 2}, {0, 1}, {1, 1}}},
        DragCase{"DiagonalsCount", {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}},
        DragCase{
            "AJumpOfTwoColumnsIsIgnoredUntilAGemBetween", {{0, 2}, {2, 2}, {1, 1}, {2, 2}}, {{0, 2}, {1, 1}, {2, 2}}},
        DragCase{"AnotherTypeIsIgnoredAndTheLinkKept", {{0, 1}, {0, 0}, {1, 0}}, {{0, 1}, {1, 0}}},
        DragCase{"SteppingBackDropsTheLast", {{0, 2}, {0, 1}, {1, 1}, {0, 1}}, {{0, 2}, {0, 1}}},
        DragCase{"BackOntoTheFirstOfThreeDoesNothing", {{0, 2}, {0, 1}, {1, 1}, {0, 2}}, {{0, 2}, {0, 1}, {1, 1}}},
        DragCase{"ALinkedGemIsNotAddedTwice", {{0, 1}, {1, 1}, {1, 0}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}}},
        DragCase{"FarGemsAreIgnored", {{1, 2}, {3, 2}, {3, 1}}, {{1, 2}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GemInputTest, APressThatStartsOffTheBoardLinksFromTheFirstGemItReaches) {
  engine::Input::InjectPointerDown({5, 5});  // a screen corner, no gem under it
  h.Step();
  EXPECT_TRUE(Link().empty());
  MoveTo(3, 1);
  MoveTo(3, 2);
  EXPECT_EQ(Link(), (Links{{3, 1}, {3, 2}}));
}

TEST_F(GemInputTest, OverUINothingIsAdded) {
  Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]}},
      {"type": "Image"}]}]})");
  h.Step();
  // The lower half of the screen is covered: rows 0 and 1 lie under the panel, row 2 above it.
  Press(0, 2);
  // Both positions hold an A next to the link and would extend it on an uncovered board, as the L
  // of three shows, so the panel alone keeps them out.
  MoveTo(0, 1);
  MoveTo(1, 1);
  EXPECT_EQ(Link(), (Links{{0, 2}}));
}

TEST_F(GemInputTest, ReleasingWithOneGemDropsItWithThePutDownLook) {
  Press(0, 2);
  Gem* gem = GemAt(0, 2);
  Release();
  EXPECT_TRUE(Link().empty());
  EXPECT_EQ(step(), TurnStep::PlayerInput);
  // Position and circle are checked straight after the release, while the scale is animated and
  // reaches one only after the wait below.
  EXPECT_EQ(gem->view->localPosition(), Vector3::zero());
  EXPECT_FALSE(gem->connectionCicle->activeSelf());
  h.Step(32, kFrame);  // pickDownAnimationTime 0.5 s
  EXPECT_EQ(gem->view->localScale(), Vector3::one());
  EXPECT_EQ(Haptics().back(), engine::HapticPreset::Soft) << "gemPutDownHaptic";
}

TEST_F(GemInputTest, ReleasingTwoEndsTheStepAndTheFinishSoundFollowsTheScoringStart) {
  // Copied inside the step listener because the order cannot be told afterwards: when
  // ScoreCalculation is announced, two Link sounds have played and the link is complete, and Click
  // joins them later.
  std::vector<std::string> soundsAtScoring;
  Links linkAtScoring;
  engine::testing::Listen<TurnStep> scorer(TurnQueue::TurnStepChanged, [&](TurnStep s) {
    if (s != TurnStep::ScoreCalculation) return;
    soundsAtScoring = Sounds();
    linkAtScoring = Link();
  });
  Drag({{3, 2}, {3, 1}});
  Release();
  EXPECT_EQ(step(), TurnStep::ScoreCalculation);
  EXPECT_EQ(linkAtScoring, (Links{{3, 2}, {3, 1}}));
  EXPECT_EQ(soundsAtScoring, (std::vector<std::string>{"Link", "Link"}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Link", "Link", "Click"})) << "GemLink twice, then GemLinkFinished";
  EXPECT_EQ(input().LinkGemType()->name(), "BoardTestGemC");
  h.Step(10);
  EXPECT_EQ(Link(), (Links{{3, 2}, {3, 1}})) << "the link is kept for the scoring and the hero's action";
}

TEST_F(GemInputTest, TheNextTurnStartClearsTheLink) {
  // Both gems are C, enough to end the input step. The loop then walks the queue by hand to the
  // next PlayerInput, passing the turn start on the way.
  Drag({{3, 2}, {3, 1}});
  Release();
  while (step() != TurnStep::PlayerInput) TurnQueue::instance->NextStep();
  EXPECT_TRUE(Link().empty());
  EXPECT_FALSE(input().LinkGemType());
}

struct MinimumCase {
  const char* name;
  int minimum;
  Links path;
  TurnStep after;
};

class Minimum : public GemInputTest, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(Minimum, AReleaseEndsTheStepOnlyWithALinkOfAtLeastTheMinimumAndNeverEmpty) {
  input().minGemsToPickUp = GetParam().minimum;
  // With a minimum of -3 a plain count comparison would pass at once, as 0 >= -3, so these frames
  // prove that a link must also hold a gem.
  h.Step(3);  // released frames with an empty link
  EXPECT_EQ(step(), TurnStep::PlayerInput) << "an empty link never ends the step";
  if (!GetParam().path.empty()) {
    Drag(GetParam().path);
    Release();
  }
  EXPECT_EQ(step(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Minimum,
    ::testing::Values(MinimumCase{"OneEndsWithASingleGem", 1, {{2, 0}}, TurnStep::ScoreCalculation},
                      MinimumCase{"ZeroActsAsOne", 0, {{2, 0}}, TurnStep::ScoreCalculation},
                      MinimumCase{"NegativeActsAsOneWithNoGem", -3, {}, TurnStep::PlayerInput},
                      MinimumCase{"ThreeNeedsThree", 3, {{3, 2}, {3, 1}}, TurnStep::PlayerInput}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GemInputTest, ALinkedGemGrowsRisesByItsPlaceAndIsJoinedToThePreviousOne) {
  Drag({{0, 2}, {0, 1}, {1, 1}});
  h.Step(16, kFrame);  // pickUpAnimationTime 0.25 s
  const Links link = Link();
  for (int i = 0; i < 3; ++i) {
    Gem* gem = GemAt(link[i].x, link[i].y);
    // Depth follows the place in the link: -0.05, -0.1 and -0.15 for the first, second and third
    // gem.
    EXPECT_EQ(gem->view->localPosition(), (Vector3{0, 0, -0.05f * (i + 1)})) << i;
    EXPECT_EQ(gem->view->localScale(), (Vector3{1.25f, 1.25f, 1.25f})) << i;
    EXPECT_TRUE(gem->connectionCicle->activeSelf()) << i;
  }
  // A line belongs to the later gem of a pair and runs from the previous gem to its own, at z -1.
  // The first gem has no predecessor and therefore no points.
  EXPECT_EQ(GemAt(0, 2)->connectionLine->positionCount(), 0);
  EXPECT_EQ(GemAt(0, 1)->connectionLine->positions, (std::vector<Vector3>{{0, 2, -1}, {0, 1, -1}}));
  EXPECT_EQ(GemAt(1, 1)->connectionLine->positions, (std::vector<Vector3>{{0, 1, -1}, {1, 1, -1}}));
  EXPECT_EQ(Haptics(), (std::vector<engine::HapticPreset>(3, engine::HapticPreset::Selection)));

  MoveTo(0, 1);  // step back
  EXPECT_EQ(GemAt(1, 1)->view->localPosition(), Vector3::zero());
  EXPECT_FALSE(GemAt(1, 1)->connectionCicle->activeSelf());
  EXPECT_EQ(GemAt(1, 1)->connectionLine->positionCount(), 0);
}

// Each leaves the other two conditions of the input gate as they are.
enum class Gate { StoryMode, MainMenuState, ScoringStep };

class ClosedGate : public GemInputTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(ClosedGate, OutsideGameplayCombatOrTheInputStepThePointerIsIgnored) {
  // SetUp leaves the gate open, so closing one condition at a time shows that each is needed. The
  // drag used here does make a link when the gate is open, as the release tests show.
  switch (GetParam()) {
    case Gate::StoryMode: Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Story); break;
    case Gate::MainMenuState: Game::GameStateManager::instance->ChangeState(Game::GameState::MainMenu); break;
    case Gate::ScoringStep: TurnQueue::instance->NextStep(); break;
  }
  Drag({{3, 2}, {3, 1}});
  EXPECT_TRUE(Link().empty());
  EXPECT_TRUE(Haptics().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedGate, ::testing::Values(Gate::StoryMode, Gate::MainMenuState, Gate::ScoringStep),
                         [](const auto& test) {
                           switch (test.param) {
                             case Gate::StoryMode: return "StoryMode";
                             case Gate::MainMenuState: return "MainMenuState";
                             case Gate::ScoringStep: return "ScoringStep";
                           }
                           return "Unknown";
                         });

}  // namespace
