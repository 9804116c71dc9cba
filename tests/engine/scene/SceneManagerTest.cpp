// Scene loading and unloading: frames, order, life-cycle, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"

namespace scenetest {

// Shared by the probes and by the callbacks that tests add, so its entries show one order across
// all of them. The fixture empties it before a test, or entries from an earlier one would spoil
// the comparisons.
std::vector<std::string> trace;

// Traces "<tag>.<callback>@<frame>"; Awake also notes how many roots its scene has by then.
class Probe : public engine::Behaviour {
 public:
  std::string tag;
  // Set from scene data to another object's Probe, which shows that references between objects are
  // resolved on load.
  engine::Ref<Probe> peer;
  static void Describe(engine::Fields<Probe> f) {
    f.Add("tag", &Probe::tag);
    f.Add("peer", &Probe::peer);
  }

 protected:
  void Awake() override {
    Note("Awake");
    // An object without a scene counts as 0 roots. With a scene, the count tells whether the other
    // roots were already there when this Awake ran.
    rootsAtAwake = gameObject()->scene() ? gameObject()->scene()->roots().size() : 0;
  }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }

 public:
  std::size_t rootsAtAwake = 0;

 private:
  // The frame number is part of the entry, so comparing traces also checks timing: "first.Awake@1"
  // followed by "first.Start@2" means Start came one frame later.
  void Note(const char* what) { trace.push_back(tag + "." + what + "@" + std::to_string(engine::Time::frameCount())); }
};

}  // namespace scenetest

ENGINE_REGISTER(scenetest::Probe);

namespace {

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::testing::Harness;
using scenetest::Probe;
using scenetest::trace;
using Trace = std::vector<std::string>;

// The harness is a member, so it is already built when the constructor's body sets the content
// root and clears the trace.
class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    engine::Content::SetRoot(GQ_TEST_DATA_DIR "/scene_content");
    trace.clear();
  }
  // Searches root objects only, so a probe on a child is not found. Returns null when no root has
  // the name; callers test the result before using it.
  static Probe* ProbeOn(Scene* scene, const std::string& root) {
    for (GameObject* o : scene->GetRootGameObjects()) {
      if (o->name() == root) return o->GetComponent<Probe>();
    }
    return nullptr;
  }
  Harness h;
};

TEST_F(SceneManagerTest, ProjectListsTheBuild) {
  const engine::Project& project = engine::Project::Current();
  // Broken and Missing are listed although they cannot be loaded, and no error is logged: listing
  // the build does not open the scene files.
  EXPECT_EQ(project.scenes(), (std::vector<std::string>{"Alpha", "Beta", "Broken", "Missing"}));
  EXPECT_EQ(project.firstScene(), "Alpha");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(SceneManagerTest, LoadCompletesInALaterFrameWithAwakeDoneAndStartNext) {
  Scene* test = h.scene();
  AsyncOperation op = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
  // Joined after the request and still in time, because the load does nothing visible before the
  // next Step.
  SceneManager::sceneLoaded().Join([](Scene* s, LoadSceneMode) { trace.push_back("loaded " + s->name()); });
  op.OnCompleted([] { trace.push_back("completed"); });
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), nullptr);

  h.Step();
  EXPECT_TRUE(op.isDone());
  // The whole order within one frame: all Awakes, then the sceneLoaded event, then the callbacks
  // of the operation itself.
  EXPECT_EQ(trace, (Trace{"first.Awake@1", "second.Awake@1", "child.Awake@1", "loaded Alpha", "completed"}));
  Scene* alpha = SceneManager::GetSceneByName("Alpha");
  ASSERT_TRUE(alpha);
  Probe* first = ProbeOn(alpha, "First");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rootsAtAwake, 3u);  // every object existed before the first Awake
  EXPECT_EQ(first->peer.get(), ProbeOn(alpha, "Second"));
  EXPECT_EQ(first->gameObject()->scene(), alpha);
  EXPECT_EQ(SceneManager::GetActiveScene(), test);  // additive keeps the active scene

  trace.clear();
  h.Step();
  // Start waits for the frame after Awake, so sceneLoaded and OnCompleted handlers run between the
  // two and can still set objects up before their Start.
  EXPECT_EQ(trace, (Trace{"first.Start@2", "second.Start@2", "child.Start@2"}));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(SceneManagerTest, AdditiveLoadsInFlightCompleteTogetherInRequestOrder) {
  AsyncOperation alpha = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
  AsyncOperation beta = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
  // Declared out here because the callback fills it in by reference during the Step below, and the
  // handle is checked after that.
  AsyncOperation later;
  alpha.OnCompleted([&] {
    trace.push_back("Alpha done");
    later = SceneManager::UnloadSceneAsync("Alpha");  // requested during a frame: done next frame
  });
  beta.OnCompleted([] { trace.push_back("Beta done"); });

  h.Step();
  ASSERT_TRUE(alpha.isDone() && beta.isDone());
  Trace done;
  // Keeps just the callbacks' entries; those of the probes end in a frame number and drop out.
  std::copy_if(trace.begin(), trace.end(), std::back_inserter(done), [](auto& t) { return t.ends_with("done"); });
  EXPECT_EQ(done, (Trace{"Alpha done", "Beta done"}));
  ASSERT_EQ(SceneManager::sceneCount(), 3);
  // The harness's own scene stays at index 0 and loaded scenes follow in the order they were
  // requested.
  EXPECT_EQ(SceneManager::GetSceneAt(0), h.scene());
  EXPECT_EQ(SceneManager::GetSceneAt(1)->name(), "Alpha");
  EXPECT_EQ(SceneManager::GetSceneAt(2)->name(), "Beta");

  // Beta holds a template instance that its other root refers to.
  Scene* b = SceneManager::GetSceneByName("Beta");
  Probe* coin = ProbeOn(b, "Coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->tag, "coin");
  EXPECT_EQ(coin->transform()->position(), engine::Vector3(2, 0, 0));
  // The reference must lead to the probe of the instance in this scene, not to one in the
  // template.
  EXPECT_EQ(ProbeOn(b, "BetaRoot")->peer.get(), coin);

  EXPECT_FALSE(later.isDone());
  h.Step();
  EXPECT_TRUE(later.isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), nullptr);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsWithOnDestroy) {
  SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
  h.Step();
  // A Ref and not a plain pointer, since it is tested again after the object is destroyed and then
  // has to read as null.
  engine::Ref<Probe> first = ProbeOn(SceneManager::GetSceneByName("Alpha"), "First");
  ASSERT_TRUE(first);
  std::vector<std::string> unloaded;
  // Looks at the Ref at the moment of the event, so a bare "Alpha" in the list proves that the
  // objects were gone before sceneUnloaded was raised.
  SceneManager::sceneUnloaded().Join(
      [&](std::string name) { unloaded.push_back(name + (first ? " (still alive)" : "")); });
  trace.clear();

  AsyncOperation op = SceneManager::UnloadSceneAsync("Alpha");
  EXPECT_FALSE(op.isDone());
  EXPECT_TRUE(first);
  // Gone from the lookups as soon as the unload runs, though its objects live to the frame's end.
  bool listedDuringFrame = true;
  // The hook looks at the lookups in the middle of the frame, after the unload ran and before the
  // objects are destroyed. The flag starts as true, so the test also fails if the hook never runs.
  h.runtime().AddHook(engine::FramePhase::Tweens,
                      [&] { listedDuringFrame = SceneManager::GetSceneByName("Alpha") != nullptr; });
  h.Step();
  EXPECT_FALSE(listedDuringFrame);
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(first);
  EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), nullptr);
  EXPECT_EQ(unloaded, (Trace{"Alpha"}));
  // OnDestroy for every object whose Awake ran; the inactive one never woke.
  std::sort(trace.begin(), trace.end());
  // Sorted first, so the order in which the objects are destroyed is left open; just the set and
  // the frame are checked.
  EXPECT_EQ(trace, (Trace{"child.OnDestroy@2", "first.OnDestroy@2", "second.OnDestroy@2"}));
}

TEST_F(SceneManagerTest, SingleModeReplacesEverySceneButThePersistentOne) {
  SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
  h.Step();
  Scene* alpha = SceneManager::GetSceneByName("Alpha");
  engine::Ref<Probe> kept = ProbeOn(alpha, "Second");
  engine::Ref<Probe> gone = ProbeOn(alpha, "First");
  // Moves Second out of Alpha before the scene is replaced. The trace below shows its child's
  // Start too, so the child survives with it.
  engine::DontDestroyOnLoad(kept->gameObject());
  trace.clear();

  // No mode given, which means Single: the loaded scene replaces the others.
  AsyncOperation op = SceneManager::LoadSceneAsync("Beta");
  SceneManager::sceneUnloaded().Join([](std::string name) { trace.push_back("unloaded " + name); });
  h.Step();
  ASSERT_TRUE(op.isDone());
  // The old objects go with the end-of-frame destruction, after the new scene woke and the
  // persistent objects started.
  EXPECT_EQ(trace, (Trace{"beta.Awake@2", "coin.Awake@2", "second.Start@2", "child.Start@2", "first.OnDestroy@2",
                          "unloaded Test", "unloaded Alpha"}));
  EXPECT_FALSE(gone);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->gameObject()->scene(), h.runtime().persistentScene());
  // The persistent scene holds Second at this point and is not counted.
  ASSERT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
  EXPECT_EQ(SceneManager::GetSceneByName("Test"), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadBeforeAnyPersistentSceneExists) {
  // The persistent scene is made on first use; a Single load must not make it while walking the
  // list of scenes it is removing from.
  AsyncOperation op = SceneManager::LoadSceneAsync("Alpha");
  h.Step();
  ASSERT_TRUE(op.isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
}

// One failing request: unload chooses between the two calls, and error is a piece of the message
// expected in the log.
struct Failure {
  const char* name;
  bool unload;
  const char* error;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Failure.
void PrintTo(const Failure& f, std::ostream* os) { *os << (f.unload ? "unload " : "load ") << f.name; }

class SceneFailures : public SceneManagerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(SceneFailures, LogOnceAndCompleteWithNoScene) {
  h.ExpectLog(engine::LogLevel::Error, GetParam().error);
  const Failure& f = GetParam();
  AsyncOperation op = f.unload ? SceneManager::UnloadSceneAsync(f.name) : SceneManager::LoadSceneAsync(f.name);
  h.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(h.errors(), 1) << h.LogText();
  EXPECT_EQ(h.errors(f.error), 1) << h.LogText();
  // Nothing was made, and a failed Single load unloaded nothing.
  ASSERT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneAt(0), h.scene());
  // A second frame shows that a failed request is neither tried nor reported again.
  h.Step();
  EXPECT_EQ(h.errors(), 1);
}

// The cases fail at different stages: a name outside the build list, a path given in place of a
// name, a listed scene whose file cannot be read, a file with invalid JSON, and an unload of a
// scene that is in the build but not loaded.
const Failure kFailures[] = {
    {"Nowhere", false, "LoadSceneAsync: scene 'Nowhere' is not in the build"},
    {"../scene_content/scenes/Alpha", false, "is not in the build"},
    {"Missing", false, "scenes/Missing.json: cannot read the file"},
    {"Broken", false, "scenes/Broken.json: /objects/0/name: invalid JSON at line 3"},
    {"Alpha", true, "UnloadSceneAsync: scene 'Alpha' is not loaded"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SceneFailures, ::testing::ValuesIn(kFailures), [](const auto& test) {
  std::string name = std::string(test.param.unload ? "Unload" : "Load") + test.param.name;
  // GoogleTest does not accept dots or slashes in test names, so the path case becomes
  // "LoadscenecontentscenesAlpha". The results must stay unique. The cast is needed because
  // isalnum is undefined for negative char values.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

}  // namespace
