// Life-cycle traces: which callbacks run, in which order, in which frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::testing::Harness;

// Checks life-cycle order by writing callbacks to this one shared list and comparing it with what
// is expected. Recorder and Noter append entries such as "a.Awake", and the scenarios add markers
// starting with "--" to show between which steps a callback ran. Components added to a live,
// active object get Awake and OnEnable at once, while Start waits for a Step of the Harness. The
// list outlives each test, so every test clears it before making objects.
std::vector<std::string> trace;

// Records every callback as "<object>.<callback>"; optional hooks run inside Update.
class Recorder : public engine::Behaviour {
 public:
  std::function<void(Recorder&)> onUpdate;
  bool quiet = true;  // Update and LateUpdate are not traced

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (!quiet) Note("Update");
    // The hook runs even when the recorder is quiet, so a scenario can act inside Update without
    // filling the trace with Update entries.
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    if (!quiet) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { trace.push_back(name() + "." + what); }
};

// The object is live from the start, so Awake and OnEnable are already in the trace when
// AddComponent returns. Setting quiet afterwards is still in time, because it affects only Update
// and LateUpdate, which wait for a frame.
Recorder* Make(const std::string& name, engine::Transform* parent = nullptr, bool quiet = true) {
  auto* r = GameObject::Create(name, parent)->AddComponent<Recorder>();
  r->quiet = quiet;
  return r;
}

// One scenario: run drives a fresh Harness, and expected is the whole trace, markers included, so
// an extra callback fails the test as surely as a missing one. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct TraceCase {
  const char* name;
  std::function<void(Harness&)> run;
  std::vector<std::string> expected;
};

class LifecycleTraces : public ::testing::TestWithParam<TraceCase> {};

TEST_P(LifecycleTraces, MatchExpectedOrder) {
  Harness h;
  trace.clear();
  GetParam().run(h);
  EXPECT_EQ(trace, GetParam().expected);
}

std::vector<TraceCase> Cases() {
  return {
      {"LoadWithActiveAndInactiveObjects",
       [](Harness& h) {
         // A tree built dormant and placed at once, as a scene load does.
         auto root = GameObject::CreateDormant("root");
         auto* a = GameObject::Place(GameObject::CreateDormant("a"), root->transform());
         a->AddComponent<Recorder>()->quiet = false;
         auto* b = GameObject::Place(GameObject::CreateDormant("b"), root->transform());
         b->AddComponent<Recorder>();
         // Switching b off before the tree is placed holds back Awake for b and also for c below
         // it; placing the root then wakes only a.
         b->SetActive(false);
         GameObject::Place(GameObject::CreateDormant("c"), b->transform())->AddComponent<Recorder>();
         trace.push_back("--place");
         GameObject::Place(std::move(root), nullptr);
         trace.push_back("--frame 1");
         h.Step();
         trace.push_back("--activate b");
         // Awake and OnEnable run here, b before its child c, but Start waits for the next frame,
         // where both Starts come before a's Update.
         b->SetActive(true);
         trace.push_back("--frame 2");
         h.Step();
       },
       {"--place", "a.Awake", "a.OnEnable", "--frame 1", "a.Start", "a.Update", "a.LateUpdate", "--activate b",
        "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "--frame 2", "b.Start", "c.Start", "a.Update",
        "a.LateUpdate"}},
      {"InstantiateDuringUpdateStartsNextFrame",
       [](Harness& h) {
         auto* spawner = Make("spawner");
         spawner->onUpdate = [](Recorder& self) {
           // The frame check makes this spawn just once. The new object wakes inside the spawner's
           // Update, yet gets neither Start, Update nor LateUpdate in frame 2; all three come in
           // frame 3.
           if (engine::Time::frameCount() == 2) Make("made", self.transform(), false);
         };
         h.Step();
         trace.push_back("--frame 2");
         h.Step();
         trace.push_back("--frame 3");
         h.Step();
       },
       {"spawner.Awake", "spawner.OnEnable", "spawner.Start", "--frame 2", "made.Awake", "made.OnEnable", "--frame 3",
        "made.Start", "made.Update", "made.LateUpdate"}},
      {"DeactivateAndReactivate",
       [](Harness& h) {
         auto* parent = Make("parent");
         Make("child", parent->transform());
         h.Step();
         trace.push_back("--off");
         parent->gameObject()->SetActive(false);
         h.Step();
         trace.push_back("--on");
         // Coming back repeats OnEnable, parent first, but not Awake or Start, which each
         // component gets once.
         parent->gameObject()->SetActive(true);
         h.Step();
       },
       {"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable", "parent.Start", "child.Start", "--off",
        "parent.OnDisable", "child.OnDisable", "--on", "parent.OnEnable", "child.OnEnable"}},
      {"DisabledBehaviourAwakesButDoesNotEnable",
       [](Harness& h) {
         auto go = GameObject::CreateDormant("x");
         auto* r = go->AddComponent<Recorder>();
         // This has to happen while the object is dormant; on a live one AddComponent would
         // already have run OnEnable. Awake still runs on placement, and Start is held back until
         // the component is enabled.
         r->SetEnabled(false);
         GameObject::Place(std::move(go), nullptr);
         h.Step();
         trace.push_back("--enable");
         r->SetEnabled(true);
         h.Step();
       },
       {"x.Awake", "--enable", "x.OnEnable", "x.Start"}},
      {"DestroyDuringUpdateFinishesTheCallback",
       [](Harness& h) {
         auto* victim = Make("victim");
         Ref<Recorder> ref = victim;
         auto* killer = Make("killer");
         h.Step();
         killer->onUpdate = [victim, ref](Recorder&) {
           engine::Object::Destroy(victim->gameObject());
           trace.push_back(ref ? "--still there" : "--gone");
         };
         // Only one frame may run with this hook: it holds victim as a plain pointer, which is no
         // longer valid once the frame ends. Inside the callback the object is still there, as
         // deletion waits.
         h.Step();
         trace.push_back(ref ? "--still there" : "--gone after frame");
       },
       {"victim.Awake", "victim.OnEnable", "killer.Awake", "killer.OnEnable", "victim.Start", "killer.Start",
        "--still there", "victim.OnDisable", "victim.OnDestroy", "--gone after frame"}},
      {"DestroyNeverActivatedObjectSkipsOnDestroy",
       [](Harness& h) {
         auto go = GameObject::CreateDormant("sleeper");
         // Off before placement, so the component never gets Awake, and without Awake there is no
         // OnDisable or OnDestroy either.
         go->SetActive(false);
         go->AddComponent<Recorder>();
         auto* placed = GameObject::Place(std::move(go), nullptr);
         engine::Object::Destroy(placed);
         h.Step();
         trace.push_back("--done");
       },
       {"--done"}},
      {"DestroyParentWithChildren",
       [](Harness& h) {
         auto* parent = Make("parent");
         auto* child = Make("child", parent->transform());
         Make("grandchild", child->transform());
         h.Step();
         // Drops the creation callbacks, leaving just the teardown: every OnDisable in the tree
         // runs before the first OnDestroy, parents ahead of children in both passes.
         trace.clear();
         engine::Object::Destroy(parent->gameObject());
         h.Step();
       },
       {"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable", "parent.OnDestroy", "child.OnDestroy",
        "grandchild.OnDestroy"}},
      {"ComponentsInAddedOrder",
       [](Harness& h) {
         auto* go = GameObject::Create("o");
         // An object may hold several components of one type. The first finishes Awake and
         // OnEnable before the second is added, while both Starts wait for the frame.
         go->AddComponent<Recorder>();
         go->AddComponent<Recorder>();
         h.Step();
       },
       {"o.Awake", "o.OnEnable", "o.Awake", "o.OnEnable", "o.Start", "o.Start"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Core, LifecycleTraces, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Frame callbacks declared in different places: once started, the frame loop passes over
// components whose class overrides neither Update nor LateUpdate, so each of these must still be
// called.
class Noter : public engine::Behaviour {
 protected:
  void Note(const char* what) { trace.push_back(name() + "." + what); }
};
class StartsOnly : public Noter {
 public:
  void Start() override { Note("Start"); }
};
class LateOnly : public Noter {
 private:
  void LateUpdate() override { Note("LateUpdate"); }
};
class UpdatesPrivately : public Noter {
 private:
  void Update() override { Note("Update"); }
};
// Declares nothing itself; its Update is a private override one level up. Looking only at the
// class's own members, or only at accessible ones, would miss it and the callback would never run.
class InheritsUpdate : public UpdatesPrivately {};
class AddsStartToInherited : public InheritsUpdate {
 protected:
  void Start() override { Note("Start"); }
};
class Silent : public engine::Behaviour {};

struct FrameCallCase {
  const char* name;
  // Receives a live object and adds the components under test. One case passes a unique_ptr to the
  // base Component, so the concrete class cannot be taken from the static type.
  std::function<void(GameObject&)> add;
  std::vector<std::string> expected;  // over two frames
};

class FrameCallbacks : public ::testing::TestWithParam<FrameCallCase> {};

TEST_P(FrameCallbacks, RunWhereverTheClassDeclaresThem) {
  Harness h;
  trace.clear();
  GetParam().add(*GameObject::Create("o"));
  h.Step(2);
  EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, FrameCallbacks,
    ::testing::Values(
        FrameCallCase{"StartOnly", [](GameObject& o) { o.AddComponent<StartsOnly>(); }, {"o.Start"}},
        FrameCallCase{
            "PrivateLateUpdate", [](GameObject& o) { o.AddComponent<LateOnly>(); }, {"o.LateUpdate", "o.LateUpdate"}},
        FrameCallCase{"UpdateInheritedFromAPrivateOverride",
                      [](GameObject& o) { o.AddComponent<InheritsUpdate>(); },
                      {"o.Update", "o.Update"}},
        FrameCallCase{"StartAddedToAnInheritedUpdate",
                      [](GameObject& o) { o.AddComponent<AddsStartToInherited>(); },
                      {"o.Start", "o.Update", "o.Update"}},
        FrameCallCase{"MadeWithoutItsType",
                      [](GameObject& o) { o.AddComponent(std::unique_ptr<engine::Component>(new InheritsUpdate)); },
                      {"o.Update", "o.Update"}},
        FrameCallCase{"BesideOneWithoutCallbacks",
                      [](GameObject& o) {
                        // A component without callbacks on either side must not cause the one
                        // between them to be passed over.
                        o.AddComponent<Silent>();
                        o.AddComponent<AddsStartToInherited>();
                        o.AddComponent<Silent>();
                      },
                      {"o.Start", "o.Update", "o.Update"}}),
    [](const auto& test) { return std::string(test.param.name); });

class Thrower : public engine::Behaviour {
 protected:
  void Update() override {
    Ref<engine::Transform> none;
    none->position();  // throws MissingReference
  }
};

TEST(CallbackBoundary, ExceptionIsLoggedAndOtherCallbacksRun) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "Update of (anonymous namespace)::Thrower 'bad': engine::MissingReference");
  trace.clear();
  GameObject::Create("bad")->AddComponent<Thrower>();
  Make("good", nullptr, false);
  h.Step(2);
  // Two frames give two errors: a throw ends that one call but does not stop the component from
  // being updated again.
  EXPECT_EQ(h.errors("Thrower 'bad': engine::MissingReference: missing reference to engine::Transform"), 2)
      << h.LogText();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "good.Update"), 2);
}

TEST(Destroy, ComponentAloneKeepsItsObject) {
  Harness h;
  trace.clear();
  auto* r = Make("o");
  Ref<GameObject> go = r->gameObject();
  Ref<Recorder> ref = r;
  engine::Object::Destroy(r);
  h.Step();
  EXPECT_FALSE(ref);
  // An assertion, not an expectation, because the next line goes through the handle and would
  // throw if the object were gone.
  ASSERT_TRUE(go);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(trace.back(), "o.OnDestroy");
}

}  // namespace
