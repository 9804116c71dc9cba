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
// joins with a token, returned by Join, that Leave takes back.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = unsigned long long;

template <typename... Args>
class Event {
 public:
  template <typename T, typename C, typename = std::enable_if_t<std::is_base_of_v<C, T>>>
  void Join(T* object, void (C::*method)(Args...)) {
    if (!object || !method) return;
    Listener l;
    l.object = static_cast<const void*>(object);
    l.methodType = &typeid(method);
    static_assert(sizeof(method) <= sizeof(l.method), "member function pointer too large");
    std::memcpy(l.method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>) l.life = object->life();
    l.call = [object, method](Args... args) { (static_cast<C*>(object)->*method)(args...); };
    Add(std::move(l));
  }

  template <typename T, typename C, typename = std::enable_if_t<std::is_base_of_v<C, T>>>
  void Leave(T* object, void (C::*method)(Args...)) {
    std::array<char, 16> key{};
    std::memcpy(key.data(), &method, sizeof(method));
    RemoveLast([&](const Listener& l) {
      return l.object == static_cast<const void*>(object) && l.methodType && *l.methodType == typeid(method) && l.method == key;
    });
  }

  EventToken Join(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    if (!fn) return 0;
    Listener l;
    l.token = ++nextToken_;
    if (owner) l.life = owner->life();
    l.call = std::move(fn);
    EventToken token = l.token;
    Add(std::move(l));
    return token;
  }

  void Leave(EventToken token) {
    if (token) RemoveLast([&](const Listener& l) { return l.token == token; });
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Listener& l : *snapshot) {
      if (l.life && (!l.life->alive || l.life->destroying)) continue;
      l.call(args...);
    }
  }

  bool empty() const { return !list_ || list_->empty(); }
  size_t count() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }

 private:
  struct Listener {
    const void* object = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<char, 16> method{};
    EventToken token = 0;
    std::shared_ptr<Life> life;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Listener>;

  // Copy on write: a raise in progress keeps the list it started with.
  void Add(Listener l) {
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(std::move(l));
    list_ = std::move(next);
  }
  template <typename Match>
  void RemoveLast(Match match) {
    if (!list_) return;
    for (size_t i = list_->size(); i-- > 0;) {
      if (match((*list_)[i])) {
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + static_cast<long>(i));
        list_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const List> list_;
  EventToken nextToken_ = 0;
};

}  // namespace engine
