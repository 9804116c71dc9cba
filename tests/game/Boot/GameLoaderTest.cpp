/*
 * Boots a loader object whose scenes, overlay and progress bar come from JSON, and checks what a
 * player would see until the main menu or a failure quit. MakeLoader builds the object and keeps
 * pointers to its overlay and bar. The tests then step the engine until a GameLoaded listener, a
 * state change or a quit request tells them the boot is over. Listeners are set before MakeLoader
 * so that nothing raised during the boot is missed. The parameterised cases differ in which scenes
 * are listed beside the fixed "Core".
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Boot/Managers/GameLoader.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameLoader;
using Game::GameState;
using Game::GameStateManager;

// The core scene is not part of `listed`, yet it takes a bar step too: n listed scenes give n + 1
// steps.
struct BootCase {
  std::vector<std::string> listed;
  std::vector<float> fills;  // the bar's values in order, from the start of the boot
};

// TEST_F and TEST_P tests share this fixture. GetParam() has a value only in the TEST_P ones and
// must not be called from a TEST_F.
class GameLoaderTest : public GameTest::Fixture, public ::testing::WithParamInterface<BootCase> {
 protected:
  // The overlay is authored with alpha 0 and blocksRaycasts false, so finding it opaque and
  // blocking afterwards proves that the loader raised it.
  GameLoader* MakeLoader(const std::vector<std::string>& listed, const std::string& activate = "Core") {
    std::string scenes;
    // Joins the names into JSON objects: "ListedA" and "ListedB" become {"sceneName": "ListedA"},
    // {"sceneName": "ListedB"}. An empty list leaves an empty array. The doubled braces are fmt's
    // escape for a literal brace.
    for (auto& name : listed) scenes += fmt::format("{}{{\"sceneName\": \"{}\"}}", scenes.empty() ? "" : ", ", name);
    GameLoader* loader = BuildComponent<GameLoader>(
        fmt::format(R"({{"name": "Loader", "components": [{{"type": "GameLoader", "fields": {{
        "coreScene": {{"sceneName": "Core"}}, "scenesToLoad": [{}], "sceneToActivate": {{"sceneName": "{}"}},
        "loadingScreen": {{"object": "overlay"}}, "progressBar": {{"object": "bar"}}}}}}],
      "children": [{{"name": "Overlay", "id": "overlay", "components": [{{"type": "CanvasGroup", "fields": {{"alpha": 0, "blocksRaycasts": false}}}}],
        "children": [{{"name": "Bar", "id": "bar", "components": [{{"type": "Image", "fields": {{"type": "Filled"}}}}]}}]}}]}})",
                    scenes, activate));
    overlay = loader->loadingScreen.get();
    bar = loader->progressBar.get();
    return loader;
  }
  // Null until MakeLoader runs. Both point into the loader's own scene, which is unloaded after
  // the fade, so they must not be read after that.
  engine::CanvasGroup* overlay = nullptr;
  engine::Image* bar = nullptr;
};

TEST_P(GameLoaderTest, TheBarStepsOncePerLoadedSceneAndGameLoadedComesOnceAtTheEnd) {
  int loadedEvents = 0;
  float fillAtLoaded = -1, alphaAtLoaded = -1;
  std::string activeAtLoaded;
  long long loadedFrame = -1;
  // The values are copied inside the callback because the fade starts changing the overlay
  // afterwards and a later read would miss the state at the moment of the event.
  engine::testing::Listen<> l(GameLoader::GameLoaded, [&] {
    ++loadedEvents;
    loadedFrame = engine::Time::frameCount();
    fillAtLoaded = bar->fillAmount();
    alphaAtLoaded = overlay->alpha;
    activeAtLoaded = engine::SceneManager::GetActiveScene()->name();
  });
  // Taken before the loader exists, so that the frame count below covers the whole boot.
  const long long createdFrame = engine::Time::frameCount();
  MakeLoader(GetParam().listed);
  EXPECT_EQ(overlay->alpha, 1.0f);
  EXPECT_TRUE(overlay->blocksRaycasts);

  std::vector<float> fills;
  // Keeps a value only when it differs from the last one, so frames without progress add nothing.
  // It records before testing for the end, so the final 1 is kept even if it arrives together with
  // the event.
  auto record = [&] {
    if (fills.empty() || fills.back() != bar->fillAmount()) fills.push_back(bar->fillAmount());
    return loadedEvents > 0;
  };
  ASSERT_TRUE(h.RunUntil(record, 120));
  // Runs well past the fade so that a second GameLoaded would be counted. The overlay and bar are
  // not touched from here on.
  h.StepSeconds(1);
  EXPECT_EQ(fills, GetParam().fills);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(fillAtLoaded, 1.0f);
  EXPECT_EQ(alphaAtLoaded, 1.0f);  // raised before the fade
  EXPECT_EQ(activeAtLoaded, "Core");
  // One frame per boot scene: each load is asked for as the one before completes.
  EXPECT_EQ(loadedFrame - createdFrame, static_cast<long long>(GetParam().listed.size()) + 1);
  for (auto& name : GetParam().listed) EXPECT_NE(engine::SceneManager::GetSceneByName(name), nullptr) << name;
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// The generated names are "0Listed" and "2Listed". They come from the list's length alone, so
// another case with the same length would clash.
INSTANTIATE_TEST_SUITE_P(ListedScenes, GameLoaderTest,
                         ::testing::Values(BootCase{{}, {0.0f, 1.0f}},
                                           BootCase{{"ListedA", "ListedB"}, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}}),
                         [](const auto& test) { return std::to_string(test.param.listed.size()) + "Listed"; });

TEST_F(GameLoaderTest, TheLoaderSceneIsUnloadedOnlyAfterTheHalfSecondFade) {
  double loadedAt = -1;
  engine::testing::Listen<> l(GameLoader::GameLoaded, [&] { loadedAt = engine::Time::timeAsDouble(); });
  engine::GameObject* loaderObject = MakeLoader({"ListedA"})->gameObject();
  // The name is copied while the object is alive, because the object goes away with its scene.
  const std::string own = loaderObject->scene()->name();
  ASSERT_TRUE(h.RunUntil([&] { return loadedAt >= 0; }, 120));

  // Stops two frames short of the fade's end. The last step starts before that mark, so its checks
  // still run more than one frame ahead of the unload and rounding of the frame times cannot fail
  // them.
  while (engine::Time::timeAsDouble() < loadedAt + GameLoader::kFadeTime - 2 * engine::testing::Harness::kFrame) {
    h.Step();
    ASSERT_NE(engine::SceneManager::GetSceneByName(own), nullptr) << "unloaded before the fade ended";
    EXPECT_TRUE(overlay->blocksRaycasts);  // the fading overlay still takes the pointer
  }
  EXPECT_GT(overlay->alpha, 0.0f);
  // Ten frames cover the rest of the fade and the unload itself.
  ASSERT_TRUE(h.RunUntil([&] { return engine::SceneManager::GetSceneByName(own) == nullptr; }, 10));
  EXPECT_NE(engine::SceneManager::GetSceneByName("Core"), nullptr);
}

TEST_F(GameLoaderTest, TheStateManagerOfTheCoreSceneEntersMainMenuWhenTheBootEnds) {
  std::vector<GameState> states;
  // The test builds no state manager itself; the listener is attached to the static event, so it
  // can wait before an instance exists.
  engine::testing::Listen<GameState, GameState> s(GameStateManager::GameStateChanged,
                                                  [&](GameState n, GameState) { states.push_back(n); });
  MakeLoader({"ListedA", "ListedB"});
  ASSERT_TRUE(h.RunUntil([&] { return !states.empty(); }, 120));
  // The whole list is compared, so another state entered before MainMenu would fail here too.
  EXPECT_EQ(states, (std::vector<GameState>{GameState::MainMenu}));
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), Game::GameResult::None);
}

TEST_F(GameLoaderTest, AMissingSceneToActivateIsLoggedAndTheBootStillEnds) {
  h.ExpectLog(engine::LogLevel::Error, "GameLoader on 'Loader': the scene to activate, 'Nowhere', is not loaded");
  int loaded = 0;
  engine::testing::Listen<> l(GameLoader::GameLoaded, [&] { ++loaded; });
  MakeLoader({}, "Nowhere");
  ASSERT_TRUE(h.RunUntil([&] { return loaded > 0; }, 120));
  // An expected error is still counted, which lets this check that it was logged exactly once.
  EXPECT_EQ(h.errors("'Nowhere'"), 1);
}

}  // namespace

namespace {

// A suite of its own, so that the failing lists are not run through the progress bar test and the
// good lists not through this one.
class GameLoaderFailures : public GameLoaderTest {};

// A boot scene that does not load ends the boot with a failure quit instead of resting on the
// loading screen with a log line only.
TEST_P(GameLoaderFailures, ABootSceneThatDoesNotLoadQuitsWithAFailureCode) {
  // Both cases register all four messages, though each can cause only its own pair: a scene that
  // is not in the build, or a scene file that does not parse. The count further down checks that
  // the pair's second message appeared.
  h.ExpectLog(engine::LogLevel::Error,
              "LoadSceneAsync: scene 'NotInTheBuild' is not in the build (content/project.json \"scenes\")");
  h.ExpectLog(engine::LogLevel::Error,
              "GameLoader on 'Loader': the boot scene 'NotInTheBuild' could not be loaded (see above); quitting");
  h.ExpectLog(engine::LogLevel::Error,
              "scenes/Unreadable.json: /objects/0/name: invalid JSON at line 2, column 16: syntax error while parsing "
              "object key - unexpected '}'; expected string literal");
  h.ExpectLog(engine::LogLevel::Error,
              "GameLoader on 'Loader': the boot scene 'Unreadable' could not be loaded (see above); quitting");
  int loaded = 0;
  GameTest::Listen<> l(GameLoader::GameLoaded, [&] { ++loaded; });
  MakeLoader(GetParam().listed);
  ASSERT_TRUE(h.RunUntil([&] { return h.runtime().quitRequested(); }, 120)) << h.LogText();
  EXPECT_EQ(h.runtime().exitCode(), 1);
  EXPECT_EQ(loaded, 0);
  // The failing scene must be the last one listed, since back() picks the name to look for. In the
  // first case "ListedA" comes before it, so the failure happens partway through the boot.
  EXPECT_EQ(h.errors("the boot scene '" + GetParam().listed.back() + "' could not be loaded"), 1) << h.LogText();
  EXPECT_EQ(overlay->alpha, 1.0f);  // the loading screen stays up until the process ends
}

// `fills` stays empty because this suite never reads it. The scene name becomes the test name, so
// it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, GameLoaderFailures,
                         ::testing::Values(BootCase{{"ListedA", "NotInTheBuild"}, {}}, BootCase{{"Unreadable"}, {}}),
                         [](const auto& test) { return test.param.listed.back(); });

}  // namespace
