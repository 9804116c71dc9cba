#pragma once
// engine::tweening::CallTweener — an Animation that shows nothing and runs a call when it
// reaches its end: delayed calls (the duration is the wait) and a sequence's callbacks
// (duration 0).
#include <functional>

#include "engine/tween/Animation.h"

namespace engine::tweening {

class CallTweener final : public Animation {
 public:
  // `what` names the call in boundary log lines ("delayed call").
  CallTweener(const char* kind, const char* what, double wait, std::function<void()> call)
      : Animation(kind), what_(what) {
    duration = wait;
    call_.Set(std::move(call));
  }

 protected:
  void Play(long long, double, bool) override {}
  void ReachedEnd() override { Fire(call_, what_); }

 private:
  const char* what_;
  Callback call_;
};

}  // namespace engine::tweening
