// engine::Subscription (a join that leaves when it goes) and Behaviour::ListenWhileEnabled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Event;
using engine::Subscription;
using engine::testing::Harness;

class Counter : public engine::Behaviour {
 public:
  std::vector<int> heard;
  void OnValue(int v) { heard.push_back(v); }
};

TEST(Subscription, LeavesWhenDestroyedResetOrAssignedOver) {
  Event<int> e;
  std::vector<int> got;
  {
    Subscription s = e.Subscribe([&](int v) { got.push_back(v); });
    EXPECT_TRUE(s);
    e.Raise(1);
  }
  e.Raise(2);  // left with the subscription

  Subscription s = e.Subscribe([&](int v) { got.push_back(v * 10); });
  e.Raise(3);
  s.Reset();
  EXPECT_FALSE(s);
  e.Raise(4);
  s.Reset();  // twice is harmless

  s = e.Subscribe([&](int v) { got.push_back(v * 100); });
  s = e.Subscribe([&](int v) { got.push_back(v * 1000); });  // the first join is left
  e.Raise(5);
  EXPECT_EQ(got, (std::vector<int>{1, 30, 5000}));
  EXPECT_EQ(e.count(), 1u);
}

TEST(Subscription, MoveCarriesTheJoinAndLeavesOnce) {
  Event<int> e;
  int calls = 0;
  Subscription a = e.Subscribe([&](int) { ++calls; });
  Subscription b = std::move(a);
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): a moved-from subscription is empty
  EXPECT_TRUE(b);
  a.Reset();  // holds nothing: b's join stays
  e.Raise(1);
  std::vector<Subscription> held;
  held.push_back(std::move(b));
  held.emplace_back();  // growth moves the elements
  held.emplace_back();
  e.Raise(2);
  held.clear();
  e.Raise(3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(e.empty());
}

TEST(Subscription, LeavesOnlyItsOwnJoinOfTheSameHandler) {
  Harness h;
  auto* c = h.Create("c")->AddComponent<Counter>();
  Event<int> e;
  e.Join(c, &Counter::OnValue);
  Subscription s = e.Subscribe(c, &Counter::OnValue);
  e.Raise(1);
  s.Reset();
  e.Raise(2);
  EXPECT_EQ(c->heard, (std::vector<int>{1, 1, 2}));
}

TEST(Subscription, ReadsEmptyWhenTheEventGoesFirst) {
  Subscription s;
  {
    auto e = std::make_unique<Event<>>();
    s = e->Subscribe([] {});
    EXPECT_TRUE(s);
  }
  EXPECT_FALSE(s);
  s.Reset();  // reaches into nothing

  Event<> cleared;
  Subscription t = cleared.Subscribe([] {});
  cleared.Clear();
  EXPECT_FALSE(t);
}

TEST(Subscription, NullObjectOrEmptyFunctionJoinsNothing) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "nothing joined");
  Event<int> e;
  Subscription a = e.Subscribe(static_cast<Counter*>(nullptr), &Counter::OnValue);
  Subscription b = e.Subscribe(std::function<void(int)>{});
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(e.empty());
}

// ListenWhileEnabled: a behaviour that listens from Awake to a shared event and to a
// per-instance event of another object, and records what it hears, including during its own
// OnEnable and OnDisable.
Event<std::string> shout;

class Listener : public engine::Behaviour {
 public:
  Event<std::string>* other = nullptr;
  std::vector<std::string>* heard = nullptr;
  void OnShout(std::string what) { heard->push_back(what); }

 protected:
  void Awake() override {
    ListenWhileEnabled(shout, &Listener::OnShout);
    if (other) ListenWhileEnabled(*other, [this](std::string what) { heard->push_back("other " + what); });
  }
  void OnEnable() override { shout.Raise("enable"); }
  void OnDisable() override { shout.Raise("disable"); }
};

class Source : public engine::Behaviour {
 public:
  Event<std::string> said;
};

TEST(ListenWhileEnabled, JoinedWhileEnabledLeftOnDisableAndDestroy) {
  Harness h;
  std::vector<std::string> heard;
  auto* source = h.Create("source")->AddComponent<Source>();
  engine::GameObject* o = h.Create("listener");
  o->SetActive(false);
  auto* l = o->AddComponent<Listener>();
  l->other = &source->said;
  l->heard = &heard;
  shout.Raise("before awake");
  o->SetActive(true);  // Awake, joined, OnEnable
  shout.Raise("on");
  source->said.Raise("on");
  l->SetEnabled(false);  // OnDisable, then left
  shout.Raise("disabled");
  source->said.Raise("disabled");
  l->SetEnabled(true);
  source->said.Raise("again");
  o->SetActive(false);
  shout.Raise("inactive");
  o->SetActive(true);
  engine::Object::Destroy(source->gameObject());
  h.Step();  // the per-instance event is gone with its object
  o->SetActive(false);
  o->SetActive(true);
  shout.Raise("last");
  engine::Object::Destroy(o);
  h.Step();  // its OnDisable raises, but a destroyed listener is skipped
  shout.Raise("destroyed");
  EXPECT_EQ(heard, (std::vector<std::string>{"enable", "on", "other on", "disable", "enable", "other again", "disable",
                                             "enable", "disable", "enable", "last"}));
  EXPECT_TRUE(shout.empty());
}

// Listenings join in the order they were declared, among the other listeners of the event in
// the order the behaviours were enabled; one declared while enabled joins at once.
class Ordered : public engine::Behaviour {
 public:
  std::string tag;
  std::vector<std::string>* heard = nullptr;
  void First(std::string) { heard->push_back(tag + "1"); }
  void Second(std::string) { heard->push_back(tag + "2"); }

 protected:
  void Awake() override {
    ListenWhileEnabled(shout, &Ordered::First);
    ListenWhileEnabled(shout, &Ordered::Second);
  }
};

TEST(ListenWhileEnabled, JoinsInDeclarationAndEnableOrder) {
  Harness h;
  std::vector<std::string> heard;
  auto add = [&](const std::string& tag) {
    engine::GameObject* o = h.Create(tag);
    o->SetActive(false);
    auto* c = o->AddComponent<Ordered>();
    c->tag = tag;
    c->heard = &heard;
    return c;
  };
  Ordered* a = add("a");
  Ordered* b = add("b");
  b->gameObject()->SetActive(true);
  a->gameObject()->SetActive(true);
  a->ListenWhileEnabled(shout, [&](std::string) { heard.push_back("late"); });
  shout.Raise("x");
  EXPECT_EQ(heard, (std::vector<std::string>{"b1", "b2", "a1", "a2", "late"}));
  b->SetEnabled(false);
  b->SetEnabled(true);  // joins again, now after a
  heard.clear();
  shout.Raise("y");
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "late", "b1", "b2"}));
  engine::Object::Destroy(a->gameObject());
  engine::Object::Destroy(b->gameObject());
  h.Step();
  EXPECT_TRUE(shout.empty());
}

}  // namespace
