// The shipped campaign's bosses grow harder chapter after chapter: each chapter's last-day wave,
// made from its templates and grown by its chapter's enemy growth on that day as a first pass
// through the levels grows it, has more health, hits harder per turn and guards at least as well
// as the boss wave of the chapter before.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Instantiate.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Enemy.h"
#include "game/Levels/Config/LevelsListConfig.h"
#include "tests/e2e/ShippedGame.h"

namespace {

struct WaveStrength {
  int health = 0;         // the wave's maximum health, summed
  int damagePerTurn = 0;  // every enemy's hits of one turn, before the hero's defence
  int defence = 0;        // the highest defence among them
};

std::ostream& operator<<(std::ostream& out, const WaveStrength& w) {
  return out << w.health << " health, " << w.damagePerTurn << " damage a turn, defence " << w.defence;
}

// The wave of `fight` as it stands on day `day`: each template made and grown, then removed.
WaveStrength Grown(const Game::CombatEventsConfig& list, const Game::CombatEvent& fight, int day) {
  WaveStrength w;
  for (const auto& prefab : fight.enemyPrefabs) {
    engine::GameObject* made = engine::Instantiate(*prefab, {}, engine::Quaternion{});
    Game::Enemy* enemy = made->GetComponent<Game::Enemy>();
    enemy->ScaleStats(list.enemies->normalStatScaling, day, 1);
    const Game::EnemyConfig& c = enemy->enemyConfig;
    w.health += c.maxHealth;
    w.damagePerTurn += c.damage * c.attacksPerTurn;
    w.defence = std::max(w.defence, c.defence);
    engine::Object::Destroy(made);
  }
  return w;
}

TEST(BossLadder, EachChaptersBossWaveOutgrowsTheOneBefore) {
  engine::testing::Harness h;
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  const auto* levels = engine::Assets::Get<Game::LevelsListConfig>("LevelsList");
  ASSERT_TRUE(levels);
  ASSERT_GE(levels->levels.size(), 2u);
  std::vector<WaveStrength> bosses;
  for (const Game::LevelConfig& level : levels->levels) {
    const Game::ChapterConfig* chapter = level.chapter.get();
    ASSERT_TRUE(chapter && !chapter->days.empty());
    const auto* list = dynamic_cast<const Game::CombatEventsConfig*>(chapter->days.back().predefinedDay.get());
    ASSERT_TRUE(list && list->enemies) << chapter->name() << ": its last day is not a fixed fight";
    const auto events = list->GetDayEvents();
    ASSERT_EQ(events.size(), 1u) << chapter->name() << ": one boss fight";
    bosses.push_back(
        Grown(*list, static_cast<const Game::CombatEvent&>(*events[0]), static_cast<int>(chapter->days.size()) - 1));
    h.Step();
  }
  for (size_t i = 1; i < bosses.size(); ++i) {
    const std::string which = "chapter " + std::to_string(i + 1) + " (" + ::testing::PrintToString(bosses[i]) +
                              ") against chapter " + std::to_string(i) + " (" +
                              ::testing::PrintToString(bosses[i - 1]) + ")";
    EXPECT_GT(bosses[i].health, bosses[i - 1].health) << which;
    EXPECT_GT(bosses[i].damagePerTurn, bosses[i - 1].damagePerTurn) << which;
    EXPECT_GE(bosses[i].defence, bosses[i - 1].defence) << which;
  }
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
