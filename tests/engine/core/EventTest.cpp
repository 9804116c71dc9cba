// Listener rules of engine::Event, as one table of raise scenarios.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Event;
using engine::testing::Harness;

// A listener component; `react` runs inside its handler.
class Listener : public engine::Behaviour {
 public:
  std::string tag;
  std::vector<std::string>* log = nullptr;
  // Lets a case join, leave, destroy or raise again from within a raise; when empty, the listener
  // just logs.
  std::function<void(int)> react;
  void OnValue(int v) {
    // Logged before reacting, so whatever a nested raise logs comes after this entry.
    log->push_back(tag + std::to_string(v));
    if (react) react(v);
  }
};

// Listeners join by handler (Join) or through a Subscription the fixture holds (Subscribe);
// the rules are the same for both.
struct Fixture {
  Harness h;
  Event<int> changed;
  std::vector<std::string> log;
  bool subscribe = false;
  // Declared after the harness and the event, so the subscriptions are destroyed before either of
  // them.
  std::vector<engine::Subscription> subscriptions;
  // With join false the listener exists but hears nothing until a case passes it to Join. Cases
  // set react on the returned pointer, before they raise.
  Listener* Add(const std::string& tag, bool join = true) {
    auto* l = engine::GameObject::Create(tag)->AddComponent<Listener>();
    l->tag = tag;
    l->log = &log;
    if (join) Join(l);
    return l;
  }
  // Cases take listeners out with changed.Leave whichever branch joined them, so that call has to
  // find a subscribed handler too.
  void Join(Listener* l) {
    if (subscribe)
      subscriptions.push_back(changed.Subscribe(l, &Listener::OnValue));
    else
      changed.Join(l, &Listener::OnValue);
  }
};

struct EventCase {
  const char* name;
  std::function<void(Fixture&)> run;  // sets up and raises
  std::vector<std::string> expected;
};

class EventRules : public ::testing::TestWithParam<std::tuple<EventCase, bool>> {};

TEST_P(EventRules, CallExpectedListeners) {
  // The bool comes from Combine, so each rule runs once per way of joining, with a new fixture
  // each time.
  const auto& [rule, subscribe] = GetParam();
  Fixture f;
  f.subscribe = subscribe;
  rule.run(f);
  EXPECT_EQ(f.log, rule.expected);
}

std::vector<EventCase> Cases() {
  return {
      {"JoinOrder",
       [](Fixture& f) {
         f.Add("a");
         f.Add("b");
         f.Add("c");
         f.changed.Raise(1);
       },
       {"a1", "b1", "c1"}},
      {"JoinDuringRaiseIsNotCalledUntilNextRaise",
       [](Fixture& f) {
         auto* late = f.Add("late", false);
         // Raise 1 adds "late" after the pass has begun, so it logs a1 alone. Raise 2 reaches that
         // first entry and logs late2 once, though a second entry joins during it.
         f.Add("a")->react = [&f, late](int) { f.Join(late); };
         f.changed.Raise(1);
         f.changed.Raise(2);  // "a" joins "late" again, which this raise does not call
       },
       {"a1", "a2", "late2"}},
      {"LeaveOfLaterListenerDuringRaiseIsStillCalled",
       [](Fixture& f) {
         Listener* b = nullptr;
         // Captures b by reference because the listener does not exist yet; b must be set before
         // the first raise. In raise 2 this leaves a listener that is already gone, which changes
         // nothing.
         f.Add("a")->react = [&f, &b](int) { f.changed.Leave(b, &Listener::OnValue); };
         b = f.Add("b");
         f.changed.Raise(1);
         f.changed.Raise(2);
       },
       {"a1", "b1", "a2"}},
      {"LeaveOfEarlierListenerDuringRaise",
       [](Fixture& f) {
         auto* a = f.Add("a");
         f.Add("b")->react = [&f, a](int) { f.changed.Leave(a, &Listener::OnValue); };
         f.changed.Raise(1);
         f.changed.Raise(2);
       },
       {"a1", "b1", "b2"}},
      {"LeaveSelfDuringRaise",
       [](Fixture& f) {
         Listener* a = f.Add("a");
         a->react = [&f, a](int) { f.changed.Leave(a, &Listener::OnValue); };
         f.Add("b");
         f.changed.Raise(1);
         f.changed.Raise(2);
       },
       {"a1", "b1", "b2"}},
      {"DestroyedListenerIsSkippedEvenMidRaise",
       [](Fixture& f) {
         Listener* b = nullptr;
         // By the second raise b has been deleted, so the guard keeps it from being dereferenced.
         // In the first raise b still exists when its turn comes but is skipped, unlike a listener
         // that merely left.
         f.Add("a")->react = [&b](int v) {
           if (v == 1) engine::Object::Destroy(b->gameObject());
         };
         b = f.Add("b");
         f.Add("c");
         f.changed.Raise(1);
         f.h.Step();  // b is deleted now
         f.changed.Raise(2);
       },
       {"a1", "c1", "a2", "c2"}},
      {"DisabledListenerIsStillCalled",
       [](Fixture& f) {
         f.Add("a")->SetEnabled(false);
         f.changed.Raise(1);
       },
       {"a1"}},
      {"NestedRaiseRunsBeforeTheOuterPassContinues",
       [](Fixture& f) {
         // "a" advances the value once; "b" joined after it sees the new value first, then the
         // older one when the outer pass reaches it.
         f.Add("a")->react = [&f](int v) {
           // Without the guard the nested raise would raise again without end. Raise(2) runs a2
           // and b2 to completion inside a1, and then the outer pass goes on to b1.
           if (v == 1) f.changed.Raise(2);
         };
         f.Add("b");
         f.changed.Raise(1);
       },
       {"a1", "a2", "b2", "b1"}},
      {"DuplicateJoinCallsTwiceAndLeaveRemovesOne",
       [](Fixture& f) {
         auto* a = f.Add("a");
         f.Join(a);
         f.changed.Raise(1);
         // Takes away one of the two entries, so raise 2 logs a2 once.
         f.changed.Leave(a, &Listener::OnValue);
         f.changed.Raise(2);
       },
       {"a1", "a1", "a2"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Core, EventRules, ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Bool()),
                         [](const auto& test) {
                           // Gives names such as JoinOrder_Joined and JoinOrder_Subscribed; the
                           // suffix keeps the two runs of a case distinct, as gtest requires.
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "_Subscribed" : "_Joined");
                         });

TEST(Event, TokensJoinAndLeaveFunctions) {
  Event<int> e;
  std::vector<int> got;
  auto t1 = e.Join([&](int v) { got.push_back(v); });
  auto t2 = e.Join([&](int v) { got.push_back(v * 10); });
  e.Raise(1);
  // Each token takes out its own function: raise 1 gives 1 and 10, then raise 2 reaches the second
  // alone and gives 20.
  e.Leave(t1);
  e.Raise(2);
  e.Leave(t2);
  e.Raise(3);  // nobody listens: nothing happens
  EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
  EXPECT_TRUE(e.empty());
}

TEST(Event, ListenerExceptionReachesTheRaiser) {
  Event<> e;
  int after = 0;
  e.Join([] { throw std::runtime_error("boom"); });
  // Joined behind the thrower: the exception ends the pass before this one, so after stays 0.
  e.Join([&] { ++after; });
  EXPECT_THROW(e.Raise(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

}  // namespace
