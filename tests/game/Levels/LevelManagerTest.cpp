/*
 * Loads levels from small test lists and checks which scene and list entry an absolute level leads
 * to, and in what order a swap cleans the pools, unloads, loads and announces the new state. The
 * fixture writes events from the level manager, the scene manager and the game state into one
 * list, so their order across the three can be compared directly. Make builds the manager and by
 * default waits for its first load; tests of a later swap clear the list, request the load and
 * call Settle. The looped id selects the list entry, while the absolute id keeps counting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/scene/SceneManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Config/LevelsListConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/CaseName.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameResult;
using Game::GameState;
using Game::GameStateManager;
using Game::LevelManager;

// Records the swap's steps in the order they happen, across the level, scene and state events.
class LevelManagerTest : public GameTest::Fixture {
 protected:
  LevelManagerTest() {
    // The content root is set before anything is built, because the objects below name templates
    // from it.
    h.UseContent(GameTest::ContentRoot() + "/levels");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}}]})");
    // The listeners are joined before a level manager exists, so the load in its first frame is
    // recorded too.
    tokens_.push_back(
        LevelManager::LevelLoading.Join([this](int n) { heard.push_back("loading " + std::to_string(n)); }));
    tokens_.push_back(
        LevelManager::LevelLoaded.Join([this](int n) { heard.push_back("loaded " + std::to_string(n)); }));
    stateToken_ = GameStateManager::GameStateChanged.Join([this](GameState s, GameState) {
      heard.push_back(std::string("state ") + (s == GameState::Gameplay   ? "Gameplay"
                                               : s == GameState::MainMenu ? "MainMenu"
                                                                          : "other"));
    });
    resultToken_ = GameStateManager::GameResultChanged.Join(
        [this](GameResult r) { heard.push_back(r == GameResult::None ? "result None" : "result other"); });
    loadToken_ = engine::SceneManager::sceneLoaded().Join(
        [this](engine::Scene* s, engine::LoadSceneMode) { heard.push_back("load " + s->name()); });
    unloadToken_ = engine::SceneManager::sceneUnloaded().Join([this](std::string s) {
      // The suffix appears only in a test that sets pooled, and only if that object is already
      // inactive when the old scene goes. That places the pool cleaning before the unload.
      heard.push_back("unload " + s + (pooled && !pooled->activeSelf() ? " (pool clean)" : ""));
    });
  }
  ~LevelManagerTest() override {
    // The events are static and their listeners write to this object, so they have to be removed
    // before it is gone.
    for (auto t : tokens_) {
      LevelManager::LevelLoading.Leave(t);
      LevelManager::LevelLoaded.Leave(t);
    }
    GameStateManager::GameStateChanged.Leave(stateToken_);
    GameStateManager::GameResultChanged.Leave(resultToken_);
    engine::SceneManager::sceneLoaded().Leave(loadToken_);
    engine::SceneManager::sceneUnloaded().Leave(unloadToken_);
  }

  // The level manager with `list`; its first frame (the start load) runs when `start` is set.
  LevelManager& Make(const std::string& list, bool start = true) {
    // The list name is spliced into the scene text and must name a config in the content root.
    // Without the start, a test can call the id arithmetic with no load running.
    auto* m = BuildComponent<LevelManager>(R"({"name": "Levels", "components": [{"type": "LevelManager",
      "fields": {"_levelsListConfig": ")" + list +
                                           R"("}}]})");
    if (start) Settle();
    return *m;
  }
  void Settle() {
    // The frame comes first because the start load begins in the manager's first frame; until then
    // IsLoading could be false and the wait would end at once.
    h.Step();
    ASSERT_TRUE(h.RunUntil([] { return !LevelManager::instance->IsLoading(); }, 120)) << h.LogText();
  }
  std::vector<std::string> LevelScenes() const {
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      const std::string& n = engine::SceneManager::GetSceneAt(i)->name();
      // The filter leaves out scenes that are not levels, so an exact comparison shows that one
      // level scene is loaded and no old one was left behind.
      if (n.rfind("Level", 0) == 0 || n == "Forced") names.push_back(n);
    }
    return names;
  }
  static engine::GameObject* Marker(const std::string& scene) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    // Null stands for both a scene that is not loaded and one without root objects.
    return s && !s->GetRootGameObjects().empty() ? s->GetRootGameObjects().front() : nullptr;
  }
  using Steps = std::vector<std::string>;

  Steps heard;
  engine::GameObject* pooled = nullptr;

 private:
  std::vector<engine::EventToken> tokens_;
  engine::EventToken stateToken_ = 0, resultToken_ = 0, loadToken_ = 0, unloadToken_ = 0;
};

struct IdCase {
  int absolute;
  int looped;
  int loopCount;
};

class LevelIds : public LevelManagerTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(LevelIds, AbsoluteIdsMapToLoopedIdsAndLoopCountsOfTenLevelsLoopingFromThree) {
  LevelManager& m = Make("TestLevels10", false);
  // Negative ids are raised to zero before the mapping, so -4 gives the same three values as 0.
  m.CalculateLevelIDs(GetParam().absolute);
  EXPECT_EQ(m.GetAbsoluteLevelID(), std::max(GetParam().absolute, 0));
  EXPECT_EQ(m.GetLoopedLevelID(), GetParam().looped);
  EXPECT_EQ(m.GetLoopCount(), GetParam().loopCount);
}

// Ten levels looping from 3 repeat a stretch of seven, entries 3 to 9. From 10 on the looped id is
// 3 + (absolute - 10) % 7, so 17 gives 3 and 21 gives 3 + 4 = 7. The loop count is absolute / 7
// and steps at 7, 14 and 21, not where the looped id wraps at 10 and 17; entry 7 therefore already
// counts as loop 1.
INSTANTIATE_TEST_SUITE_P(Table, LevelIds,
                         ::testing::Values(IdCase{0, 0, 0}, IdCase{6, 6, 0}, IdCase{7, 7, 1}, IdCase{9, 9, 1},
                                           IdCase{10, 3, 1}, IdCase{13, 6, 1}, IdCase{14, 7, 2}, IdCase{17, 3, 2},
                                           IdCase{21, 7, 3}, IdCase{-4, 0, 0}),
                         [](const auto& test) { return "Absolute" + testnames::Number(test.param.absolute); });

TEST_F(LevelManagerTest, TheStartLoadsTheSavedLevelUnloadingNothingThenEntersTheMainMenu) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, 13);
  LevelManager& m = Make("TestLevels10");
  EXPECT_EQ(m.GetAbsoluteLevelID(), 13);
  // No unload comes first, since no level is loaded yet. Entry 13 - 7 = 6 uses scene Level2, which
  // entry 2 uses as well, so the chapter name below is what proves the right entry was chosen.
  EXPECT_EQ(heard, (Steps{"loading 6", "load Level2", "loaded 6", "state MainMenu", "result None"}));
  EXPECT_EQ(m.GetCurrentLevelConfig()->chapterName, "level_6");
  EXPECT_EQ(LevelScenes(), (Steps{"Level2"}));
  EXPECT_NE(engine::SceneManager::GetActiveScene()->name(), "Level2") << "a level scene is never made active";
}

TEST_F(LevelManagerTest, ANegativeStoredLevelStartsAtTheFirstLevel) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, -3);
  LevelManager& m = Make("TestLevels10");
  EXPECT_EQ(m.GetAbsoluteLevelID(), 0);
  EXPECT_EQ(LevelScenes(), (Steps{"Level0"}));
}

TEST_F(LevelManagerTest, TheSwapCleansThePoolsUnloadsTheOldSceneLoadsTheNewOneThenSetsTheState) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, 9);
  LevelManager& m = Make("TestLevels10");
  // An object taken from the pool and still in use gives the swap something to clean; the unload
  // listener looks at whether it is active.
  pooled = Game::ObjectPoolManager::instance->Spawn(*engine::Templates::Get("Crate"), {}, engine::Quaternion{});
  // Drops the records of the start load, so the comparison covers the swap alone.
  heard.clear();

  m.NextLevel(GameState::Gameplay);
  Settle();
  // From absolute 9 the next level is absolute 10: entry 3 of the list, scene Level3.
  EXPECT_EQ(heard, (Steps{"loading 3", "unload Level1 (pool clean)", "load Level3", "loaded 3", "state Gameplay",
                          "result None"}));
  EXPECT_EQ(m.GetAbsoluteLevelID(), 10);
  EXPECT_EQ(m.GetCurrentLevelConfig()->chapterName, "level_3");
  EXPECT_EQ(LevelScenes(), (Steps{"Level3"}));
  // The manager now stands at 10 while the save still says 9, so storing progress is up to the
  // caller.
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::currentLevel, -1), 9) << "nothing is stored by a load";
}

TEST_F(LevelManagerTest, RestartUnloadsAndReloadsTheSameSceneWithTheLoopedId) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, 2);
  LevelManager& m = Make("TestLevels10");
  // A Ref rather than a plain pointer, since it can be tested after the object is destroyed.
  // Comparing addresses would prove nothing, as the reloaded object may be given the same one.
  engine::Ref<engine::GameObject> before = Marker("Level2");
  ASSERT_NE(before, nullptr);
  heard.clear();

  m.RestartLevel(GameState::Gameplay);
  Settle();
  EXPECT_EQ(heard, (Steps{"loading 2", "unload Level2", "load Level2", "loaded 2", "state Gameplay", "result None"}));
  engine::GameObject* after = Marker("Level2");
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(before) << "the old scene's objects are gone";
  EXPECT_EQ(LevelScenes(), (Steps{"Level2"}));
}

TEST_F(LevelManagerTest, LoadsRequestedWhileOneRunsWaitTheirTurnSoTheRightSceneIsUnloaded) {
  LevelManager& m = Make("TestLevels10");
  heard.clear();
  m.NextLevel(GameState::Gameplay);  // absolute 1
  m.NextLevel(GameState::Gameplay);  // absolute 2, requested while the first swap runs
  m.RestartLevel(GameState::Gameplay);
  Settle();
  // With no saved level the start is entry 0, hence Level0 in the first unload. Each request
  // finishes through its state announcement before the next begins and unloads the scene its
  // predecessor loaded; overlapping swaps could go for Level0 twice. The restart repeats entry 2,
  // so it takes its level after both advances.
  EXPECT_EQ(heard, (Steps{"loading 1", "unload Level0", "load Level1", "loaded 1", "state Gameplay", "result None",
                          "loading 2", "unload Level1", "load Level2", "loaded 2", "state Gameplay", "result None",
                          "loading 2", "unload Level2", "load Level2", "loaded 2", "state Gameplay", "result None"}));
  EXPECT_EQ(LevelScenes(), (Steps{"Level2"}));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(LevelManagerTest, LoadLevelNumberSetsTheIdsAndAnnouncesTheUnchangedState) {
  LevelManager& m = Make("TestLevels10");
  // The state is already Gameplay before the load, yet it is announced again at the end, so
  // listeners may rely on hearing it after each such load.
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  heard.clear();
  m.LoadLevelNumber(17);
  Settle();
  EXPECT_EQ(heard, (Steps{"loading 3", "unload Level0", "load Level3", "loaded 3", "state Gameplay", "result None"}));
  EXPECT_EQ(m.GetAbsoluteLevelID(), 17);
}

TEST_F(LevelManagerTest, AForcedLevelStartsInsteadOfTheSavedOneWithoutAStateChange) {
  Game::DataManager::SetInt(Game::SaveKeys::currentLevel, 2);
  LevelManager& m = Make("TestLevelsForced");
  // The ids still come from the save, hence 2 in both events, but the scene and config are the
  // forced ones. No state or result follows, and the game state stays None.
  EXPECT_EQ(heard, (Steps{"loading 2", "load Forced", "loaded 2"}));
  EXPECT_EQ(m.GetCurrentLevelConfig()->chapterName, "forced");
  EXPECT_EQ(GameStateManager::instance->currentGameState(), GameState::None);
}

TEST_F(LevelManagerTest, AListWithoutLevelsOrWithTheLoopIndexOutOfRangeIsReportedAndRefused) {
  h.ExpectLog(engine::LogLevel::Error, "LevelsListConfig 'Broken': it has no levels");
  h.ExpectLog(engine::LogLevel::Error,
              "LevelManager on 'Levels': the first level load is refused: no level list is set");
  Game::LevelsListConfig list;
  list.SetName("Broken");
  // Problem returns its complaint as text without logging it, while OnLoaded logs it, which is why
  // one error is counted after both calls.
  EXPECT_NE(list.Problem(), "");
  list.OnLoaded();
  EXPECT_EQ(h.errors("LevelsListConfig 'Broken': it has no levels"), 1) << h.LogText();

  // Three entries allow loop indexes 0 to 2, so 3 and -1 fall just outside and 2 is the last one
  // accepted.
  list.levels.resize(3);
  for (int loop : {3, -1}) {
    list.loopLevelID = loop;
    EXPECT_NE(list.Problem().find("loopLevelID " + std::to_string(loop) + " is not in 0..2"), std::string::npos);
  }
  list.loopLevelID = 2;
  EXPECT_EQ(list.Problem(), "");

  // A manager without a usable list loads nothing and says so.
  auto* m = BuildComponent<LevelManager>(R"({"name": "Levels", "components": [{"type": "LevelManager"}]})");
  // Several frames show that the refusal is logged once and not repeated each frame.
  h.Step(3);
  EXPECT_EQ(h.errors("the first level load is refused: no level list is set"), 1) << h.LogText();
  EXPECT_TRUE(heard.empty());
  // With no list there is no length to loop over, so the ids fall back to entry 0 and loop 0
  // whatever level is asked for.
  m->CalculateLevelIDs(12);
  EXPECT_EQ(m->GetLoopedLevelID(), 0);
  EXPECT_EQ(m->GetLoopCount(), 0);
}

}  // namespace
