/*
 * Checks the text and icon a reward gets, how day-event lists copy themselves, and what a chapter
 * holds once loaded. The reward text is a table of inputs and expected strings. The other tests
 * fetch named assets through engine::Assets::Get, after the fixture has selected the content
 * folder. The clone test writes to a record the asset shares, so it puts the old value back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/render/Sprite.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Config/RewardsConfig.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "tests/CaseName.h"
#include "tests/game/GameTest.h"

namespace {

using Game::RewardType;

class ChapterConfigTest : public GameTest::Fixture {
 protected:
  ChapterConfigTest() { h.UseContent(GameTest::ContentRoot() + "/levels"); }
};

struct ValueCase {
  RewardType type;
  float value;
  const char* text;
};

class RewardValueText : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RewardValueText, SignThenRoundedAmountOrPercent) {
  EXPECT_EQ(Game::RewardsConfig::ParseRewardValue(GetParam().type, GetParam().value), GetParam().text);
}

// Halves go to the even neighbour: 2.5 gives +2 while 3.5 gives +4, and 0.125 becomes 12.5 percent
// and then 12. EXP and GOLD are amounts; the other types here are fractions shown as percent.
// Negative zero must read +0, so the sign cannot come from the sign bit. The index keeps test
// names unique, as gtest requires, since types repeat.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardValueText,
    ::testing::Values(ValueCase{RewardType::EXP, 12, "+12"}, ValueCase{RewardType::GOLD, -5, "-5"},
                      ValueCase{RewardType::EXP, 2.5f, "+2"}, ValueCase{RewardType::GOLD, 3.5f, "+4"},
                      ValueCase{RewardType::HP, 0.25f, "+25%"}, ValueCase{RewardType::ATK, -0.1f, "-10%"},
                      ValueCase{RewardType::DEF, 0, "+0%"}, ValueCase{RewardType::EXP, -0.0f, "+0"},
                      ValueCase{RewardType::HP, -0.0f, "+0%"}, ValueCase{RewardType::MAXHP, 0.125f, "+12%"}),
    [](const auto& test) { return testnames::EnumName(test.param.type) + "_" + std::to_string(test.index); });

TEST_F(ChapterConfigTest, TheIconOfATypeWithoutAnEntryIsTheFirstEntrysAndAnEmptyTableIsAnError) {
  h.ExpectLog(engine::LogLevel::Error, "RewardsConfig 'NoRewards': no rewards to take an icon from");
  auto* rewards = engine::Assets::Get<Game::RewardsConfig>("TestRewards");
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->GetRewardIcon(RewardType::GOLD), engine::Assets::Get<engine::Sprite>("TestIconGold"));
  EXPECT_EQ(rewards->GetRewardIcon(RewardType::DEF), engine::Assets::Get<engine::Sprite>("TestIconExp"));

  // Built by hand without entries, so there is no first icon to fall back on and the lookup gives
  // null. The name ties the logged error to this object.
  Game::RewardsConfig empty;
  empty.SetName("NoRewards");
  EXPECT_EQ(empty.GetRewardIcon(RewardType::GOLD), nullptr);
  EXPECT_EQ(h.errors("RewardsConfig 'NoRewards': no rewards"), 1) << h.LogText();
}

TEST_F(ChapterConfigTest, AFilteredCloneSharesTheEventRecordsAndLeavesTheAuthoredListWhole) {
  auto* fights = engine::Assets::Get<Game::CombatEventsConfig>("TestFights");
  ASSERT_NE(fights, nullptr);
  // A snapshot by value, taken before any filtering. Its elements are pointers, so the comparisons
  // below check for the same records, not merely equal ones.
  const auto authored = fights->GetDayEvents();
  ASSERT_EQ(authored.size(), 4u);

  std::unique_ptr<Game::DayEvents> clone = fights->Clone();
  auto* combatClone = dynamic_cast<Game::CombatEventsConfig*>(clone.get());
  ASSERT_NE(combatClone, nullptr);
  EXPECT_EQ(combatClone->GetDayEvents(), authored);
  EXPECT_EQ(combatClone->enemies.get(), fights->enemies.get());
  EXPECT_EQ(combatClone->tiersMinDay, (std::vector<int>{0, 4, 9}));
  EXPECT_FLOAT_EQ(combatClone->eliteCombatChance, 0.5f);

  // Keeps records 1 and 3, so index 0 of the clone is index 1 of the authored list in the checks
  // below.
  combatClone->SetDayEvents({authored[1], authored[3]});
  EXPECT_EQ(fights->GetDayEvents(), authored);
  // A run-state write through the clone reaches the authored record.
  static_cast<Game::CombatEvent*>(combatClone->GetDayEvents()[0])->eliteCombat = true;
  EXPECT_TRUE(fights->events[1]->eliteCombat);
  fights->events[1]->eliteCombat = false;

  auto* passives = engine::Assets::Get<Game::PassiveEventsConfig>("TestPassives");
  std::unique_ptr<Game::DayEvents> passiveClone = passives->Clone();
  auto* p = dynamic_cast<Game::PassiveEventsConfig*>(passiveClone.get());
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->positiveWeight, 3);
  EXPECT_FLOAT_EQ(p->negativeWeight, 1);
}

TEST_F(ChapterConfigTest, AChapterLoadsItsDaysListsAndEventsFromContent) {
  auto* chapter = engine::Assets::Get<Game::ChapterConfig>("TestChapter");
  ASSERT_NE(chapter, nullptr);
  ASSERT_EQ(chapter->days.size(), 4u);
  EXPECT_FALSE(chapter->days[0].random);
  EXPECT_EQ(chapter->days[0].predefinedID, 1);
  EXPECT_TRUE(chapter->days[1].random);
  ASSERT_TRUE(chapter->days[1].randomDay);
  EXPECT_EQ(chapter->days[1].randomDay->possibleEventsLists.size(), 3u);
  // Null both when day 3 has no fixed list and when its list is of another kind.
  auto* boss = dynamic_cast<Game::CombatEventsConfig*>(chapter->days[3].predefinedDay.get());
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->events[0]->enemyPrefabs.size(), 1u);
  auto* choices = engine::Assets::Get<Game::ChoiceEventsConfig>("TestChoices");
  EXPECT_EQ(choices->events[0]->effectA1, RewardType::GOLD);
  EXPECT_FALSE(choices->events[0]->locationPrefab) << "a choice without scenery is valid";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
