/*
 * Tests the arena ladder: what each wave pays and fights with, how a win or loss moves the stored
 * wave index, how random waves are drawn and which configs are refused. ArenaModeTest runs whole
 * fights: MakeArena stores an index and builds the world, Fight starts combat, KillWave or
 * HeroHealth decides the outcome, and PlayTurn carries it to the finish check. DrawTest builds
 * just an ArenaModeManager and asks it directly. Errors a test provokes are announced with
 * ExpectLog before the step that logs them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "game/ArenaMode/Config/ArenaConfig.h"
#include "game/Enemies/Enemy.h"
#include "tests/CaseName.h"
#include "tests/game/ArenaMode/ArenaWorld.h"

namespace {

using Game::ArenaModeManager;
using Game::DataManager;
using Game::GameResult;
using Game::GameState;
using Game::SaveKeys;
using Game::TurnStep;

class ArenaModeTest : public ArenaWorld::Fixture {
 protected:
  // Declared before the listener that writes to it: members are destroyed in reverse order, so the
  // listener goes first.
  std::vector<int> heardWaves;
  GameTest::Listen<int> waves{ArenaModeManager::ArenaWaveChanged, [this](int w) { heardWaves.push_back(w); }};
};

// One ladder position with its expected numbers. The wave index counts from 0, so wave 9 is the
// tenth and last scripted wave of TestArena.
struct WaveCase {
  const char* config;
  int wave;
  bool scripted;
  int reward;
  int maxHealth, damage;  // of every enemy fought
};

class WaveTable : public ArenaModeTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveTable, ScriptedThenRandomWavesPayAndFightAsTheLadderSays) {
  const WaveCase& c = GetParam();
  MakeArena(c.config, c.wave);
  EXPECT_EQ(arena().CurrentWaveConfig() != nullptr, c.scripted);
  // Random rewards in the table fit base x (1 + growth x (n - 1)), n being the number of random
  // waves before this one: TestArena wave 10 gives 100 x 0.8 = 80, wave 13 gives 100 x 1.4 = 140.
  // Halves go to the even number and a negative result becomes 0.
  EXPECT_EQ(arena().GetWaveReward(), c.reward);
  Fight();
  ASSERT_FALSE(wave().enemies.empty()) << h.LogText();
  EXPECT_EQ(wave().waveID(), c.wave);
  for (auto& enemy : wave().enemies) {
    // The stat multiplier runs 1, 1.5, 3, 4.5 over TestArena waves 10 to 13. Here fractions are
    // dropped, not rounded: 45 x 1.5 = 67.5 is expected as 67, and 45 x 4.5 = 202.5 as 202.
    EXPECT_EQ(enemy->enemyConfig.maxHealth, c.maxHealth);
    EXPECT_EQ(enemy->enemyConfig.damage, c.damage);
    // Current health must be scaled along with the maximum, or a strengthened enemy would enter
    // the fight already hurt.
    EXPECT_EQ(enemy->health().currentHealth(), c.maxHealth);
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// TestArena: 10 scripted waves of one grunt (45 health, 12 damage) paying 10, 20... 100; random
// waves of two grunts, base reward 100 growing by 0.2, stats x 1.5 per random wave.
INSTANTIATE_TEST_SUITE_P(
    Table, WaveTable,
    ::testing::Values(WaveCase{"TestArena", 0, true, 10, 45, 12}, WaveCase{"TestArena", 9, true, 100, 45, 12},
                      WaveCase{"TestArena", 10, false, 80, 45, 12}, WaveCase{"TestArena", 11, false, 100, 67, 18},
                      WaveCase{"TestArena", 12, false, 120, 135, 36}, WaveCase{"TestArena", 13, false, 140, 202, 54},
                      // base 5, growth 0.5: 2.5 and 7.5 round to even
                      WaveCase{"TestArenaTies", 1, false, 2, 45, 12}, WaveCase{"TestArenaTies", 3, false, 8, 90, 24},
                      // growth 2 makes the first random wave's reward negative: nothing is paid or shown
                      WaveCase{"TestArenaSteep", 1, false, 0, 45, 12},
                      WaveCase{"TestArenaSteep", 2, false, 10, 45, 12}),
    [](const auto& test) { return std::string(test.param.config) + "Wave" + std::to_string(test.param.wave); });

TEST_F(ArenaModeTest, AFreshInstallStartsAtWaveZeroAndAStoredIndexIsTakenBackAndWrittenAgain) {
  MakeArena("TestArena", 0);
  // MakeArena stored index 0 itself, so the key is removed to look like a first start, and the
  // waves heard from the first manager are dropped.
  DataManager::DeleteKey(SaveKeys::arenaWaveID);
  heardWaves.clear();
  // Built inactive so that it doesn't start while the first manager still exists; SetActive below
  // is the moment it has to find no key, raise wave 0 and write the key.
  engine::GameObject* second =
      Build(R"({"name": "Second", "active": false, "components": [{"type": "ArenaModeManager"}]})");
  engine::Object::Destroy(Game::ArenaModeManager::instance->gameObject());
  h.Step();
  second->SetActive(true);
  EXPECT_EQ(heardWaves, (std::vector<int>{0}));
  EXPECT_TRUE(DataManager::HasKey(SaveKeys::arenaWaveID));
  EXPECT_EQ(DataManager::GetInt(SaveKeys::arenaWaveID, -1), 0);

  // 7 differs from the 0 written by the second manager, so a third one that ignored the stored
  // value would be noticed.
  DataManager::SetInt(SaveKeys::arenaWaveID, 7);
  engine::GameObject* third =
      Build(R"({"name": "Third", "active": false, "components": [{"type": "ArenaModeManager"}]})");
  engine::Object::Destroy(second);
  h.Step();
  third->SetActive(true);
  EXPECT_EQ(arena().WaveID(), 7);
  EXPECT_EQ(heardWaves, (std::vector<int>{0, 7}));
}

TEST_F(ArenaModeTest, AWinSavesTheNextWaveIndexAfterGameOverAndSuccessAndTheQueueRests) {
  MakeArena("TestArena", 3);
  Fight();
  std::vector<std::string> order;
  GameTest::Listen<GameResult> result(Game::GameStateManager::GameResultChanged, [&](GameResult r) {
    order.push_back(r == GameResult::Success ? "Success" : "other");
  });
  // Reads the store from inside the callback: the event arrives with 4 while the save still holds
  // 3, so a listener that needs the new index must take it from the argument.
  GameTest::Listen<int> index(ArenaModeManager::ArenaWaveChanged, [&](int w) {
    order.push_back("wave " + std::to_string(w) + " saved " +
                    std::to_string(DataManager::GetInt(SaveKeys::arenaWaveID, -1)));
  });
  KillWave();
  PlayTurn();
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_EQ(order, (std::vector<std::string>{"Success", "wave 4 saved 3"}));
  EXPECT_EQ(coins(), 40) << "wave 3 pays 40, at once";
  EXPECT_EQ(DataManager::GetInt("currencyAmount_ArenaTestCoins", -1), 40);
  EXPECT_EQ(arena().WaveID(), 4);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::arenaWaveID, -1), 4);
  // After a won fight the queue stays on the check instead of moving on to PlayerInput, as it does
  // while both sides stand.
  EXPECT_EQ(Game::TurnQueue::instance->CurrentStep(), TurnStep::FinishLevelCheck);
  EXPECT_EQ(engine::Haptics::Get().played().back(), engine::HapticPreset::Success);
}

struct LossCase {
  const char* what;
  bool killWave;
};

class Losses : public ArenaModeTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(Losses, ADeadHeroLosesAlsoWithTheLastEnemyAndKeepsTheWave) {
  MakeArena("TestArena", 3);
  Fight();
  // Both sides can be dead when the check runs. The hero's death outweighs the cleared wave, so
  // nothing is paid and index 3 stays for another try.
  if (GetParam().killWave) KillWave();
  HeroHealth(0);
  PlayTurn();
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_EQ(Game::GameStateManager::instance->currentGameResult(), GameResult::Failure);
  EXPECT_EQ(arena().WaveID(), 3);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::arenaWaveID, -1), 3);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(engine::Haptics::Get().played().back(), engine::HapticPreset::Failure);
}

INSTANTIATE_TEST_SUITE_P(Table, Losses,
                         ::testing::Values(LossCase{"hero alone", false}, LossCase{"hero and last enemy", true}),
                         [](const auto& test) { return testnames::Words(test.param.what); });

TEST_F(ArenaModeTest, WhileBothSidesStandTheCheckAdvancesToTheNextTurnAndOutsideTheArenaItIsSilent) {
  MakeArena("TestArena", 0);
  Fight();
  PlayTurn();
  EXPECT_EQ(Game::TurnQueue::instance->CurrentStep(), TurnStep::PlayerInput);
  EXPECT_EQ(state(), GameState::Gameplay);

  // The flag is dropped in the middle of the fight, so the wave dies in the same world and the
  // flag alone explains why the index stays.
  arena().SetIsArenaMode(false);
  KillWave();
  const int wave = arena().WaveID();
  PlayTurn();
  EXPECT_EQ(arena().WaveID(), wave) << "outside the arena the campaign's level finish owns the check";
}

TEST_F(ArenaModeTest, WinningTheLastWaveOfALadderWithoutLoopFinishesTheArena) {
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeManager on 'Managers': wave 2 has no enemies: the arena is refused or fought to its end");
  // TestArenaShort has two waves, so index 1 is its last and winning it moves the index to 2, one
  // past the end. From there the queries answer with null, 0 or an empty list.
  MakeArena("TestArenaShort", 1);
  EXPECT_TRUE(arena().IsArenaAvailable());
  Fight();
  ASSERT_EQ(wave().enemies.size(), 2u);
  KillWave();
  PlayTurn();
  EXPECT_EQ(arena().WaveID(), 2);
  EXPECT_FALSE(arena().IsArenaAvailable());
  EXPECT_EQ(arena().CurrentWaveConfig(), nullptr);
  EXPECT_EQ(arena().GetWaveReward(), 0);
  EXPECT_TRUE(arena().GetWaveEnemies().empty());
  // One report is expected for the whole test, although several calls ask about the missing wave.
  EXPECT_EQ(h.errors("wave 2 has no enemies: the arena is refused or fought to its end"), 1) << h.LogText();
}

TEST_F(ArenaModeTest, ALostRandomWaveIsFoughtAgainWithTheSameDraw) {
  MakeArena("TestArenaDraw33", 1);
  const Game::EnemyTemplates draw = arena().GetWaveEnemies();
  EXPECT_EQ(arena().GetWaveEnemies(), draw) << "asked twice, the same draw";
  auto fought = [this] {
    std::vector<std::string> ids;
    for (auto& e : wave().enemies) ids.push_back(e->enemyConfig.id);
    return ids;
  };
  std::vector<std::string> drawn;
  // Templates and spawned enemies are different objects, so the draw and the fight are compared by
  // enemy id, order included.
  for (auto& t : draw) drawn.push_back(t->GetComponent<Game::Enemy>()->enemyConfig.id);
  Fight();
  EXPECT_EQ(fought(), drawn);
  HeroHealth(0);
  PlayTurn();
  ASSERT_EQ(Game::GameStateManager::instance->currentGameResult(), GameResult::Failure);
  // The loss was forced with 0 health, so the hero is restored before the rematch.
  HeroHealth(100);
  Fight();
  EXPECT_EQ(fought(), drawn);
}

TEST_F(ArenaModeTest, AnArenaWaveLargerThanTheLanesIsReportedWhenTheLanesAreMade) {
  h.ExpectLog(engine::LogLevel::Error,
              "EnemiesManager on 'Enemies': _spawnPoints: 3 lanes for arena waves of up to 4 enemies");
  // No Fight follows: the error has to come from building the world, where the largest possible
  // wave, 4, is held against the 3 spawn points.
  MakeArena("TestArenaDraw24", 0);
  EXPECT_EQ(h.errors("_spawnPoints: 3 lanes for arena waves of up to 4 enemies"), 1) << h.LogText();
}

class DrawTest : public GameTest::Fixture {
 protected:
  // The content folder is set in the constructor, before a test can call Make with a config name.
  DrawTest() { h.UseContent(GameTest::ContentRoot() + "/levels"); }
  // The manager belongs to a scene object, so the reference is good until that object is
  // destroyed.
  ArenaModeManager& Make(const std::string& config) {
    return *BuildComponent<ArenaModeManager>(R"({"name": "Arena", "components": [{"type": "ArenaModeManager",
      "fields": {"config": ")" + config + R"("}}]})");
  }
};

struct DrawCase {
  const char* config;
  // The exact set of wave sizes that has to turn up, not just a range they must stay in.
  std::set<size_t> sizes;
};

class DrawSizes : public DrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawSizes, ARandomWaveHasBetweenMinAndMaxEnemiesBothIncludedFromTheWholePool) {
  ArenaModeManager& arena = Make(GetParam().config);
  std::set<size_t> sizes;
  std::set<std::string> kinds;
  for (int i = 0; i < 200; ++i) {
    // The index runs 1, 2, 3, 1 and so on, since asking again for an unchanged index returns the
    // same draw.
    arena.SetWaveID(1 + i % 3);
    const Game::EnemyTemplates draw = arena.GetWaveEnemies();
    sizes.insert(draw.size());
    for (auto& t : draw) kinds.insert(t->name());
  }
  // Comparing whole sets checks both ways: no size outside the limits appears, and both limits are
  // reached. The same goes for the kinds in the pool.
  EXPECT_EQ(sizes, GetParam().sizes);
  EXPECT_EQ(kinds, (std::set<std::string>{"TestBrute", "TestGrunt"}));
}

INSTANTIATE_TEST_SUITE_P(Table, DrawSizes,
                         ::testing::Values(DrawCase{"TestArenaDraw33", {3}}, DrawCase{"TestArenaDraw24", {2, 3, 4}}),
                         [](const auto& test) { return std::string(test.param.config); });

struct ProblemCase {
  const char* config;
  // Texts without the shared prefix that names the config; the test puts it in front.
  std::vector<std::string> messages;
};

class ConfigProblems : public DrawTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ConfigProblems, EachProblemIsOneLocatedErrorAndTheArenaIsRefused) {
  // The errors of both configs are announced in each run, so announcing one doesn't demand it. The
  // counts further down decide what this config must log.
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeConfig 'TestArenaEmptyPool': arena: waves[1]: the wave has no enemies");
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeConfig 'TestArenaEmptyPool': arena: minRandomEnemies, maxRandomEnemies: 3 and 2 are not 1 <= "
              "min <= max");
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeConfig 'TestArenaEmptyPool': arena: randomStatBonusMultiplier: 0.5 is below 1, so random waves "
              "would shrink");
  h.ExpectLog(
      engine::LogLevel::Error,
      "ArenaModeConfig 'TestArenaEmptyPool': arena: arenaEnemies: loopRandom is set but the random pool is empty");
  h.ExpectLog(engine::LogLevel::Error, "ArenaModeConfig 'TestArenaWeakPool': arena: level: no scene is named");
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeConfig 'TestArenaWeakPool': arena: waves[0].enemyPrefabs[0]: not an enemy template");
  h.ExpectLog(engine::LogLevel::Error, "ArenaModeConfig 'TestArenaWeakPool': arena: baseRandomReward: -1 is below 0");
  // Cut short here; the full text is compared below through the case's messages.
  h.ExpectLog(engine::LogLevel::Error,
              "ArenaModeConfig 'TestArenaWeakPool': arena: arenaEnemies 'TestArenaPool': the weakest first random wave "
              "(1 enemies: health 45, damage 12) is weaker than the last scripted wave (health 90, damag");
  ArenaModeManager& arena = Make(GetParam().config);
  for (const std::string& m : GetParam().messages) {
    EXPECT_EQ(h.errors("ArenaModeConfig '" + std::string(GetParam().config) + "': arena: " + m), 1) << m << "\n"
                                                                                                    << h.LogText();
  }
  // The total catches a further error that no case message names.
  EXPECT_EQ(h.errors(), static_cast<int>(GetParam().messages.size())) << h.LogText();
  EXPECT_FALSE(arena.IsArenaAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfigProblems,
    ::testing::Values(
        ProblemCase{
            "TestArenaEmptyPool",
            {"waves[1]: the wave has no enemies", "minRandomEnemies, maxRandomEnemies: 3 and 2 are not 1 <= min <= max",
             "randomStatBonusMultiplier: 0.5 is below 1, so random waves would shrink",
             "arenaEnemies: loopRandom is set but the random pool is empty"}},
        ProblemCase{"TestArenaWeakPool",
                    {"level: no scene is named", "waves[0].enemyPrefabs[0]: not an enemy template",
                     "baseRandomReward: -1 is below 0",
                     "arenaEnemies 'TestArenaPool': the weakest first random wave (1 enemies: health 45, damage 12) is "
                     "weaker than the last scripted wave (health 90, damage 24)"}}),
    [](const auto& test) { return std::string(test.param.config); });

TEST_F(DrawTest, WellFormedArenasAreAcceptedWithoutAMessage) {
  for (const char* config : {"TestArena", "TestArenaShort", "TestArenaDraw33"}) {
    EXPECT_TRUE(Make(config).IsArenaAvailable()) << config;
    // The manager is destroyed and a frame run before the next config is made, so two managers
    // don't stand side by side.
    engine::Object::Destroy(ArenaModeManager::instance->gameObject());
    h.Step();
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
