// Plays one link of a fight in the shipped campaign headless from the loader scene: the link is
// scored gem by gem, the gems' pictures fly to the hero, the board refills, and the turn moves on
// to the hero's action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Views/Gem.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Player/Views/PlayerAnimator.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using e2e::At;
using e2e::FindLink;
using e2e::Path;
using e2e::ScreenOf;
using engine::Vector2;
using engine::Vector2Int;
using Game::CellState;
using Game::GameState;
using Game::GameStateManager;
using Game::Gem;
using Game::TurnQueue;
using Game::TurnStep;

class Scoring : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(e2e::BootToMainMenu(h)); }
  static const Game::BoardGrid& board() { return e2e::Board(); }

  int Played(const std::string& clip) {
    const auto& played = engine::Audio::Get().recorder()->played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](auto& p) { return p.clip == clip; }));
  }

  engine::testing::Harness h;
};

TEST_F(Scoring, AScriptedLinkIsScoredFliesToTheHeroRefillsTheBoardAndTheTurnReachesTheHerosAction) {
  ASSERT_TRUE(e2e::StartFight(h));
  engine::Ref<Game::Player> hero = Game::PlayerManager::instance->GetPlayer();
  ASSERT_TRUE(hero) << "the level scene holds the hero";
  auto* animator = hero->GetComponent<Game::PlayerAnimator>();
  ASSERT_NE(animator, nullptr);
  const Vector2 flightTarget = ScreenOf(animator->view->position() + engine::Vector3{0, 1, 0});
  engine::Transform* panel = Game::MenuManager::GetPanel<Game::GamePanel>()->transform();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the game panel shows during gameplay";

  const Path link = FindLink(4);
  ASSERT_GE(link.size(), 2u) << "the board has a pair";

  std::vector<TurnStep> steps;
  std::vector<int> scores;
  int scoreAtAction = -1;  // the score the hero's action starts with (the action then spends it)
  engine::EventToken s = TurnQueue::TurnStepChanged.Join([&](TurnStep step) {
    if (step == TurnStep::PlayerAttack && scoreAtAction < 0)
      scoreAtAction = Game::ScoreManager::instance->playerScore();
    steps.push_back(step);
  });
  engine::EventToken c = Game::ScoreManager::ScoreChanged.Join([&](int score) {
    if (scoreAtAction < 0) scores.push_back(score);
  });

  e2e::DragAlong(h, link);
  ASSERT_EQ(Game::GemInputController::instance->pickedUpGems.size(), link.size());
  const int hitsBefore = Played("GemHitPlayer");
  e2e::Release(link);

  // Follow every flying picture under the game panel to where it lands, and the hero's figure
  // and shield, frame by frame, until the hero's action.
  std::set<engine::GameObject*> flown;
  std::vector<Vector2> starts;  // where each picture was first seen (its flight's slow start)
  float biggestFigure = 1, biggestShield = 0;
  for (int frame = 0; frame < 600 && !At(TurnStep::PlayerAttack); ++frame) {
    h.Step();
    for (engine::Image* image : panel->gameObject()->GetComponentsInChildren<engine::Image>(false)) {
      if (image->name().rfind("FlyingGem", 0) != 0) continue;
      if (flown.insert(image->gameObject()).second || starts.size() < flown.size()) {
        starts.push_back({image->transform()->position().x, image->transform()->position().y});
      }
    }
    biggestFigure = std::max(biggestFigure, animator->view->localScale().x);
    biggestShield = std::max(biggestShield, animator->shieldDefence->localScale().x);
  }
  h.StepSeconds(0.6f);  // the last flights land
  TurnQueue::TurnStepChanged.Leave(s);
  Game::ScoreManager::ScoreChanged.Leave(c);

  ASSERT_TRUE(At(TurnStep::PlayerAttack)) << h.LogText();
  EXPECT_EQ(std::vector<TurnStep>(steps.begin(), steps.begin() + std::min<size_t>(3, steps.size())),
            (std::vector<TurnStep>{TurnStep::ScoreCalculation, TurnStep::GemsRefill, TurnStep::PlayerAttack}));

  // One point per gem, then the perks' bonus (none owned yet).
  const int n = static_cast<int>(link.size());
  std::vector<int> expected;
  for (int i = 1; i <= n; ++i) expected.push_back(i);
  expected.push_back(n);
  EXPECT_EQ(scores, expected);
  EXPECT_EQ(scoreAtAction, n);

  // Each gem's picture flew from the board to the hero: it set out from a linked gem and, back in
  // its pool, rests where it landed.
  for (Vector2 start : starts) {
    float nearest = 1e9f;
    for (Vector2Int p : link) {
      const Vector2 gem = ScreenOf(p);
      nearest = std::min(nearest, std::hypot(start.x - gem.x, start.y - gem.y));
    }
    EXPECT_LT(nearest, 2.0f) << "a picture set out at " << start.x << ", " << start.y;
  }
  EXPECT_GE(flown.size(), 1u);
  for (engine::GameObject* image : flown) {
    EXPECT_FALSE(image->activeSelf()) << "a flying picture still out";
    EXPECT_NEAR(image->transform()->position().x, flightTarget.x, 0.5f);
    EXPECT_NEAR(image->transform()->position().y, flightTarget.y, 0.5f);
  }
  EXPECT_EQ(Played("GemHitPlayer") - hitsBefore, n);
  EXPECT_TRUE(biggestFigure > 1.0f || biggestShield > 0.0f) << "the hero's figure or shield grew";

  // The board refilled to full.
  EXPECT_TRUE(e2e::BoardFull());
  for (Vector2Int p : link) EXPECT_EQ(board()(p)->GetState(), CellState::Full);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
