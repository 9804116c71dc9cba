#pragma once
// A campaign run over tests/data/game/levels (level 0: TestChapter — a fixed neutral day, two
// random days over TestChoices / TestPassives / TestFights, a fixed boss fight) with every manager
// a day touches: state and mode, levels, the chapter run with scripted draws, day effects, the run
// save, the level finish, sound and haptics, a UI root with the game, adventure, win and fail
// panels, the hero roster LevelHeroes (Knight 100/10/2) with
// its stats, the run's experience (RunExperience: one level at 1000),
// the coins (RunCurrencies: RunCoins, the default, and RunGems), and the hero itself. The preferences live in a file in
// a temporary folder, so Restart() can start the game again over the same saves, as a new process would.
#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectReader.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

namespace RunWorld {

inline std::string LevelsRoot() { return std::string(GQ_TEST_DATA_DIR) + "/game/levels"; }

class Fixture : public ::testing::Test {
 protected:
  Fixture() {
    dir_ = std::filesystem::temp_directory_path() /
           ("gemroad-run-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dir_);
  }
  ~Fixture() override {
    h_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Starts the game over the saves (the first time over none): managers, hero, level 0 loaded.
  void Boot() {
    h_.reset();
    h_ = std::make_unique<engine::testing::Harness>();
    for (const auto& [level, text] : expected_) h_->ExpectLog(level, text);
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenFile(dir_ / "prefs.db"));
    h_->UseContent(LevelsRoot());
    Build(R"({"name": "Feedback", "components": [{"type": "AudioSource"},
      {"type": "SoundManager", "fields": {"_soundConfig": "LevelSounds", "_settingsConfig": "TestSettings"}},
      {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "PlayableCharactersManager", "fields": {"config": "LevelHeroes"}}, {"type": "PlayerStatsManager"},
      {"type": "PlayerManager"}, {"type": "ExperienceManager", "fields": {"config": "RunExperience"}},
      {"type": "CurrencyManager", "fields": {"_currenciesConfig": "RunCurrencies"}},
      {"type": "ArenaModeManager"}, {"type": "ChapterManager"}, {"type": "FinishLevelController"},
      {"type": "DayEventEffectController"}, {"type": "SaveRunController"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}}]})");
    Build(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}], "children": [
      {"name": "GamePanel", "components": [{"type": "GamePanel", "fields": {"_settingsButton": {"object": "settings"}}}],
       "children": [{"name": "Settings", "id": "settings", "components": [{"type": "Image"}, {"type": "Button"}]}]},
      {"name": "AdventurePanel", "active": false, "components": [{"type": "AdventurePanel"}]},
      )" + ResultPanel("WinPanel") +
          "," + ResultPanel("FailPanel") + "]}");
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "Player"}]})");
    chapters().randomValue = [this] { return Draw(fractions, 0.0f, "fraction"); };
    chapters().randomRange = [this](int a, int) { return Draw(ints, a, "int"); };
    h_->Step();
    ASSERT_TRUE(h_->RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h_->LogText();
  }
  void Restart() { Boot(); }
  // Ends the game: every object and the store closed (the saves stay in the file).
  void ShutDown() { h_.reset(); }

  // A result panel of `type`, hidden: a continue button, the reward label "Coins: {0}" and a
  // burst; the count-up waits 0.1 s, lasts 0.5 s and the panel leaves 0.1 s after it.
  static std::string ResultPanel(const std::string& type) {
    return R"({"name": ")" + type + R"(", "active": false, "components": [{"type": ")" + type +
           R"(", "fields": {"_continueButton": {"object": ")" + type +
           R"(Continue"}, "_coinRewardText": {"object": ")" + type +
           R"(Reward"}, "_levelRewardParticle": {"object": ")" + type + R"(Burst"},
           "_delayBeforeCoinClaim": 0.1, "_coinClaimTime": 0.5, "_delayAfterCoinClaim": 0.1}}], "children": [
      {"name": "Continue", "id": ")" +
           type + R"(Continue", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Reward", "id": ")" +
           type + R"(Reward", "components": [{"type": "Text", "fields": {"text": "Coins: {0}"}}]},
      {"name": "Burst", "id": ")" +
           type + R"(Burst", "active": false, "components": [{"type": "UiParticles"}]}]})";
  }

  engine::GameObject* Build(std::string_view json) {
    auto tree = engine::LoadObjectTree(json, "run world object");
    EXPECT_NE(tree, nullptr) << json;
    return tree ? engine::GameObject::Place(std::move(tree), nullptr, h_->scene()) : nullptr;
  }

  engine::testing::Harness& h() { return *h_; }
  // Declares a line the test provokes (Harness::ExpectLog), for this world and every restart.
  void ExpectLog(engine::LogLevel level, std::string text) {
    expected_.emplace_back(level, text);
    if (h_) h_->ExpectLog(level, std::move(text));
  }
  Game::ChapterManager& chapters() { return *Game::ChapterManager::instance; }
  Game::PlayerStatsManager& stats() { return *Game::PlayerStatsManager::instance; }
  Game::CurrencyManager& coins() { return *Game::CurrencyManager::instance; }
  Game::Health& health() { return *hero->GetComponent<Game::Health>(); }
  Game::GameState state() { return Game::GameStateManager::instance->currentGameState(); }
  void EnterGameplay() { Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay); }
  // Finishes the day with the draws its event choice takes.
  void NextDay(std::deque<float> f = {}, std::deque<int> i = {}) {
    fractions = std::move(f);
    ints = std::move(i);
    chapters().FinishDay();
    EXPECT_TRUE(fractions.empty() && ints.empty()) << "draws left over on day " << chapters().dayNumber();
  }

 public:
  // The days of TestChapter up to each kind of day, with the draws that choose it.
  void ToNeutral() { NextDay(); }
  void ToChoice() {
    ToNeutral();
    NextDay({0.0f}, {1});  // the choices, then c2
  }
  void ToPassive() {
    ToChoice();
    NextDay({0.7f, 0.5f}, {0});  // the passives, then p2 (-10% health)
  }
  void ToRandomFight() {
    ToChoice();
    NextDay({0.9f, 0.6f}, {0});  // the fights, tier 1: e1, not elite
  }
  void ToBoss() {
    ToPassive();
    NextDay({0.3f});
  }
  // A fight that leaves the hero at 60 and is won: the enemies manager marks the day resolved,
  // and the return to the map keeps the health.
  void WinFight() {
    Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);
    health().SetCurrentHealth(60);
    Game::DataManager::SetBool(Game::SaveKeys::runLastEventResolved, true);
    Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Story);
  }

 protected:
  engine::GameObject* hero = nullptr;
  std::deque<float> fractions;
  std::deque<int> ints;

 private:
  template <typename T>
  static T Draw(std::deque<T>& queue, T fallback, const char* what) {
    EXPECT_FALSE(queue.empty()) << "an unexpected " << what << " draw";
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::testing::Harness> h_;
  std::vector<std::pair<engine::LogLevel, std::string>> expected_;
};

}  // namespace RunWorld
