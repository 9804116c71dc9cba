// Plays whole fights of the shipped campaign headless from the loader scene: a scripted player
// links gems turn after turn until the wave is dead, or until the hero dies; and a screenshot of
// a fight with an attack in flight, drawn by the SDL backend offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Combat/Views/ArrowEffects.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/Views/DOTEffectIcon.h"
#include "game/StatusEffects/Views/FireDOTEffectIcon.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::GameMode;
using Game::GameState;
using Game::TurnStep;

// Shared fixture for the fight tests: it boots the shipped game to the main menu and counts won
// combats in `wins`, and each test then starts its own fight with StartFight. The scripted
// player's helpers are wrapped here so the test bodies read short.
class Fight : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed boot returns from SetUp here, and gtest then skips the test body but still runs
    // TearDown, with `won_` left at 0.
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    won_ = Game::EnemiesManager::CombatWon.Join([this](const Game::EnemyList&) { ++wins; });
  }
  // CombatWon is static and outlives the fixture, while its handler captures `this`, so the
  // handler has to leave before the fixture is destroyed.
  void TearDown() override { Game::EnemiesManager::CombatWon.Leave(won_); }

  static Game::Health& HeroHealth() { return e2e::HeroHealth(); }
  static bool Over() { return e2e::FightOver(); }
  static bool IsAttack(const Game::GemTypeConfig& type) { return e2e::IsAttack(type); }
  // Passes no `linked` set, so the script doesn't seek out new gem kinds: it heals when under a
  // third of its health, otherwise it goes for the longest attack link up to 12 gems.
  bool PlayTurn() { return e2e::PlayTurn(h); }

  engine::testing::Harness h;
  int wins = 0;

 private:
  engine::EventToken won_ = 0;
};

TEST_F(Fight, LinkingAttackGroupsKillsTheWaveAndTheFightIsWonBackInTheStory) {
  ASSERT_TRUE(e2e::StartFight(h));
  // A copy, because the manager's own list is expected to be empty once the fight is won, and the
  // wave's size is still needed then.
  const Game::EnemyList wave = Game::EnemiesManager::instance->enemies;
  ASSERT_FALSE(wave.empty());
  int attacks = 0;
  engine::EventToken shots = Game::PlayerAttackManager::PlayerAttackStarted.Join([&](Game::Enemy*, int) { ++attacks; });
  int turns = 0;
  // The cap counts PlayTurn calls, so picking a perk after a level-up uses one up as well.
  while (!Over() && turns < 60) {
    ASSERT_TRUE(PlayTurn()) << "turn " << turns << "\n" << h.LogText();
    ++turns;
  }
  Game::PlayerAttackManager::PlayerAttackStarted.Leave(shots);

  EXPECT_EQ(wins, 1) << "after " << turns << " turns\n" << h.LogText();
  // Over() is true both after a win and after a defeat, so the mode and the state are checked
  // separately to tell them apart.
  EXPECT_EQ(Game::GameModeManager::instance->currentGameMode(), GameMode::Story);
  EXPECT_EQ(Game::GameStateManager::instance->currentGameState(), GameState::Gameplay);
  EXPECT_GT(HeroHealth().currentHealth(), 0);
  EXPECT_GE(attacks, static_cast<int>(wave.size()));
  EXPECT_TRUE(Game::EnemiesManager::instance->enemies.empty()) << "the dead wave is gone";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Fight, TheEnemiesKillAWeakHeroAndTheLevelIsFailed) {
  ASSERT_TRUE(e2e::StartFight(h));
  // One point left also counts as low health in PlayTurn, so a heal link of at least three gems is
  // tried before an attack link.
  HeroHealth().SetCurrentHealth(1);
  int turns = 0;
  while (!Over() && turns < 10) {
    ASSERT_TRUE(PlayTurn()) << "turn " << turns << "\n" << h.LogText();
    ++turns;
  }
  EXPECT_EQ(turns, 1) << "the first enemy hit kills the hero";
  EXPECT_EQ(HeroHealth().currentHealth(), 0);
  EXPECT_EQ(Game::GameStateManager::instance->currentGameState(), GameState::GameOver);
  EXPECT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Failure);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Fight, AnEnemyUnderPoisonAndFireShowsTheTurnsEachHasLeftAndTheOthersShowNone) {
  ASSERT_TRUE(e2e::StartFight(h));
  const Game::EnemyList wave = Game::EnemiesManager::instance->enemies;
  // One enemy carries the effects and at least one more must be there to show none.
  ASSERT_GE(wave.size(), 2u);
  // Enough health that the links of two turns don't empty the wave; the maximum is raised first so
  // the current value never exceeds it.
  for (const auto& enemy : wave) enemy->health().SetMaxHealth(1000), enemy->health().SetCurrentHealth(1000);
  auto& poison = Game::GetOrAddEffect<Game::DOTEffect>(*wave[0]->gameObject());
  poison.damage = 1;
  poison.turnsRemaining = poison.maxTurns = 3;
  auto& fire = Game::GetOrAddEffect<Game::FireDOTEffect>(*wave[0]->gameObject());
  fire.damage = 1;
  fire.turnsRemaining = 2;
  HeroHealth().SetMaxHealth(1000);
  // A full 1000 keeps the hero alive and above the low-health mark (3000 is not below 1000), so
  // the script keeps attacking.
  HeroHealth().SetCurrentHealth(1000);
  ASSERT_TRUE(PlayTurn()) << h.LogText();

  // Shown: the group is opaque and its label holds the turns left after this turn's tick.
  auto shown = [](engine::Component* icon) -> std::string {
    // An icon that is still partly faded reads as hidden too.
    if (icon->GetComponent<engine::CanvasGroup>()->alpha < 1) return "hidden";
    return icon->GetComponentInChildren<engine::Text>()->text;
  };
  // PlayTurn returns only at the next input step, after the effects have ticked once: poison 3 to
  // 2, fire 2 to 1.
  EXPECT_EQ(shown(wave[0]->GetComponentInChildren<Game::DOTEffectIcon>()), "2");
  EXPECT_EQ(shown(wave[0]->GetComponentInChildren<Game::FireDOTEffectIcon>()), "1");
  for (size_t i = 1; i < wave.size(); ++i) {
    EXPECT_EQ(shown(wave[i]->GetComponentInChildren<Game::DOTEffectIcon>()), "hidden");
    EXPECT_EQ(shown(wave[i]->GetComponentInChildren<Game::FireDOTEffectIcon>()), "hidden");
  }
  // The second tick takes poison from 2 to 1 and fire from 1 to 0, which hides its icon.
  ASSERT_TRUE(PlayTurn()) << h.LogText();
  EXPECT_EQ(shown(wave[0]->GetComponentInChildren<Game::DOTEffectIcon>()), "1");
  EXPECT_EQ(shown(wave[0]->GetComponentInChildren<Game::FireDOTEffectIcon>()), "hidden") << "the fire burnt out";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Fight, AScreenshotMidFightShowsTheBoardTheHeroTheEnemiesAndAFlyingArrow) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::StartFight(h));
  // The link is dragged by hand because PlayTurn would play the whole turn out, past the arrow's
  // flight.
  const e2e::Path link = e2e::FindLink(6, IsAttack);
  // FindLink returns either nothing or at least two gems, and dragging reads the first and last,
  // so an empty path must stop here.
  ASSERT_GE(link.size(), 2u);
  e2e::DragAlong(h, link);
  e2e::Release(link);
  ASSERT_TRUE(h.RunUntil([] { return e2e::At(TurnStep::PlayerAttack); }, 600)) << h.LogText();
  Game::ArrowEffects* arrow = nullptr;
  // The predicate stores the arrow as it finds it; the pointer is used again after the screenshot,
  // so the few extra frames must not outlast the flight.
  ASSERT_TRUE(
      h.RunUntil([&] { return (arrow = engine::FindFirstObjectByType<Game::ArrowEffects>()) != nullptr; }, 120));
  h.Step(4);  // well into its flight

  const e2e::Image shot = screen.Shoot("fight.png");
  ASSERT_TRUE(shot) << IMG_GetError() << h.LogText();
  // The background is one flat colour; each fighter and the arrow cover it where they stand.
  const e2e::Rgb background = e2e::PixelAt(shot.get(), {4, static_cast<float>(shot->h) - 4});
  // Counts the pixels unlike the background in a 13 by 13 square around a world point, 169 at
  // most, so a bound of 40 asks for about a quarter of it.
  auto drawn = [&](engine::Vector3 world) {
    int n = 0;
    const engine::Vector2 c = e2e::ScreenOf(world);
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        n += !(e2e::PixelAt(shot.get(), {c.x + dx, c.y + dy}) == background);
      }
    return n;
  };
  EXPECT_GT(drawn(Game::PlayerManager::instance->GetPlayer()->transform()->position() + engine::Vector3{0, 0.5f, 0}),
            40)
      << "the hero";
  for (const auto& enemy : Game::EnemiesManager::instance->enemies)
    EXPECT_GT(drawn(enemy->transform()->position() + engine::Vector3{0, 0.2f, 0}), 40) << "an enemy";
  EXPECT_GT(drawn(arrow->transform()->position()), 10) << "the arrow in flight";
  EXPECT_GT(e2e::ColourCount(shot.get(), 3), 25u) << "a board of distinct gems";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
