/*
 * Takes the enemy manager through whole fights: a wave is placed or spawned, walks to its lanes,
 * is fought over turns, and is won, replaced or removed. Most tests build the world with Make,
 * enter gameplay, pick a day if the encounter comes from one, start combat and then step time past
 * the walk-in. Events and turn steps are written as short texts into one list, so their order is
 * checked along with their content. The remaining cases check the lane layers and the factor by
 * which enemies grow once the levels have looped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Enemies/Views/EnemyAnimator.h"
#include "game/Health/Health.h"
#include "tests/CaseName.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using Game::EnemiesManager;
using Game::EnemyList;
using Game::TurnStep;

// Pairs a height with the sorting layer expected for it. The two values that differ from 1 by less
// than a millionth must still give the middle lane, so the comparison needs a tolerance.
class LaneLayer : public ::testing::TestWithParam<std::pair<float, std::string>> {};

TEST_P(LaneLayer, BelowAtAndAboveHeightOneGiveFrontMiddleAndBack) {
  EXPECT_EQ(EnemiesManager::LaneLayer(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Heights, LaneLayer,
                         ::testing::Values(std::pair{0.5f, std::string("CombatFrontLane")},
                                           std::pair{1.0f, std::string("CombatMiddleLane")},
                                           std::pair{1.0000005f, std::string("CombatMiddleLane")},
                                           std::pair{0.9999995f, std::string("CombatMiddleLane")},
                                           std::pair{1.5f, std::string("CombatBackLane")}),
                         [](const auto& test) {
                           // The index keeps the names unique, since three of the cases share the
                           // middle lane.
                           return "Height" + std::to_string(test.index) + "_" + test.param.second;
                         });

class EnemiesManagerTest : public EnemyWorld::Fixture {
 protected:
  // The events are static and outlive the fixture, while the callbacks hold its address. Without
  // leaving, an event raised in a later test would call into a destroyed object.
  ~EnemiesManagerTest() override {
    EnemiesManager::WaveSpawned.Leave(spawnToken_);
    EnemiesManager::WaveMoveFinished.Leave(moveToken_);
    EnemiesManager::CombatWon.Leave(wonToken_);
    Game::TurnQueue::TurnStepChanged.Leave(stepToken_);
  }
  // Called by the test itself, so that a test can choose where its record starts, for example
  // after the walk-in.
  void Listen() {
    spawnToken_ = EnemiesManager::WaveSpawned.Join([this](int id, const EnemyList& e) {
      heard.push_back("spawned " + std::to_string(id) + " x" + std::to_string(e.size()));
    });
    moveToken_ = EnemiesManager::WaveMoveFinished.Join(
        [this](int, const EnemyList& e) { heard.push_back("moved x" + std::to_string(e.size())); });
    // Counts only enemies that still exist and have a config. "won x3" thus shows that the win is
    // announced before the dead enemies are removed.
    wonToken_ = EnemiesManager::CombatWon.Join([this](const EnemyList& e) {
      int readable = 0;
      for (auto& enemy : e) readable += enemy && enemy->enemyConfig.maxHealth > 0;
      heard.push_back("won x" + std::to_string(readable));
    });
    // Only these two steps are recorded; the others would fill the list without telling more about
    // the order.
    stepToken_ = Game::TurnQueue::TurnStepChanged.Join([this](TurnStep s) {
      if (s == TurnStep::TurnStart || s == TurnStep::PlayerInput)
        heard.push_back(s == TurnStep::TurnStart ? "TurnStart" : "PlayerInput");
    });
  }
  // Reads inactive sprites too, so a test can see that their layer was left as it was.
  static std::vector<std::string> Layers(Game::Enemy& e) {
    std::vector<std::string> out;
    auto* view = e.gameObject()->GetComponent<Game::EnemyAnimator>()->view.get();
    for (auto* s : view->GetComponentsInChildren<engine::SpriteRenderer>(true)) out.push_back(s->sortingLayerName);
    return out;
  }
  // Setting the health to 0 does not take an enemy out of the wave. The list is emptied at the
  // combat check, so it can be walked here.
  void KillAll() {
    for (auto& e : wave().enemies) e->health().SetCurrentHealth(0);
  }

  std::vector<std::string> heard;

 private:
  engine::EventToken spawnToken_ = 0, moveToken_ = 0, wonToken_ = 0, stepToken_ = 0;
};

// All three stand left of their lanes, which lie at x 1, 2 and 3, so the walk-in has a distance to
// cover.
constexpr const char* kPlacedThree = R"({"template": "TestGrunt", "name": "A", "position": [-1, 0, 0]},
  {"template": "TestGrunt", "name": "B", "position": [-2, 0, 0]}, {"template": "TestGrunt", "name": "C", "position": [-3, 0, 0]})";

TEST_F(EnemiesManagerTest, APlacedWaveTakesItsLanesWalksInUnscaledAndTheFirstTurnFollowsTheWalkIn) {
  Make(0, kPlacedThree);
  Listen();
  EnterGameplay();
  StartCombat();
  ASSERT_EQ(wave().enemies.size(), 3u);
  // Outside the arena a wave is announced with the id -1; the first arena wave has the id 0.
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned -1 x3"}));
  EXPECT_EQ(wave().enemies[0]->name(), "A");
  // The third sprite is inactive and keeps its empty layer name.
  EXPECT_EQ(Layers(*wave().enemies[0]), (std::vector<std::string>{"CombatFrontLane", "CombatFrontLane", ""}))
      << "active sprites only";
  EXPECT_EQ(Layers(*wave().enemies[1])[0], "CombatMiddleLane");
  EXPECT_EQ(Layers(*wave().enemies[2])[0], "CombatBackLane");
  EXPECT_EQ(wave().enemies[2]->enemyConfig.maxHealth, 45) << "a placed wave is not scaled";

  h.StepSeconds(EnemyWorld::kWalkIn - 0.1f);
  EXPECT_EQ(heard.size(), 1u) << "nothing before the walk-in ends";
  EXPECT_LT(wave().enemies[0]->transform()->position().x, 1.0f);
  h.StepSeconds(0.2f);
  // Both waits end in the same frame; their order is the order the two joined the mode change.
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned -1 x3", "TurnStart", "PlayerInput", "moved x3"}));
  // Lane 0 is at (1, 0.5), lane 1 at (2, 1) and lane 2 at (3, 1.5). Their heights lie below, at
  // and above 1, which gives the front, middle and back layers checked above.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wave().enemies[i]->transform()->position(), (engine::Vector3{float(i + 1), 0.5f * float(i) + 0.5f, 0}));
  }
}

TEST_F(EnemiesManagerTest, AtTheCombatCheckALivingEnemyGivesTheNextTurnAndAnAllDeadWaveWinsTheFight) {
  Make(0, kPlacedThree);
  EnterGameplay();
  StartCombat();
  h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
  // Joined only now, so the events of the spawn and the walk-in are not in the list.
  Listen();
  wave().enemies[0]->health().SetCurrentHealth(0);
  wave().enemies[1]->health().SetCurrentHealth(0);
  PlayTurn();
  EXPECT_EQ(heard, (std::vector<std::string>{"TurnStart", "PlayerInput"}));
  // The two dead enemies stay in the wave while the third lives.
  EXPECT_EQ(wave().enemies.size(), 3u);

  heard.clear();
  // Set to false first, so that the true read below can only come from the win.
  Game::DataManager::SetBool(Game::SaveKeys::runLastEventResolved, false);
  // Copied because the wave's own list is empty after the win. The copies are references that turn
  // false once their enemy is destroyed.
  std::vector<engine::Ref<Game::Enemy>> dead(wave().enemies.begin(), wave().enemies.end());
  KillAll();
  PlayTurn();
  EXPECT_EQ(heard, (std::vector<std::string>{"won x3", "TurnStart", "PlayerInput"}));
  EXPECT_TRUE(wave().enemies.empty());
  EXPECT_TRUE(Game::DataManager::GetBool(Game::SaveKeys::runLastEventResolved, false));
  EXPECT_EQ(Game::GameModeManager::instance->currentGameMode(), Game::GameMode::Story);
  h.Step();
  for (auto& e : dead) EXPECT_FALSE(e) << "the won wave's enemies are removed";
}

TEST_F(EnemiesManagerTest, InTheArenaAWonFightStaysInCombatAndThePlacedWaveIsLeftAlone) {
  h.ExpectLog(engine::LogLevel::Error, "ArenaModeManager on 'Managers': wave 0 has no enemies: no arena config is set");
  Make(0, kPlacedThree);
  EnterGameplay();
  // Set before the fight starts: this makes StartCombat take its wave from the arena and not from
  // the enemies placed in the scene.
  Game::ArenaModeManager::instance->SetIsArenaMode(true);
  Listen();
  StartCombat();
  // The arena's wave is empty, and an empty wave counts as beaten at the combat check, hence "won
  // x0" in the list below.
  EXPECT_TRUE(wave().enemies.empty());
  h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
  PlayTurn();
  Game::TurnQueue::instance->NextStep();  // the arena owns FinishLevelCheck; go on to the combat check
  // Without an arena config the arena's wave is empty (logged).
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned 0 x0", "TurnStart", "PlayerInput", "moved x0", "won x0",
                                             "TurnStart", "PlayerInput"}));
  EXPECT_EQ(h.errors("no arena config is set"), 1) << h.LogText();
  EXPECT_EQ(Game::GameModeManager::instance->currentGameMode(), Game::GameMode::Combat);
  // The placed enemies are still in the scene although they never became part of the wave.
  EXPECT_EQ(wave().gameObject()->GetComponentsInChildren<Game::Enemy>().size(), 3u);
}

TEST_F(EnemiesManagerTest, TheDaysEncounterSpawnsOffScreenScaledByTheDay) {
  Make(1);  // ten random days of TestFights
  Listen();
  EnterGameplay();
  fractions = {0.0f, 1.0f};  // the list, then the elite roll: normal
  chapters().JumpToDay(3);   // day 4: tier 2, e2 (two grunts) or e3 (one)
  // The cast gives null if the day holds another kind of event; the assertion then ends the test
  // before the pointer is used.
  auto* fight = dynamic_cast<Game::CombatEvent*>(chapters().dayEvent());
  ASSERT_NE(fight, nullptr);
  heard.clear();
  StartCombat();
  // Either encounter may be drawn here, so the expected size is read from the event itself.
  const size_t count = fight->enemyPrefabs.size();
  ASSERT_EQ(wave().enemies.size(), count);
  EXPECT_EQ(heard, (std::vector<std::string>{"spawned -1 x" + std::to_string(count)}));
  EXPECT_EQ(h.CountLog(engine::LogLevel::Info, "Spawning enemies ELITE?False"), 1) << h.LogText();
  Game::Enemy& first = *wave().enemies[0];
  EXPECT_EQ(first.transform()->parent(), wave().transform());
  EXPECT_EQ(first.transform()->position(), (engine::Vector3{10, 0, 0}));
  // Day 4 with the normal growth 0.1 / 0.05 / 0.2 / 0.5 on 45 / 12 / 3 / 10, first pass (F = 1).
  EXPECT_EQ(first.enemyConfig.maxHealth, 63);
  // Each value grows by its rate times the day. Damage is 12 x (1 + 0.05 x 4) = 14.4 and ends as
  // 14, defence is 3 x 1.8 = 5.4 and ends as 5, and gold is 10 x 3 = 30.
  EXPECT_EQ(first.enemyConfig.damage, 14);
  EXPECT_EQ(first.enemyConfig.defence, 5);
  EXPECT_EQ(first.enemyConfig.gold, 30);
  // The enemy starts at its scaled maximum, not at the 45 of its template.
  EXPECT_EQ(first.health().currentHealth(), 63);
  h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
  EXPECT_EQ(first.transform()->position(), (engine::Vector3{1, 0.5f, 0}));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(EnemiesManagerTest, EnteringAFightAgainWithoutAWinRemovesTheOldWave) {
  Make(1);
  EnterGameplay();
  fractions = {0.0f, 1.0f};
  chapters().JumpToDay(0);
  StartCombat();
  // Held as a reference, so the check below can tell that the enemy is gone without touching a
  // destroyed object.
  engine::Ref<Game::Enemy> old = wave().enemies[0].get();
  StartCombat();
  h.Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(wave().enemies.size(), 1u);
  // The list and the scene are both checked, because an old enemy could drop out of the list and
  // still stand in the scene.
  EXPECT_EQ(wave().gameObject()->GetComponentsInChildren<Game::Enemy>().size(), 1u);
}

// A wave still standing when the level swaps (a lost fight reloaded into the menu, a fight left
// from the settings, an arena wave) goes with the level.
TEST_F(EnemiesManagerTest, ALevelSwapRemovesTheWaveStillHeld) {
  Make(1);
  EnterGameplay();
  fractions = {0.0f, 1.0f};
  chapters().JumpToDay(0);
  StartCombat();
  ASSERT_EQ(wave().enemies.size(), 1u);
  engine::Ref<Game::Enemy> held = wave().enemies[0].get();
  Game::LevelManager::instance->RestartLevel(Game::GameState::MainMenu);
  // The restart takes several frames, so the test runs on until loading has ended and then one
  // frame more before it looks at the enemy.
  ASSERT_TRUE(h.RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h.LogText();
  h.Step();
  EXPECT_FALSE(held);
  EXPECT_TRUE(wave().enemies.empty());
  EXPECT_TRUE(wave().gameObject()->GetComponentsInChildren<Game::Enemy>().empty());
}

TEST_F(EnemiesManagerTest, TheVehicleBringsTheEncounterInCarriesItAndDrivesOffAfterTheWin) {
  // The last argument adds the vehicle, which sits beside the wave's object under the same parent.
  Make(1, "", true);
  EnterGameplay();
  fractions = {0.0f, 1.0f};
  chapters().JumpToDay(0);
  engine::Transform* vehicle = wave().transform()->parent()->Find("Vehicle");
  ASSERT_NE(vehicle, nullptr);
  StartCombat();
  EXPECT_EQ(vehicle->position(), (engine::Vector3{10, 0, 0})) << "it starts off screen";
  ASSERT_EQ(wave().enemies.size(), 1u);
  Game::Enemy& rider = *wave().enemies[0];
  // At the start the enemy still hangs under the wave; by the end of the drive in, its parent is
  // the vehicle's body.
  EXPECT_EQ(rider.transform()->parent(), wave().transform());
  h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
  EXPECT_EQ(vehicle->position(), (engine::Vector3{1, 0.5f, 0})) << "it drives to lane 0";
  EXPECT_EQ(rider.transform()->parent()->gameObject()->name(), "Body") << "the enemy rides the animated body";
  EXPECT_EQ(rider.transform()->position(), (engine::Vector3{1, 0.5f, 0}));

  KillAll();
  PlayTurn();
  h.StepSeconds(1.0f);
  EXPECT_LT(vehicle->position().y, 0.0f) << "driving down, 10 units over 2 s";
  // The drive ends at 0.5 - 10 = -9.5, so a height above that shows the vehicle is still on its
  // way after one second.
  EXPECT_GT(vehicle->position().y, -9.5f);
  h.StepSeconds(1.1f);
  EXPECT_EQ(vehicle->position(), (engine::Vector3{10, 0, 0})) << "parked off screen again";
}

// One row of the table: the level counted across loops, the saved bonus to permanent damage, the
// saved hero, and the factor expected from them.
struct LoopCase {
  int absoluteLevel;
  int permanentDamageBonus;
  int hero;
  float factor;
};

class LoopFactor : public EnemyWorld::Fixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopFactor, IsPermanentOverBaseDamageOnceTheLevelsLoopAndNeverBelowOne) {
  // The saved values are written before Make builds the world, as a running game would find them
  // on loading.
  Game::DataManager::SetInt(Game::SaveKeys::statsDamagePermanent, GetParam().permanentDamageBonus);
  Game::DataManager::SetInt(Game::SaveKeys::playableCharacterID, GetParam().hero);
  Make(GetParam().absoluteLevel);
  EXPECT_FLOAT_EQ(EnemiesManager::LoopFactor(), GetParam().factor);
}

// The levels repeat after three, so 4 and 7 are both level 1, after one and two loops. With a base
// damage of 10 the bonus 15 gives (10 + 15) / 10 = 2.5. A bonus of -30 would give -2, which is
// raised to 1.
INSTANTIATE_TEST_SUITE_P(Table, LoopFactor,
                         ::testing::Values(LoopCase{0, 15, 0, 1.0f},   // first pass
                                           LoopCase{4, 15, 0, 2.5f},   // looped once: 25 / 10
                                           LoopCase{7, 15, 0, 2.5f},   // looped twice: still 2.5
                                           LoopCase{4, 0, 0, 1.0f},    // permanent = base
                                           LoopCase{4, -30, 0, 1.0f},  // below 1
                                           LoopCase{4, 15, 1, 1.0f}),  // base damage 0: no division
                         [](const auto& test) {
                           const LoopCase& c = test.param;
                           // A test name may hold only letters, digits and underscores, so a value
                           // such as -30 cannot be written into it as it stands.
                           return "Level" + testnames::Number(c.absoluteLevel) + "Bonus" +
                                  testnames::Number(c.permanentDamageBonus) + "Hero" + testnames::Number(c.hero);
                         });

TEST_F(EnemiesManagerTest, AfterALoopTheEncounterGrowsByTheHerosDamageFactor) {
  Game::DataManager::SetInt(Game::SaveKeys::statsDamagePermanent, 15);
  Make(4);  // absolute 4: level 1 (TestFights) after one loop
  EnterGameplay();
  fractions = {0.0f, 1.0f};
  chapters().JumpToDay(3);  // day 4
  StartCombat();
  ASSERT_FALSE(wave().enemies.empty());
  // The day's growth comes first and the loop factor is applied to the result; the half is
  // dropped.
  EXPECT_EQ(wave().enemies[0]->enemyConfig.maxHealth, 157);  // (45 + 18) x 2.5 = 157.5
  EXPECT_EQ(wave().enemies[0]->enemyConfig.gold, 30) << "gold has no loop factor";
}

}  // namespace
