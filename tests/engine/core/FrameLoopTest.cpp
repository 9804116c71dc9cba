// The frame loop's own bookkeeping: the component list it keeps between frames, its hooks, and
// syncs and destructions started from inside the callbacks of others.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;
using engine::testing::Harness;

// Runs a change once, from inside its Update.
class Driver : public engine::Behaviour {
 public:
  std::function<void()> once;

 protected:
  void Update() override {
    // The exchange empties once before the call, so the change cannot run again in a later frame,
    // and the local f keeps the callable alive while it runs. The test also reads an empty once as
    // proof that the change ran.
    if (auto f = std::exchange(once, nullptr)) f();
  }
};
// The empty override is the point: having an Update keeps this component in the frame list after
// it has started, where a Plain drops out.
class Ticker : public engine::Behaviour {
 protected:
  void Update() override {}
};
// Has no frame callbacks: listed until it has started, then left out.
class Plain : public engine::Behaviour {};

// a { b { c }, hidden (inactive) { d } }, e, quiet { leaf } (nothing to call once started); and
// a second loaded scene with f.
struct World {
  // Creation order fixes the sibling order that the walk and the reorder cases depend on. The
  // harness is kept by reference and must outlive the World.
  explicit World(Harness& harness) : h(harness) {
    a = h.Create("a");
    driver = a->AddComponent<Driver>();
    b = h.Create("b", a->transform());
    b->AddComponent<Ticker>();
    c = h.Create("c", b->transform());
    c->AddComponent<Ticker>();
    c->AddComponent<Plain>();
    hidden = h.Create("hidden", a->transform());
    hidden->AddComponent<Ticker>();
    // Switched off before d is created below it, so d is active in itself but not in the hierarchy
    // until a case activates hidden.
    hidden->SetActive(false);
    d = h.Create("d", hidden->transform());
    d->AddComponent<Ticker>();
    e = h.Create("e");
    e->AddComponent<Ticker>();
    quiet = h.Create("quiet");
    quiet->AddComponent<Plain>();
    leaf = h.Create("leaf", quiet->transform());
    leaf->AddComponent<Plain>();
    other = h.runtime().CreateScene("Other");
    // Placed with a null parent and an explicit scene, which makes f a root of the other scene.
    f = GameObject::Place(GameObject::CreateDormant("f"), nullptr, other);
    f->AddComponent<Ticker>();
  }
  // Carries both kinds, so a new object tests an entry that must stay in the list and one that
  // must leave it once started.
  GameObject* Made(const char* name, engine::Transform* parent = nullptr) {
    GameObject* o = h.Create(name, parent);
    o->AddComponent<Ticker>();
    o->AddComponent<Plain>();
    return o;
  }

  Harness& h;
  GameObject *a, *b, *c, *hidden, *d, *e, *quiet, *leaf, *f;
  Driver* driver;
  Scene* other;
};

// Every loaded scene's active objects in hierarchy order, each subtree looked at whole: what the
// frame loop's list must hold, however it leaves out subtrees with nothing to call.
void Walk(GameObject& o, std::vector<Component*>& out) {
  // Returning here drops the whole subtree. Testing activeSelf is enough, because the walk starts
  // at the roots and never gets below an inactive parent.
  if (!o.activeSelf()) return;
  // An object's own components come before those of its children, in the order they are held; the
  // comparison with the kept list depends on this order, not just on the contents.
  for (const auto& c : o.components())
    if (engine::Lifecycle::IsFramed(*c)) out.push_back(c.get());
  for (int i = 0; i < o.transform()->childCount(); ++i) Walk(*o.transform()->GetChild(i)->gameObject(), out);
}
// Rebuilds the expected list from nothing on each call, taking scenes in the runtime's order and
// passing over those not loaded, so it shares no kept state with the list under test.
std::vector<Component*> FreshWalk() {
  std::vector<Component*> out;
  for (const auto& scene : engine::Runtime::Get().scenes()) {
    if (!scene->isLoaded()) continue;
    for (const auto& root : scene->roots()) Walk(*root, out);
  }
  return out;
}

std::string Describe(const std::vector<Component*>& list) {
  std::string out;
  for (Component* c : list) out += c->name() + ":" + engine::DemangledName(typeid(*c).name()) + " ";
  return out;
}

struct ChangeCase {
  const char* name;
  std::function<void(World&)> change;
};

// Found by gtest through its argument type, so a failing case is reported by its name instead of
// as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class KeptFrameList : public ::testing::TestWithParam<ChangeCase> {};

// Each change is made once between frames and once from inside an Update; the kept list must be
// the fresh walk's right after it and in the frames that follow (as destruction and Start settle).
TEST_P(KeptFrameList, IsWhatAFreshWalkFinds) {
  for (bool insideUpdate : {false, true}) {
    SCOPED_TRACE(insideUpdate ? "changed inside Update" : "changed between frames");
    // Each mode gets a harness and World of its own, because the change alters the World for good.
    Harness h;
    World w(h);
    // This first frame lets the components start, so the Plain ones have left the list before the
    // change is made.
    h.Step();
    auto expectFresh = [&](const char* when) {
      const auto& kept = h.runtime().frameComponents();
      EXPECT_EQ(kept, FreshWalk()) << when << "\nkept:  " << Describe(kept) << "\nfresh: " << Describe(FreshWalk());
    };
    expectFresh("before the change");
    if (insideUpdate) {
      // A copy on purpose: compared through a reference, the list could end up being checked
      // against itself and a mid-frame change would go unseen.
      const std::vector<Component*> frameList = h.runtime().frameComponents();
      w.driver->once = [&] {
        // Runs within the driver's Update, while the frame is still going through its components.
        // The list must read the same right after the change, and may differ once Step has
        // returned.
        GetParam().change(w);
        EXPECT_EQ(h.runtime().frameComponents(), frameList) << "the frame's own list changed mid-frame";
      };
      h.Step();
      // Guards against an empty pass: had the driver's Update not run, the checks that follow
      // would hold without any change having been made.
      EXPECT_FALSE(w.driver->once) << "the change did not run";
    } else {
      // No Step in between: the list has to be right as soon as the change returns, even when a
      // destroyed object is still waiting to be deleted.
      GetParam().change(w);
    }
    expectFresh("after the change");
    h.Step();
    expectFresh("a frame later");
    h.Step();
    expectFresh("two frames later");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Core, KeptFrameList,
    ::testing::Values(
        ChangeCase{"Nothing", [](World&) {}},
        ChangeCase{"CreateAChild", [](World& w) { w.Made("new", w.b->transform()); }},
        ChangeCase{"CreateARoot", [](World& w) { w.Made("new"); }},
        ChangeCase{"PlaceADormantTree",
                   [](World& w) {
                     // The tree is put together while detached and enters the World in one move,
                     // so both of its objects must be picked up by a single placement. Once moved
                     // from, tree must not be used again.
                     auto tree = GameObject::CreateDormant("tree");
                     tree->AddComponent<Ticker>();
                     GameObject::Place(GameObject::CreateDormant("leaf"), tree->transform())->AddComponent<Plain>();
                     GameObject::Place(std::move(tree), w.a->transform());
                   }},
        ChangeCase{"DestroyAnObject", [](World& w) { engine::Object::Destroy(w.b); }},
        ChangeCase{"DestroyARoot", [](World& w) { engine::Object::Destroy(w.e); }},
        ChangeCase{"DestroyAComponent", [](World& w) { engine::Object::Destroy(w.c->GetComponent<Ticker>()); }},
        ChangeCase{"ReparentUnderAnother", [](World& w) { w.c->transform()->SetParent(w.e->transform()); }},
        ChangeCase{"ReparentToARoot", [](World& w) { w.b->transform()->SetParent(nullptr); }},
        ChangeCase{"ReparentIntoAnInactiveObject",
                   [](World& w) { w.c->transform()->SetParent(w.hidden->transform()); }},
        ChangeCase{"ReparentIntoAnotherScene", [](World& w) { w.e->transform()->SetParent(w.f->transform()); }},
        ChangeCase{"ReorderSiblings", [](World& w) { w.hidden->transform()->SetAsFirstSibling(); }},
        ChangeCase{"ReorderRoots", [](World& w) { w.e->transform()->SetAsFirstSibling(); }},
        ChangeCase{"Deactivate", [](World& w) { w.b->SetActive(false); }},
        ChangeCase{"Activate", [](World& w) { w.hidden->SetActive(true); }},
        ChangeCase{"AddAComponent", [](World& w) { w.e->AddComponent<Plain>(); }},
        ChangeCase{"AddAComponentToAnInactiveObject", [](World& w) { w.d->AddComponent<Ticker>(); }},
        ChangeCase{"DisableABehaviour", [](World& w) { w.b->GetComponent<Ticker>()->SetEnabled(false); }},
        ChangeCase{"KeepAcrossUnloads", [](World& w) { engine::DontDestroyOnLoad(w.e); }},
        ChangeCase{"LoadAScene",
                   [](World& w) {
                     Scene* s = w.h.runtime().CreateScene("Third");
                     // Unloaded before g is placed, so g joins a scene that the walk passes over.
                     // Loading the scene is then what must bring g into the list.
                     s->SetLoaded(false);
                     GameObject* g = GameObject::Place(GameObject::CreateDormant("g"), nullptr, s);
                     g->AddComponent<Ticker>();
                     s->SetLoaded(true);
                     engine::Lifecycle::Sync(*g);  // as the scene loader does
                   }},
        ChangeCase{"UnloadAScene", [](World& w) { w.other->SetLoaded(false); }},
        ChangeCase{"AddATickerBelowAQuietSubtree", [](World& w) { w.leaf->AddComponent<Ticker>(); }},
        ChangeCase{"CreateAChildBelowAQuietSubtree", [](World& w) { w.Made("new", w.leaf->transform()); }},
        ChangeCase{"ReparentATickerBelowAQuietSubtree", [](World& w) { w.c->transform()->SetParent(w.leaf->transform()); }},
        ChangeCase{"ReparentAQuietSubtreeBelowATicker", [](World& w) { w.quiet->transform()->SetParent(w.c->transform()); }},
        ChangeCase{"DestroyTheLastTickerOfASubtree", [](World& w) { engine::Object::Destroy(w.b->GetComponent<Ticker>()); engine::Object::Destroy(w.c->GetComponent<Ticker>()); }},
        ChangeCase{"RemoveAScene", [](World& w) { w.h.runtime().RemoveScene(w.other); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Records enabling and disabling as "<object>.<callback>"; a toggler also runs a change in each.
std::vector<std::string> trace;
// Writes to the shared trace on each callback, set-up included, so a test must clear the trace
// just before the part it checks.
class Noting : public engine::Behaviour {
 public:
  std::function<void()> onEnable, onDisable, onDestroy;

 protected:
  void OnEnable() override { Note("OnEnable", onEnable); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* what, const std::function<void()>& then) {
    // Noted before the reaction runs, so callbacks set off by the reaction appear after their
    // cause in the trace.
    trace.push_back(name() + "." + what);
    if (then) then();
  }
};

// The objects are active from the start, and several components on one object write the same
// entry, so a repeated "y.OnEnable" means two components and not one called twice.
GameObject* Noted(Harness& h, const char* name, GameObject* parent = nullptr, int components = 1) {
  GameObject* o = h.Create(name, parent ? parent->transform() : nullptr);
  for (int i = 0; i < components; ++i) o->AddComponent<Noting>();
  return o;
}

TEST(NestedLifecycle, SyncsStartedFromInsideASyncEachReachEveryComponentOnce) {
  Harness h;
  // Toggling r switches y on or off from the first callback, before r's other components.
  GameObject* y = Noted(h, "y", nullptr, 2);
  Noted(h, "y2", y);
  y->SetActive(false);
  GameObject* r = Noted(h, "r");
  // Goes on the first of r's components; the second is added below. Setting it after creation
  // keeps it from running during set-up.
  r->GetComponent<Noting>()->onEnable = [y] { y->SetActive(true); };
  r->GetComponent<Noting>()->onDisable = [y] { y->SetActive(false); };
  r->AddComponent<Noting>();
  Noted(h, "k", r);
  r->SetActive(false);
  trace.clear();

  // The first r.OnEnable wakes y, and that nested sync runs through y's two components and y2
  // before the outer one goes on to r's second component and then k. An outer pass that lost its
  // place would skip or repeat those two.
  r->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"r.OnEnable", "y.OnEnable", "y.OnEnable", "y2.OnEnable", "r.OnEnable",
                                             "k.OnEnable"}));
  trace.clear();
  r->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"r.OnDisable", "y.OnDisable", "y.OnDisable", "y2.OnDisable", "r.OnDisable",
                                             "k.OnDisable"}));
}

TEST(NestedLifecycle, DestructionsStartedFromInsideADestructionEachReachEveryComponentOnce) {
  Harness h;
  Scene* first = h.runtime().CreateScene("First");
  Scene* second = h.runtime().CreateScene("Second");
  // New roots land in the active scene, so s and spare belong to the second scene and go when it
  // is removed, while p and woken belong to the first.
  h.runtime().SetActiveScene(second);
  GameObject* s = Noted(h, "s", nullptr, 2);
  Noted(h, "s2", s);
  GameObject* spare = Noted(h, "spare");
  // Already inactive when its scene is removed, so the trace holds an OnDestroy for it and no
  // OnDisable.
  spare->SetActive(false);
  h.runtime().SetActiveScene(first);
  GameObject* p = Noted(h, "p");
  p->AddComponent<Noting>();
  Noted(h, "q", p);
  // Raw pointers could not be tested once the objects are deleted; a Ref turns false instead.
  engine::Ref<GameObject> sRef = s, pRef = p;
  // p's first component takes the second scene with it and wakes an object of its own in between.
  GameObject* woken = Noted(h, "woken");
  // Switched off during set-up, so that waking it later does call OnEnable.
  woken->SetActive(false);
  p->GetComponent<Noting>()->onDisable = [&] { h.runtime().RemoveScene(second); };
  p->GetComponent<Noting>()->onDestroy = [woken] { woken->SetActive(true); };
  trace.clear();

  // Disabling covers all of p's tree before destroying begins. The first p.OnDisable removes the
  // second scene, which is disabled and destroyed in full before p's second component is disabled;
  // the first p.OnDestroy wakes woken before the second p.OnDestroy.
  engine::Object::Destroy(p);
  h.runtime().FlushDestroyed();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"p.OnDisable", "spare.OnDestroy", "s.OnDisable", "s.OnDisable", "s2.OnDisable",
                                      "s.OnDestroy", "s.OnDestroy", "s2.OnDestroy", "p.OnDisable", "q.OnDisable",
                                      "p.OnDestroy", "woken.OnEnable", "p.OnDestroy", "q.OnDestroy"}));
  EXPECT_FALSE(sRef);
  EXPECT_FALSE(pRef);
  EXPECT_EQ(h.runtime().FindScene("Second"), nullptr);
  // Outside p's tree, so it survives and keeps the state it was given in the middle of the
  // destruction.
  EXPECT_TRUE(woken->activeInHierarchy());
}

TEST(FrameHooks, HooksAddedOrRemovedByAHookTakeEffectFromTheNextCall) {
  Harness h;
  engine::Runtime& rt = h.runtime();
  std::vector<std::string> calls;
  // Declared ahead of the hooks because they capture these ids by reference and read them frames
  // later, after AddHook has filled them in.
  int first = 0, third = 0, fourth = 0, added = 0;
  first = rt.AddHook(engine::FramePhase::Tweens, [&] { calls.push_back("first"); });
  rt.AddHook(engine::FramePhase::Tweens, [&] {
    calls.push_back("second");
    // Frame 2 alone makes the changes; without this test a further hook would be added in each
    // frame.
    if (engine::Time::frameCount() != 2) return;
    // One that ran before it and one still to come.
    rt.RemoveHook(first);
    // Removal counts at once for a hook still to come: third is missing from frame 2 already. The
    // hook added next waits until frame 3 and runs last.
    rt.RemoveHook(third);
    added = rt.AddHook(engine::FramePhase::Tweens, [&] { calls.push_back("added"); });
  });
  third = rt.AddHook(engine::FramePhase::Tweens, [&] { calls.push_back("third"); });
  fourth = rt.AddHook(engine::FramePhase::Tweens, [&] {
    calls.push_back("fourth");
    // Removes itself from inside its own call, then goes on using what it captured.
    if (engine::Time::frameCount() == 3) rt.RemoveHook(fourth);
    // Reads the captured reference after its own removal, so the runtime must keep the callable
    // alive until the call returns. Frame 3 still logs this entry, and frame 4 has neither of the
    // two.
    calls.push_back("fourth again");
  });
  h.Step(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "fourth", "fourth again",  // frame 1
                                             "first", "second", "fourth", "fourth again",           // 2
                                             "second", "fourth", "fourth again", "added",           // 3
                                             "second", "added"}));                                  // 4
  // Removed between frames this time, which leaves second as the last hook called in frame 5.
  rt.RemoveHook(added);
  h.Step();
  EXPECT_EQ(calls.back(), "second");
}

}  // namespace
