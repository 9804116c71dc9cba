// The chapter map as a player meets it: from the main menu's play button into the run, the day
// log filling day by day, the map's buttons taking turns, and a screenshot of the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/DayEventsLogView.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

class Map : public ::testing::Test {
 protected:
  engine::testing::Harness h;
};

// Gold pixels inside the screen rectangle of an object (its text, its fill).
int GoldIn(SDL_Surface* shot, const engine::GameObject& o) {
  const engine::Rect r = o.GetComponent<engine::RectTransform>()->screenRect();
  int n = 0;
  for (float y = r.yMin(); y < r.yMax(); y += 2)
    for (float x = r.xMin(); x < r.xMax(); x += 2) {
      const e2e::Rgb p = e2e::PixelAt(shot, {x, y});
      n += p.r > 200 && p.g > 160 && p.b < 120;
    }
  return n;
}

TEST_F(Map, PlayThenTwoDaysShowTheOpeningLineTheDaysInTheLogTheBarAndTheFightButton) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  ASSERT_TRUE(e2e::TapButton(h, "PlayButton"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // day 1: the chapter's fixed neutral day
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));  // day 2: a random day, a fight with this seed
  h.StepSeconds(1.2f);                               // the log has scrolled and the flash is over
  const e2e::Image shot = screen.Shoot("chapter_map.png");
  ASSERT_TRUE(shot) << IMG_GetError() << h.LogText();

  const auto* log = engine::FindFirstObjectByType<Game::DayEventsLogView>();
  ASSERT_NE(log, nullptr);
  std::vector<std::string> texts;
  for (const auto& entry : log->spawnedLogs()) {
    std::string line;
    for (const engine::Text* t : entry->GetComponentsInChildren<engine::Text>()) line += (line.empty() ? "" : " | ") + t->text;
    texts.push_back(line);
  }
  ASSERT_EQ(texts.size(), 5u) << "the opening line, then a marker and an entry per day";
  EXPECT_EQ(texts[0], "Your journey begins at the edge of the forest.");
  EXPECT_EQ(texts[1], "Day 1");
  EXPECT_EQ(texts[3], "Day 2");
  EXPECT_EQ(Game::ChapterManager::instance->dayNumber(), 1);

  // What the screen shows: the day label and the bar's fill in gold, the fight button in red where
  // the next-day button was.
  EXPECT_EQ(e2e::FindActive("DayLabel")->GetComponent<engine::Text>()->text, "Day 2");
  EXPECT_GT(GoldIn(shot.get(), *e2e::FindActive("DayLabel")), 40) << "the day label";
  EXPECT_GT(GoldIn(shot.get(), *e2e::FindActive("ProgressFill")), 200) << "the part of the bar already travelled";
  const engine::Vector2 fight = e2e::CentreOf(*e2e::FindActive("FightButton"));
  const e2e::Rgb red = e2e::PixelAt(shot.get(), {fight.x - 100, fight.y + 30});
  EXPECT_TRUE(red.r > 150 && red.g < 100 && red.b < 100) << red.r << "," << red.g << "," << red.b;
  EXPECT_FALSE(e2e::Tappable("NextDayButton"));
  EXPECT_TRUE(e2e::Tappable("FightButton"));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
