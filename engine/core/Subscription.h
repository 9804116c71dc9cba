#pragma once
// engine::Subscription — one join to an Event, left when the subscription goes.
//
// - Move-only. Destroying it, assigning another over it, or `Reset()` leaves the event (once);
//   a moved-from subscription holds nothing.
// - `if (sub)` is true while its join is in a live event. The event may die first (a
//   per-instance event whose owner was deleted, or a static event at exit): the subscription
//   then reads as empty and leaving does nothing — it never reaches into a dead event.
// - Leaving removes exactly this join, even when the same handler joined several times.
#include <memory>
#include <utility>

namespace engine {

using EventToken = unsigned long long;

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  ~Subscription() { Reset(); }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : state_(std::move(other.state_)),
        ops_(std::exchange(other.ops_, nullptr)),
        token_(std::exchange(other.token_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      state_ = std::move(other.state_);
      ops_ = std::exchange(other.ops_, nullptr);
      token_ = std::exchange(other.token_, 0);
    }
    return *this;
  }

  // Leaves the event now; afterwards the subscription is empty.
  void Reset() {
    if (std::shared_ptr<void> state = state_.lock(); state && ops_) ops_->leave(state.get(), token_);
    state_.reset();
    ops_ = nullptr;
    token_ = 0;
  }

  // Joined: the event lives and still holds this join (Clear or a Leave by identity may have
  // taken it out).
  explicit operator bool() const {
    std::shared_ptr<void> state = state_.lock();
    return state && ops_ && ops_->holds(state.get(), token_);
  }

 private:
  template <typename... Args>
  friend class Event;
  // How to reach into the event's listener list, which is held here only weakly.
  struct Ops {
    void (*leave)(void* state, EventToken token);
    bool (*holds)(const void* state, EventToken token);
  };

  Subscription(std::weak_ptr<void> state, const Ops* ops, EventToken token)
      : state_(std::move(state)), ops_(ops), token_(token) {}

  std::weak_ptr<void> state_;
  const Ops* ops_ = nullptr;
  EventToken token_ = 0;
};

}  // namespace engine
