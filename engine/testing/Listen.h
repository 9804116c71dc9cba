#pragma once
// engine::testing::Listen — joins a handler to an event for the listener's own lifetime, so that
// a test hears a static or per-instance event without leaving it behind for the next test.
#include <functional>
#include <type_traits>

#include "engine/core/Event.h"

namespace engine::testing {

template <typename... Args>
class Listen {
 public:
  Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler)
      : subscription_(event.Subscribe(std::move(handler))) {}

 private:
  Subscription subscription_;
};

}  // namespace engine::testing
