// Boots the shipped content headless from the project's first scene, as a player's start does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Find.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/Boot/Managers/GameLoader.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/CaseName.h"

namespace {

using Game::GameResult;
using Game::GameState;
using Game::GameStateManager;

class Boot : public ::testing::Test {
 protected:
  void SetUp() override {
    h.UseContent(GQ_CONTENT_DIR);
    stateToken_ = GameStateManager::GameStateChanged.Join([this](GameState s, GameState) { states.push_back(s); });
  }
  void TearDown() override { GameStateManager::GameStateChanged.Leave(stateToken_); }

  void Start() {
    const std::string first = engine::Project::Current().firstScene();
    ASSERT_FALSE(first.empty());
    ASSERT_NE(h.LoadScene(first, true), nullptr) << h.LogText();
  }
  bool LoaderGone() const { return engine::SceneManager::GetSceneByName("Loader") == nullptr; }
  bool Booted() const {
    return GameStateManager::instance && GameStateManager::instance->currentGameState() == GameState::MainMenu &&
           LoaderGone();
  }
  std::vector<std::string> Playing() { return engine::Audio::Get().recorder()->Playing(); }

  engine::testing::Harness h;
  std::vector<GameState> states;
  engine::EventToken stateToken_ = 0;
};

TEST_F(Boot, FromTheLoaderTheGameReachesTheMainMenuAndTheLoaderSceneGoes) {
  int loaded = 0;
  bool loaderThereAtLoaded = false;
  engine::EventToken t = Game::GameLoader::GameLoaded.Join([&] {
    ++loaded;
    loaderThereAtLoaded = !LoaderGone();
  });
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return loaded > 0; }, 600)) << h.LogText();
  EXPECT_TRUE(loaderThereAtLoaded);
  h.StepSeconds(Game::GameLoader::kFadeTime - 0.05f);
  EXPECT_FALSE(LoaderGone()) << "the loader scene went before its fade ended";
  ASSERT_TRUE(h.RunUntil([&] { return Booted(); }, 30)) << h.LogText();
  Game::GameLoader::GameLoaded.Leave(t);

  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), GameResult::None);
  // Announced by the boot and by the level manager once the saved level's scene has loaded.
  EXPECT_EQ(states, (std::vector<GameState>{GameState::MainMenu, GameState::MainMenu}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Core");

  auto* menu = Game::MenuManager::GetPanel<Game::MainPanel>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsEnabled()) << "the main menu is shown";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Boot, TheMusicPlaysWhenItsFlagIsOn) {
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return Booted(); }, 600)) << h.LogText();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Music"}));
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::musicEnabled, 7), 1);
}

TEST_F(Boot, WithMusicSwitchedOffInTheSavesNothingPlays) {
  Game::DataManager::SetBool(Game::SaveKeys::musicEnabled, false);
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return Booted(); }, 600)) << h.LogText();
  EXPECT_TRUE(Playing().empty());
}

// The level manager announces MainMenu again when its level scene has loaded, before or after the
// boot's own announcement; a stand-in adds such an announcement here at either moment.
class BootOrder : public Boot, public ::testing::WithParamInterface<bool> {};

TEST_P(BootOrder, BothAnnouncementsEndInMainMenuWithResultNone) {
  const bool levelFirst = GetParam();
  auto announceLevelLoaded = [] {
    GameStateManager::instance->ChangeState(GameState::MainMenu);
    GameStateManager::instance->ChangeGameResult(GameResult::None);
  };
  int loaded = 0, loadedAtLevel = -1;
  engine::EventToken t = Game::GameLoader::GameLoaded.Join([&] { ++loaded; });
  // The level manager lives in the boot's last scene, whose load ends the boot in the same frame:
  // the stand-in announces as that scene loads, the earliest a level scene could have loaded.
  engine::Subscription levelLoaded;
  if (levelFirst) {
    levelLoaded = engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene*, engine::LoadSceneMode) {
      if (loadedAtLevel >= 0 || !Game::LevelManager::instance) return;
      loadedAtLevel = loaded;
      announceLevelLoaded();
      GameStateManager::instance->ChangeGameResult(GameResult::Failure);  // anything before the boot ends
    });
  }
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return Booted(); }, 600)) << h.LogText();
  if (!levelFirst) announceLevelLoaded();
  Game::GameLoader::GameLoaded.Leave(t);

  if (levelFirst) {
    EXPECT_EQ(loadedAtLevel, 0) << "announced before the boot ended";
  }
  EXPECT_EQ(states, (std::vector<GameState>{GameState::MainMenu, GameState::MainMenu, GameState::MainMenu}));
  EXPECT_EQ(GameStateManager::instance->currentGameState(), GameState::MainMenu);
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), GameResult::None);
}

INSTANTIATE_TEST_SUITE_P(LevelLoadedBeforeOrAfterTheBoot, BootOrder, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "LevelFirst" : "BootFirst"; });

}  // namespace

// The boot loads content/i18n and applies the language saved in the settings, so the screens made
// after it show translated text.
struct LanguageCase {
  const char* saved;  // null: nothing saved
  const char* language;
  const char* text;  // of the term "demo_language"
};

class BootLanguage : public Boot, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BootLanguage, TheBootLoadsTheTranslationsAndAppliesTheSavedLanguage) {
  const LanguageCase c = GetParam();
  if (c.saved) Game::DataManager::SetString(engine::Localization::kLanguageKey, c.saved);
  Start();
  ASSERT_TRUE(h.RunUntil([&] { return Booted(); }, 600)) << h.LogText();
  engine::Localization& l10n = engine::Localization::Get();
  EXPECT_EQ(l10n.languages(), (std::vector<std::string>{"English", "Vietnamese"}));
  EXPECT_EQ(l10n.currentLanguage(), c.language);
  EXPECT_EQ(l10n.Translate("demo_language"), c.text);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "is missing"), 0) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(Saved, BootLanguage,
                         ::testing::Values(LanguageCase{nullptr, "English", "English"},
                                           LanguageCase{"Vietnamese", "Vietnamese", "Tiếng Việt"},
                                           LanguageCase{"English", "English", "English"}),
                         [](const auto& test) {
                           return std::string(test.param.saved ? test.param.saved : "Nothing") + "Saved";
                         });
