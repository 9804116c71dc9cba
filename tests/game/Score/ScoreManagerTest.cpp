#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Board/Views/BoardCell.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Views/Gem.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Perks/Config/PerksConfig.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Views/PlayerAnimator.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Score/Views/ScoreLabel.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using Game::Gem;
using Game::ScoreManager;
using Game::TurnQueue;
using Game::TurnStep;

// TestTurns: delayBetweenGemDestroy 0.1 s, delayAfterGemDestroy 0.2 s. Frames of 10 ms.
constexpr float kFrame = 0.01f;

constexpr const char* kCamera = R"({"name": "Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "fields": {"isMain": true, "orthographicSize": 8}}]})";
constexpr const char* kManagers = R"({"name": "Managers", "components": [
  {"type": "GameStateManager"}, {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
  {"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}},
  {"type": "GemInputController", "fields": {"config": "ScoreTestGems"}},
  {"type": "ScoreManager", "fields": {"_turnConfig": "TestTurns", "_gemsConfig": "ScoreTestGems"}},
  {"type": "PerkManager", "fields": {"_perksConfig": "TestPerks"}}, {"type": "PlayerManager"}]})";
constexpr const char* kUi = R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
  {"name": "Game", "components": [{"type": "RectTransform"}, {"type": "GamePanel", "fields": {"_settingsButton": {"object": "settings"}}}],
   "children": [{"name": "Settings", "id": "settings", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "Score", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "ScoreLabel"}]}]}]})";
constexpr const char* kHero = R"({"name": "Hero", "position": [0, 5, 0], "components": [{"type": "Health"},
  {"type": "Defence"}, {"type": "Player"}, {"type": "PlayerAnimator", "fields": {"view": {"object": "view", "type": "Transform"},
  "shieldDefence": {"object": "shield", "type": "Transform"}}}],
  "children": [{"name": "View", "id": "view"}, {"name": "Shield", "id": "shield", "scale": [0, 0, 0]}]})";
constexpr const char* kCell =
    R"({"name": "Cell", "components": [{"type": "BoardCell", "fields": {"_view": {"object": "v"}}}],
  "children": [{"name": "V", "id": "v"}]})";

class ScoreManagerTest : public GameTest::Fixture {
 protected:
  ScoreManagerTest() {
    Build(kCamera);
    Build(HeroTest::kFeedback);
    Build(HeroTest::kStats);
    Build(kManagers);
    Build(kUi);
    hero = Build(kHero)->GetComponent<Game::PlayerAnimator>();
    h.Step();  // first frames: the sound manager's audio source, the menu's canvas
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);  // the hero is found
    queue().NextStep();                                                        // TurnStart, then PlayerInput
    score = Game::ScoreManager::ScoreChanged.Join([this](int s) { scores.push_back(s); });
  }
  ~ScoreManagerTest() override { ScoreManager::ScoreChanged.Leave(score); }

  TurnQueue& queue() { return *TurnQueue::instance; }
  ScoreManager& manager() { return *ScoreManager::instance; }
  std::vector<engine::Ref<Gem>>& link() { return Game::GemInputController::instance->pickedUpGems; }
  float Figure() const { return hero->view->localScale().x; }
  float Shield() const { return hero->shieldDefence->localScale().x; }

  // A link of `n` gems of the type ScoreTest<kind>, in cells of their own.
  void MakeLink(const std::string& kind, int n) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject* gemObject = Game::ObjectPoolManager::instance->Spawn(
          *engine::Templates::Get("ScoreTest" + kind + "Gem"), engine::Vector3{static_cast<float>(i), 0, 0},
          engine::Quaternion::identity());
      Gem* gem = gemObject->GetComponent<Gem>();
      auto* cell = BuildComponent<Game::BoardCell>(kCell);
      cell->SetContent(gem);
      gem->SetParent(cell);
      gems.push_back(gem);
      cells.push_back(cell);
      link().push_back(gem);
    }
  }
  void Own(int perk) {
    Game::PerkManager::instance->AddPerk(
        engine::Assets::Get<Game::PerksConfig>("TestPerks")->allPerks[static_cast<size_t>(perk)]);
  }
  // The active objects of the scene whose name starts with `prefix`.
  int Active(const std::string& prefix) {
    int n = 0;
    for (auto& root : h.scene()->roots()) {
      for (auto* t : root->GetComponentsInChildren<engine::Transform>(false)) {
        if (t->name().rfind(prefix, 0) == 0) ++n;
      }
    }
    return n;
  }

  Game::PlayerAnimator* hero = nullptr;
  std::vector<Gem*> gems;
  std::vector<Game::BoardCell*> cells;
  std::vector<int> scores;
  engine::EventToken score = 0;
};

TEST_F(ScoreManagerTest, GemsLeaveTheBoardFromTheLastLinkedToTheFirstOnePointEach) {
  MakeLink("Attack", 5);
  std::vector<int> leftAtEachPoint;  // the gem that left the board when each point was counted
  engine::EventToken t = ScoreManager::ScoreChanged.Join([&](int) {
    for (size_t i = 0; i < gems.size(); ++i) {
      if (!gems[i]->gameObject()->activeSelf() &&
          std::find(leftAtEachPoint.begin(), leftAtEachPoint.end(), i) == leftAtEachPoint.end()) {
        leftAtEachPoint.push_back(static_cast<int>(i));
      }
    }
  });
  std::vector<TurnStep> steps;
  engine::testing::Listen<TurnStep> s(TurnQueue::TurnStepChanged, [&](TurnStep step) { steps.push_back(step); });
  queue().NextStep();
  EXPECT_EQ(scores, (std::vector<int>{1}));  // the first gem is scored inside the announcement
  h.StepSeconds(0.45f, kFrame);
  ScoreManager::ScoreChanged.Leave(t);
  EXPECT_EQ(leftAtEachPoint, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(scores, (std::vector<int>{1, 2, 3, 4, 5}));
  for (auto* cell : cells) {
    EXPECT_EQ(cell->content(), nullptr);
    EXPECT_EQ(cell->GetState(), Game::CellState::Empty);
  }
  for (auto* gem : gems) EXPECT_EQ(gem->parent(), nullptr);

  // A pause after the last gem, the perks (the score set again), and after 0.2 s more the turn
  // moves on to the refill: 0.7 s after the start, give or take a frame per wait.
  const float start = engine::Time::time();
  ASSERT_TRUE(h.RunUntil([&] { return steps.size() == 2; }, 100, kFrame));
  EXPECT_NEAR(engine::Time::time() - start, 0.7f - 0.45f, 0.07f);
  EXPECT_EQ(scores, (std::vector<int>{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(steps, (std::vector<TurnStep>{TurnStep::ScoreCalculation, TurnStep::GemsRefill}));
  EXPECT_EQ(queue().CurrentStep(), TurnStep::GemsRefill);
  EXPECT_EQ(link().size(), 5u);  // the link stays until the next turn start
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ScoreManagerTest, TheExtraShotPerkAddsHalfTheScoreTimesItsSumRoundedToEven) {
  struct Case {
    int gems;
    std::vector<int> perks;
    int score;
  };
  // 5 x 0.5 x 1 = 2.5 -> 2; 3 x 0.5 x 0.5 = 0.75 -> 1; 5 x 0.5 x 1.5 = 3.75 -> 4; no perk: +0.
  for (const Case& c : {Case{5, {2}, 7}, Case{3, {3}, 4}, Case{5, {2, 3}, 9}, Case{4, {}, 4}}) {
    SCOPED_TRACE(c.gems);
    Game::PerkManager::instance->ClearRun();
    for (int perk : c.perks) Own(perk);
    manager().SetPlayerScore(c.gems);
    scores.clear();
    manager().ApplyScorePerks();
    EXPECT_EQ(scores, (std::vector<int>{c.score}));
  }
}

TEST_F(ScoreManagerTest, ScoredGemsFlyToTheHeroWhoseFigureGrowsAStepPerArrival) {
  MakeLink("Attack", 5);
  queue().NextStep();
  auto* panel = Game::MenuManager::GetPanel<Game::GamePanel>();
  int flying = 0;
  for (auto* image : panel->GetComponentsInChildren<engine::Image>(false)) {
    if (image->name().rfind("ScoreTestFlyingGem", 0) == 0) {
      ++flying;
      EXPECT_EQ(image->sprite.get(), engine::Assets::Get<engine::Sprite>("ScoreTestPicture"));
      // It starts at the last gem's screen point.
      const engine::Vector3 start = engine::Camera::main()->WorldToScreenPoint(engine::Vector3{4, 0, 0});
      EXPECT_EQ(image->transform()->position().x, start.x);
      EXPECT_EQ(image->transform()->position().y, start.y);
    }
  }
  EXPECT_EQ(flying, 1);  // the last gem's picture, under the game panel
  h.StepSeconds(0.49f, kFrame);
  EXPECT_FLOAT_EQ(Figure(), 1.0f);
  EXPECT_TRUE(HeroTest::Sounds().empty());
  h.StepSeconds(1.0f, kFrame);
  EXPECT_NEAR(Figure(), 1.25f, 1e-4f);
  EXPECT_EQ(HeroTest::Sounds(), (std::vector<std::string>(5, "GemHit")));
  EXPECT_EQ(Active("ScoreTestFlyingGem"), 0);  // every image back in its pool
  EXPECT_FLOAT_EQ(Shield(), 0.0f);

  // The next turn shrinks the figure back over 0.2 s and resets the score.
  scores.clear();
  queue().NextStep();                              // PlayerAttack (unowned here)
  for (int i = 0; i < 5; ++i) queue().NextStep();  // ... round to TurnStart and PlayerInput
  EXPECT_EQ(scores, (std::vector<int>{0}));
  h.StepSeconds(0.2f, kFrame);
  EXPECT_FLOAT_EQ(Figure(), 1.0f);
}

TEST_F(ScoreManagerTest, TheFigureStopsGrowingOnceItHasReachedItsLimit) {
  hero->view->SetLocalScale(engine::Vector3{1.72f, 1.72f, 1.72f});
  MakeLink("Heal", 4);  // a type without an effect grows the figure like an attack
  queue().NextStep();
  h.StepSeconds(1.5f, kFrame);
  EXPECT_NEAR(Figure(), 1.77f, 1e-4f);
}

TEST_F(ScoreManagerTest, ADefenceLinkGrowsTheShieldInStepsAndNeverTheFigure) {
  MakeLink("Shield", 5);
  queue().NextStep();
  // The shield as each flight lands (before that landing's step begins): the previous step's end.
  std::vector<float> atLanding;
  for (int frame = 0; frame < 150 && atLanding.size() < 5; ++frame) {
    const size_t landed = HeroTest::Sounds().size();
    h.Step(1, kFrame);
    if (HeroTest::Sounds().size() > landed) atLanding.push_back(Shield());
  }
  const std::vector<float> expected{0, 0.17f, 0.34f, 0.51f, 0.68f};
  ASSERT_EQ(atLanding.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(atLanding[i], expected[i], 1e-4f) << i;
  h.StepSeconds(0.2f, kFrame);
  EXPECT_NEAR(Shield(), 0.85f, 1e-4f);
  EXPECT_FLOAT_EQ(Figure(), 1.0f);

  for (int i = 0; i < 7; ++i) queue().NextStep();  // round to the next TurnStart
  h.StepSeconds(0.2f, kFrame);
  EXPECT_FLOAT_EQ(Shield(), 0.0f);
}

TEST_F(ScoreManagerTest, EveryParticleGoesBackToItsPoolAlsoTheChargesThatLandAfterTheRoutineEnded) {
  MakeLink("Attack", 5);
  queue().NextStep();
  const float start = engine::Time::time();
  h.StepSeconds(0.55f, kFrame);
  EXPECT_EQ(Active("ScoreTestDestroySpark"), 5);
  EXPECT_EQ(Active("ScoreTestChargeSpark"), 1);  // the first flight landed at 0.5 s
  // At about 0.7 s the routine returns what it spawned and the turn moves on.
  ASSERT_TRUE(h.RunUntil([&] { return queue().CurrentStep() == TurnStep::GemsRefill; }, 100, kFrame));
  EXPECT_EQ(Active("ScoreTestDestroySpark"), 0);
  EXPECT_EQ(Active("ScoreTestChargeSpark"), 0);
  // The last flights land at about 0.8 and 0.9 s, after the routine ended ...
  h.StepSeconds(0.95f - (engine::Time::time() - start), kFrame);
  EXPECT_GE(Active("ScoreTestChargeSpark"), 1);
  // ... and their charges go back delayAfterGemDestroy (0.2 s) after they appeared.
  h.StepSeconds(0.3f, kFrame);
  EXPECT_EQ(Active("ScoreTestChargeSpark"), 0);
}

TEST_F(ScoreManagerTest, EachShotTakesAPointAndShrinksTheFigureAStepButNeverBelowRest) {
  hero->view->SetLocalScale(engine::Vector3{1.1f, 1.1f, 1.1f});  // 1.1 - 0.05 - 0.05 leaves a hair above 1
  manager().SetPlayerScore(3);
  scores.clear();
  manager().DepleteScore();
  h.StepSeconds(0.1f, kFrame);
  manager().DepleteScore();
  h.StepSeconds(0.1f, kFrame);
  manager().DepleteScore();  // at scale 1: no further shrink
  h.StepSeconds(0.1f, kFrame);
  EXPECT_EQ(scores, (std::vector<int>{2, 1, 0}));
  EXPECT_NEAR(Figure(), 1.0f, 1e-4f);
}

TEST_F(ScoreManagerTest, WithoutAHeroTheGemsAreScoredWithoutFlightsAndTheTurnGoesOn) {
  h.ExpectLog(engine::LogLevel::Warning, "ScoreManager: no hero; the scored gems do not fly");
  engine::Object::Destroy(hero->gameObject());
  h.Step();
  MakeLink("Attack", 3);
  queue().NextStep();
  ASSERT_TRUE(h.RunUntil([&] { return queue().CurrentStep() == TurnStep::GemsRefill; }, 100, kFrame));
  EXPECT_EQ(manager().playerScore(), 3);
  EXPECT_EQ(Active("ScoreTestFlyingGem"), 0);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no hero; the scored gems do not fly"), 1);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ScoreManagerTest, TheLabelShowsZeroWhenEnabledThenEveryScore) {
  auto* label = Game::MenuManager::GetPanel<Game::GamePanel>()->GetComponentInChildren<Game::ScoreLabel>();
  auto* text = label->GetComponent<engine::Text>();
  manager().SetPlayerScore(4);
  EXPECT_EQ(text->text, "4");
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
  EXPECT_EQ(text->text, "0");
  manager().SetPlayerScore(5);
  EXPECT_EQ(text->text, "5");
  h.StepSeconds(0.05f, kFrame);
  EXPECT_NE(label->transform()->localScale().x, 1.0f);  // punched
  h.StepSeconds(0.5f, kFrame);
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
}

}  // namespace
