// Plays one link of a fight in the shipped campaign headless from the loader scene: the link is
// scored gem by gem, the gems' pictures fly to the hero, the board refills, and the turn moves on
// to the hero's action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <optional>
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
#include "tests/e2e/ShippedGame.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using Game::CellState;
using Game::GameState;
using Game::GameStateManager;
using Game::Gem;
using Game::TurnQueue;
using Game::TurnStep;
using Path = std::vector<Vector2Int>;

class Scoring : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e2e::BootToMainMenu(h));
  }

  // Into the run, through its days to the first fight, and into that fight's first input step.
  void StartFight() {
    GameStateManager::instance->ChangeState(GameState::Gameplay);
    auto& chapter = *Game::ChapterManager::instance;
    const int days = static_cast<int>(Game::LevelManager::instance->GetCurrentLevelConfig()->chapter->days.size());
    for (int d = 0; d < days && !dynamic_cast<Game::CombatEvent*>(chapter.dayEvent()); ++d) {
      chapter.FinishDay();
      h.Step();
    }
    ASSERT_NE(dynamic_cast<Game::CombatEvent*>(chapter.dayEvent()), nullptr) << "the chapter has a fight";
    Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);
    ASSERT_TRUE(h.RunUntil([&] { return At(TurnStep::PlayerInput) && Full(); }, 600)) << h.LogText();
  }

  static bool At(TurnStep step) { return TurnQueue::instance && TurnQueue::instance->CurrentStep() == step; }
  static const Game::BoardGrid& board() { return Game::BoardManager::instance->board; }
  static bool Full() {
    if (!Game::BoardManager::instance) return false;
    for (int x = 0; x < board().width(); ++x)
      for (int y = 0; y < board().height(); ++y) {
        Game::BoardCell* cell = board()(x, y);
        if (!cell || cell->GetState() == CellState::None) continue;
        Gem* gem = cell->content();
        if (!gem || gem->transform()->position() != cell->transform()->position()) return false;
      }
    return true;
  }
  // The longest same-type path of neighbours up to `length` gems found first on the board.
  static Path FindLink(int length) {
    std::function<bool(Path&, size_t)> grow = [&](Path& path, size_t want) {
      if (path.size() == want) return true;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const Vector2Int next{path.back().x + dx, path.back().y + dy};
          Game::BoardCell* cell = board()(next);
          if (!cell || !cell->content() || cell->content()->gemType != board()(path[0])->content()->gemType) continue;
          if (std::find(path.begin(), path.end(), next) != path.end()) continue;
          path.push_back(next);
          if (grow(path, want)) return true;
          path.pop_back();
        }
      return false;
    };
    for (size_t want = static_cast<size_t>(length); want >= 2; --want)
      for (int x = 0; x < board().width(); ++x)
        for (int y = 0; y < board().height(); ++y) {
          if (board().StateAt(x, y) != CellState::Full) continue;
          Path path{{x, y}};
          if (grow(path, want)) return path;
        }
    return {};
  }
  static Vector2 ScreenOf(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static Vector2 ScreenOf(Vector2Int cell) { return ScreenOf(board()(cell)->transform()->position()); }
  int Played(const std::string& clip) {
    const auto& played = engine::Audio::Get().recorder()->played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](auto& p) { return p.clip == clip; }));
  }

  engine::testing::Harness h;
};

TEST_F(Scoring, AScriptedLinkIsScoredFliesToTheHeroRefillsTheBoardAndTheTurnReachesTheHerosAction) {
  StartFight();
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
    if (step == TurnStep::PlayerAttack && scoreAtAction < 0) scoreAtAction = Game::ScoreManager::instance->playerScore();
    steps.push_back(step);
  });
  engine::EventToken c = Game::ScoreManager::ScoreChanged.Join([&](int score) {
    if (scoreAtAction < 0) scores.push_back(score);
  });

  engine::Input::InjectPointerDown(ScreenOf(link[0]));
  h.Step();
  for (size_t i = 1; i < link.size(); ++i) {
    engine::Input::InjectPointerMove(ScreenOf(link[i]));
    h.Step();
  }
  ASSERT_EQ(Game::GemInputController::instance->pickedUpGems.size(), link.size());
  const int hitsBefore = Played("GemHitPlayer");
  engine::Input::InjectPointerUp(ScreenOf(link.back()));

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
  EXPECT_TRUE(Full());
  for (Vector2Int p : link) EXPECT_EQ(board()(p)->GetState(), CellState::Full);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
