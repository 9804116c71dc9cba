#pragma once
// engine::Event<Args...> — a multicast event, the delegate field of the class that raises it.
//
// Rules (the game relies on each):
// - Listeners are called in the order they joined. Joining twice calls twice; leaving removes the
//   most recent matching join, as with delegates.
// - A raise calls the list that stood when it began: a listener that joins during the raise is
//   not called by it; one that leaves during it is still called by it, unless its object was
//   destroyed (Destroy requested or deleted) — destroyed listeners are always skipped.
// - A listener that raises the same event again starts a nested pass, which runs to the end
//   before the outer pass goes on to its remaining listeners.
// - Raising with no listener does nothing.
// - An exception from a listener ends the raise and reaches the raiser's caller, like any
//   failure inside the current callback; the engine's boundary around that callback logs it.
//
// Identity: a member-function listener is (object, member function); anything else callable
// joins with a token, returned by Join, that Leave takes back. Joining a null object, a null
// handler or an empty function is misuse: a failed check (Check.h), and nothing joins.
//
// Subscribe joins like Join and returns a Subscription (Subscription.h) that leaves this one
// join when it goes; it is safe to outlive the event. Components that listen while enabled use
// Behaviour::ListenWhileEnabled (Component.h), which holds such subscriptions for them.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

class Behaviour;

template <typename... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <typename T, typename C, typename = std::enable_if_t<std::is_base_of_v<C, T>>>
  void Join(T* object, void (C::*method)(Args...)) {
    ENGINE_CHECK(object && method, "Event::Join: no listener object or no handler; nothing joined");
    State()->Add(MemberListener(object, method));
  }

  EventToken Join(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    ENGINE_CHECK_V(fn, 0, "Event::Join: an empty function; nothing joined");
    return State()->Add(FunctionListener(std::move(fn), owner));
  }

  template <typename T, typename C, typename = std::enable_if_t<std::is_base_of_v<C, T>>>
  Subscription Subscribe(T* object, void (C::*method)(Args...)) {
    ENGINE_CHECK_V(object && method, {}, "Event::Subscribe: no listener object or no handler; nothing joined");
    return SubscribeTo(State(), MemberListener(object, method));
  }

  Subscription Subscribe(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    ENGINE_CHECK_V(fn, {}, "Event::Subscribe: an empty function; nothing joined");
    return SubscribeTo(State(), FunctionListener(std::move(fn), owner));
  }

  template <typename T, typename C, typename = std::enable_if_t<std::is_base_of_v<C, T>>>
  void Leave(T* object, void (C::*method)(Args...)) {
    if (!state_) return;
    std::array<char, 16> key{};
    std::memcpy(key.data(), &method, sizeof(method));
    state_->RemoveLast([&](const Listener& l) {
      return l.object == static_cast<const void*>(object) && l.methodType && *l.methodType == typeid(method) &&
             l.method == key;
    });
  }

  void Leave(EventToken token) {
    if (token && state_) state_->RemoveToken(token);
  }

  void Raise(Args... args) const {
    if (!state_) return;
    std::shared_ptr<const List> snapshot = state_->list;
    if (!snapshot) return;
    for (const Listener& l : *snapshot) {
      if (l.life && (!l.life->alive || l.life->destroying)) continue;
      l.call(args...);
    }
  }

  bool empty() const { return count() == 0; }
  size_t count() const { return state_ && state_->list ? state_->list->size() : 0; }
  void Clear() {
    if (state_) state_->list.reset();
  }

 private:
  friend class Behaviour;

  struct Listener {
    const void* object = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<char, 16> method{};
    EventToken token = 0;
    std::shared_ptr<Life> life;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Listener>;

  // The listener list. Subscriptions hold it weakly, so that they leave while the event lives and
  // do nothing once it is gone. Copy on write: a raise in progress keeps the list it started with.
  struct Listeners {
    std::shared_ptr<const List> list;
    EventToken nextToken = 0;

    EventToken Add(Listener l) {
      l.token = ++nextToken;
      EventToken token = l.token;
      auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
      next->push_back(std::move(l));
      list = std::move(next);
      return token;
    }
    bool Holds(EventToken token) const {
      if (!list) return false;
      for (const Listener& l : *list) {
        if (l.token == token) return true;
      }
      return false;
    }
    void RemoveToken(EventToken token) {
      RemoveLast([&](const Listener& l) { return l.token == token; });
    }
    template <typename Match>
    void RemoveLast(Match match) {
      if (!list) return;
      for (size_t i = list->size(); i-- > 0;) {
        if (match((*list)[i])) {
          auto next = std::make_shared<List>(*list);
          next->erase(next->begin() + static_cast<long>(i));
          list = std::move(next);
          return;
        }
      }
    }
  };

  const std::shared_ptr<Listeners>& State() {
    if (!state_) state_ = std::make_shared<Listeners>();
    return state_;
  }

  template <typename T, typename C>
  static Listener MemberListener(T* object, void (C::*method)(Args...)) {
    Listener l;
    l.object = static_cast<const void*>(object);
    l.methodType = &typeid(method);
    static_assert(sizeof(method) <= sizeof(l.method), "member function pointer too large");
    std::memcpy(l.method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>) l.life = object->life();
    l.call = [object, method](Args... args) { (static_cast<C*>(object)->*method)(args...); };
    return l;
  }

  static Listener FunctionListener(std::function<void(Args...)> fn, const Object* owner) {
    Listener l;
    if (owner) l.life = owner->life();
    l.call = std::move(fn);
    return l;
  }

  static Subscription SubscribeTo(const std::shared_ptr<Listeners>& state, Listener l) {
    static constexpr Subscription::Ops ops{
        [](void* s, EventToken t) { static_cast<Listeners*>(s)->RemoveToken(t); },
        [](const void* s, EventToken t) { return static_cast<const Listeners*>(s)->Holds(t); }};
    EventToken token = state->Add(std::move(l));
    return Subscription(std::weak_ptr<void>(state), &ops, token);
  }

  std::shared_ptr<Listeners> state_;
};

}  // namespace engine
