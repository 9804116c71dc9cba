// The chapter map as a player meets it: from the main menu's play button into the run, the day
// log filling day by day, the map's buttons taking turns, and a screenshot of the map; the second
// level's tutorial, step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/DayEventsLogView.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Tutorial/LevelTutorial.h"
#include "game/Utils/DataManager.h"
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
  h.StepSeconds(1.2f);                              // the log has scrolled and the flash is over
  const e2e::Image shot = screen.Shoot("chapter_map.png");
  ASSERT_TRUE(shot) << IMG_GetError() << h.LogText();

  const auto* log = engine::FindFirstObjectByType<Game::DayEventsLogView>();
  ASSERT_NE(log, nullptr);
  std::vector<std::string> texts;
  for (const auto& entry : log->spawnedLogs()) {
    std::string line;
    for (const engine::Text* t : entry->GetComponentsInChildren<engine::Text>())
      line += (line.empty() ? "" : " | ") + t->text;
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

TEST_F(Map, TheSecondLevelsTutorialTeachesLinkingAttackingDefendingAndHealingInOrder) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, 1);
  ASSERT_TRUE(e2e::BootTheGame(h));
  EXPECT_EQ(Game::GameStateManager::instance->currentGameState(), Game::GameState::Gameplay)
      << "a tutorial not done takes the start-up straight into the run";
  auto prompt = [] {
    for (const char* step : {"Welcome", "Link", "Defend", "Heal"}) {
      if (e2e::FindActive(std::string("Tutorial") + step)) return std::string(step);
    }
    return std::string();
  };
  ASSERT_EQ(prompt(), "Welcome");
  {
    e2e::OffscreenScreen screen;
    ASSERT_TRUE(screen.opened());
    h.StepSeconds(1);
    const e2e::Image shot = screen.Shoot("tutorial_step.png");
    ASSERT_TRUE(shot) << IMG_GetError();
    // The prompt's text, white on its box, over a dimmed map.
    const engine::Rect box = e2e::FindActive("PromptBox")->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(e2e::CountIn(shot.get(), box, e2e::White), 150) << "the welcome text";
  }

  // The player reads on, plays the days to the first fight and starts it.
  ASSERT_TRUE(e2e::MapToFightDay(h));
  ASSERT_TRUE(e2e::TapButton(h, "FightButton"));
  ASSERT_TRUE(h.RunUntil([&] { return prompt() == "Link"; }, 600)) << h.LogText();
  EXPECT_EQ(Game::GemInputController::instance->minGemsToPickUp, 3) << "the lesson asks for three";
  ASSERT_TRUE(e2e::ReadTutorialPrompt(h));

  // The row of three red diamonds the lesson's board holds.
  const e2e::Path row{{1, 3}, {2, 3}, {3, 3}};
  for (const auto& p : row) ASSERT_EQ(e2e::Board()(p)->content()->gemType->name(), "GemAttack");
  e2e::DragAlong(h, row);
  e2e::Release(row);
  ASSERT_TRUE(h.RunUntil([&] { return prompt() == "Defend"; }, 60 * 20)) << h.LogText();
  EXPECT_EQ(Game::GemInputController::instance->minGemsToPickUp, 2) << "back to the game's own minimum";
  ASSERT_TRUE(e2e::ReadTutorialPrompt(h));
  ASSERT_EQ(prompt(), "Heal");
  ASSERT_TRUE(e2e::ReadTutorialPrompt(h));
  EXPECT_TRUE(Game::LevelTutorial::current->IsTutorialCompleted());
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::TutorialKey(1), 0), 1);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
