/*
 * Checks what a won fight pays: gold at once, experience through a delayed count-up. The fixture
 * saves the level and the owned perks, builds the managers over them and waits for the level to
 * load; a win is then simulated by raising CombatWon with a fixed wave, without any fighting. The
 * tests step the clock past the one-second delay and the count-up and read the totals back from
 * the currency and experience managers. They also cover perk bonuses, the last day, a level
 * without a chapter, the arena, overlapping wins and a reward view disabled halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/haptics/Haptics.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Combat/Views/CombatFinishParticles.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::DataManager;
using Game::ExperienceManager;
using Game::SaveKeys;

// A won fight's payment over the managers it pays through: level `level` of RewardLevels (0: the
// four days of TestChapter; 1: a level without a chapter), the perks of RewardPerks owned as
// saved in `perks` (0: GOLD_BONUS 0.25, 1: EXP_BONUS 0.1, 2: GOLD_BONUS -1.5, 3: EXP_BONUS 1),
// thresholds 10, 25, 45, and the reward view (1 s delay, 2 particles per point up to 50).
class CombatRewardsTest : public GameTest::Fixture {
 protected:
  // Call this once, before the first Win. The level and the perks have to be saved before the
  // managers are built, since the perks are owned as saved. A negative day skips the jump, which
  // the level without a chapter needs.
  void Start(int level, const std::string& perks, int day) {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    DataManager::SetInt(SaveKeys::currentLevel, level);
    DataManager::SetString(SaveKeys::perksOwned, perks);
    Build(R"({"name": "Feedback", "components": [{"type": "AudioSource"},
      {"type": "SoundManager", "fields": {"_soundConfig": "RewardSounds", "_settingsConfig": "TestSettings"}},
      {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager"}, {"type": "ChapterManager"}, {"type": "FinishLevelController"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "RewardLevels"}},
      {"type": "CurrencyManager", "fields": {"_currenciesConfig": "RewardCurrencies"}},
      {"type": "PerkManager", "fields": {"_perksConfig": "RewardPerks"}}]})");
    // The experience manager sits on an object of its own so that a test can destroy it while the
    // other managers live on.
    experience = Build(
        R"({"name": "Experience", "components": [{"type": "ExperienceManager", "fields": {"config": "RewardExperience"}}]})");
    rewards = BuildComponent<Game::CombatFinishParticles>(R"({"name": "Rewards", "components": [{"type": "Canvas"},
      {"type": "UiParticles", "id": "exp", "fields": {"loop": false}},
      {"type": "CombatFinishParticles", "fields": {"_expEffect": {"component": "exp"}, "_maxParticleCount": 50,
        "_particleMultiplier": 2}}]})");
    h.Step();
    // The jump to a day below needs the loaded level's chapter, so loading has to end first.
    ASSERT_TRUE(h.RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h.LogText();
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
    if (day >= 0) Game::ChapterManager::instance->JumpToDay(day - 1);
    // Forgets the haptics played during set-up, so that whatever is recorded later comes from the
    // reward.
    engine::Haptics::Get().ClearPlayed();
  }
  void TearDown() override { EXPECT_EQ(h.errors(), 0) << h.LogText(); }

  // Two enemies: gold 10 and 12, experience 7 and 8.
  void Win() {
    // The enemies are built on the first win and reused, so a second win in the same test pays the
    // same 22 gold and 15 experience before perks.
    if (wave.empty()) {
      for (auto [gold, exp] : {std::pair{10, 7}, std::pair{12, 8}}) {
        wave.emplace_back(BuildComponent<Game::Enemy>(R"({"name": "Enemy", "components": [{"type": "Health"},
          {"type": "Defence"}, {"type": "MeleeEnemy", "fields": {"enemyConfig": {"maxHealth": 5, "gold": )" +
                                                      std::to_string(gold) + R"(, "exp": )" + std::to_string(exp) +
                                                      "}}}]}"));
      }
    }
    Game::EnemiesManager::CombatWon.Raise(wave);
  }
  int coins() { return Game::CurrencyManager::instance->GetDefaultRunAmount(); }
  int exp() { return ExperienceManager::instance->experience(); }
  // Counts from the start of the recording, so a caller compares the counts before and after the
  // win.
  size_t coinSounds() {
    const auto& played = engine::Audio::Get().recorder()->played();
    return static_cast<size_t>(
        std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "RewardCoin"; }));
  }

  Game::EnemyList wave;
  engine::GameObject* experience = nullptr;
  Game::CombatFinishParticles* rewards = nullptr;
};

// One row of the table: the set-up (level, perks, day) and the expected coins, experience and
// number of missing-chapter warnings. The text in what also becomes the test's name, so it may
// hold only letters, digits and underscores and must be unique.
struct RewardCase {
  std::string what;
  int level;
  std::string perks;
  int day;
  int coins, experience, warnings;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.what; }

class CombatRewardCases : public CombatRewardsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CombatRewardCases, AWonFightPaysItsGoldAtOnceAndItsExperienceOverASecondWithThePerkBonuses) {
  // Announced for all rows, although only the level without a chapter logs it; the exact count is
  // checked at the end of the test. The 17 is 15 plus the 10% bonus of 1.5 rounded to 2, so the
  // perk is applied before the payment is dropped.
  h.ExpectLog(engine::LogLevel::Warning,
              "CombatFinishParticles: the current level has no chapter; its 17 experience is not paid");
  const RewardCase& c = GetParam();
  Start(c.level, c.perks, c.day);
  const size_t soundsBefore = coinSounds();
  Win();
  EXPECT_EQ(coins(), c.coins);
  EXPECT_EQ(exp(), 0);
  h.StepSeconds(0.9f);
  EXPECT_EQ(exp(), 0);  // the count-up starts after a second
  // 2.1 s after the win both the delay and the count-up are over.
  h.StepSeconds(1.2f);
  EXPECT_EQ(exp(), c.experience);
  // One coin sound covers the whole count-up, whatever the amount, and there is none when no
  // experience is paid; the haptics follow the same rule.
  EXPECT_EQ(coinSounds() - soundsBefore, c.experience > 0 ? 1u : 0u);
  EXPECT_EQ(engine::Haptics::Get().played().empty(), c.experience == 0);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no chapter"), c.warnings) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(Rewards, CombatRewardCases,
                         ::testing::Values(RewardCase{"NoPerks", 0, "", 1, 22, 15, 0},
                                           // gold +25% (5.5 rounds to 6), experience +10% (1.5 rounds to 2)
                                           RewardCase{"GoldAndExperienceBonuses", 0, "0;1", 1, 28, 17, 0},
                                           RewardCase{"AGoldSumBelowMinusOnePaysNoGold", 0, "2", 1, 0, 15, 0},
                                           RewardCase{"DoubleExperience", 0, "3", 0, 22, 30, 0},
                                           RewardCase{"TheLastDayPaysNoExperience", 0, "0;1", 3, 28, 0, 0},
                                           RewardCase{"ALevelWithoutAChapterPaysItsGoldOnly", 1, "1", -1, 22, 0, 1}),
                         [](const ::testing::TestParamInfo<RewardCase>& test) { return test.param.what; });

TEST_F(CombatRewardsTest, TheArenaPaysNothingHere) {
  Start(0, "0;1", 1);
  Game::ArenaModeManager::instance->SetIsArenaMode(true);
  Win();
  // Long enough for a count-up to have finished, had one been started.
  h.StepSeconds(2.5f);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(exp(), 0);
}

TEST_F(CombatRewardsTest, TheCountUpRaisesALevelPerStepAndAnEarlierOneIsCompletedFirst) {
  Start(0, "3", 0);  // 30 experience a win
  Win();
  // Half a second into the count-up, so the total lies strictly between 0 and the 30 of this win.
  h.StepSeconds(1.5f);
  const int halfway = exp();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 30);
  Win();  // before the first count-up ended: it is paid in full at once
  EXPECT_EQ(exp(), 30);
  // The second win has its own delay and count-up, which adds another 30.
  h.StepSeconds(2.5f);
  EXPECT_EQ(exp(), 60);
  EXPECT_EQ(ExperienceManager::instance->level(), 3);  // 60 passes 10, 25 and 45, one step at a time
}

TEST_F(CombatRewardsTest, DisablingPaysTheRestAtOnceButOnlyWhileTheExperienceManagerLives) {
  Start(0, "", 1);
  Win();
  // Inside the count-up, so part of the 15 is still owed when the view is disabled.
  h.StepSeconds(1.4f);
  ASSERT_LT(exp(), 15);
  rewards->SetEnabled(false);
  EXPECT_EQ(exp(), 15);
  // The completed amount must also reach the saved run experience, not just the manager's own
  // total.
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExp, 0), 15);

  rewards->SetEnabled(true);
  Win();
  h.StepSeconds(1.4f);
  engine::Object::Destroy(experience);
  // Lets the destruction take effect before the view is disabled.
  h.Step();
  rewards->SetEnabled(false);  // nothing to pay into: the count-up just ends
  // The first win saved 15, and a full second payment would make 30; staying below shows that the
  // rest was dropped.
  EXPECT_LT(DataManager::GetInt(SaveKeys::runExp, 0), 30);
}

}  // namespace
