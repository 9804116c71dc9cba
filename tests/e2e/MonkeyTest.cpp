// The monkey player: over many fights of the shipped campaign it drags at random — real links of
// any length, and invalid drags (scattered cells, mixed kinds, off the board, bare taps, a link
// dragged back onto itself) — and after every turn checks what must always hold: the turn comes
// round again (no stall), every health stays between 0 and its maximum, the board is full again
// when it asks for the next link, and the scene does not grow turn after turn.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::GameMode;
using Game::GameState;
using Game::TurnStep;

bool InFight() {
  return Game::GameModeManager::instance->currentGameMode() == GameMode::Combat &&
         Game::GameStateManager::instance->currentGameState() == GameState::Gameplay;
}

::testing::AssertionResult HealthInBounds(const Game::Health& health, const std::string& who) {
  if (health.currentHealth() >= 0 && health.currentHealth() <= health.maxHealth()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << who << " has " << health.currentHealth() << " of " << health.maxHealth();
}

// Objects in every loaded scene.
int ObjectCount() {
  int count = 0;
  std::vector<engine::Transform*> stack;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
      stack.push_back(root->transform());
  }
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    ++count;
    for (int c = 0; c < t->childCount(); ++c) stack.push_back(t->GetChild(c));
  }
  return count;
}

class Monkey {
 public:
  Monkey(engine::testing::Harness& h, unsigned seed) : h_(h), rng_(seed) {}

  // One drag at the input step, then the turn played out.
  void Drag() {
    e2e::Path path;
    const int kind = Below(10);
    if (kind < 6) {
      path = e2e::FindLink(2 + Below(6));  // a real link (the longest up to a random length)
    } else if (kind == 6) {
      for (int n = 2 + Below(5); n > 0; --n) path.push_back(RandomCell());  // scattered, mixed kinds
    } else if (kind == 7) {
      path = {RandomCell()};  // a bare tap
    } else if (kind == 8) {
      path = e2e::FindLink(4);
      if (!path.empty()) path.push_back(path.front());  // back onto itself
    }
    if (path.empty() || kind == 9) {
      // Off the board: from a cell out to the screen's corner and back.
      const engine::Vector2Int from = RandomCell();
      engine::Input::InjectPointerDown(e2e::ScreenOf(from));
      h_.Step();
      engine::Input::InjectPointerMove({1, 1});
      h_.Step();
      engine::Input::InjectPointerUp({1, 1});
      return;
    }
    e2e::DragAlong(h_, path);
    e2e::Release(path);
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  engine::Vector2Int RandomCell() { return {Below(e2e::Board().width()), Below(e2e::Board().height())}; }

  engine::testing::Harness& h_;
  std::mt19937 rng_;
};

// Back to the map after a won fight (a level-up's first perk card taken), its buttons pressed
// until the next fight starts; false when the chapter offers none.
bool NextFight(engine::testing::Harness& h) {
  const char* const buttons[] = {"CardButton", "FightButton", "OptionA", "NextDayButton"};
  for (int taps = 0; taps < 40; ++taps) {
    const char* button = nullptr;
    auto offered = [&] {
      for (const char* b : buttons) {
        if (e2e::Tappable(b)) return (button = b) != nullptr;
      }
      return false;
    };
    if (!h.RunUntil(offered, 600)) return false;
    if (!e2e::TapButton(h, button)) return false;
    if (std::string(button) == "FightButton") {
      return h.RunUntil([] { return e2e::At(TurnStep::PlayerInput) && e2e::BoardFull(); }, 600);
    }
  }
  return false;
}

TEST(MonkeyPlayer, RandomDragsOverManyFightsKeepTheGameSound) {
  constexpr int kTurns = 120;
  engine::testing::Harness h;
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::StartFight(h));
  // Generous room for what a fight spawns (gems in flight, particles, numbers, the next wave),
  // but not for anything that grows with every turn.
  const int objectBound = 3 * ObjectCount();
  Monkey monkey(h, 20261226);
  int fights = 1;
  for (int turn = 0; turn < kTurns; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn) + " of fight " + std::to_string(fights));
    monkey.Drag();
    h.Step();
    ASSERT_TRUE(h.RunUntil([] { return !InFight() || (e2e::At(TurnStep::PlayerInput) && e2e::BoardFull()); }, 60 * 60))
        << "the turn never came round again\n"
        << h.LogText();

    engine::Ref<Game::Player> hero = Game::PlayerManager::instance->GetPlayer();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(HealthInBounds(*hero->GetComponent<Game::Health>(), "the hero"));
    for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
      if (enemy) {
        ASSERT_TRUE(HealthInBounds(enemy->health(), enemy->name()));
      }
    }
    ASSERT_LE(ObjectCount(), objectBound) << "the scene keeps growing";
    if (InFight()) continue;

    if (Game::GameStateManager::instance->currentGameState() != GameState::Gameplay) {
      break;  // lost, or the chapter is over
    }
    if (!NextFight(h)) break;
    ++fights;
  }
  EXPECT_GE(fights, 2) << "the monkey should win a fight and go on to the next";
}

}  // namespace
