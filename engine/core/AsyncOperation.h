#pragma once
// engine::AsyncOperation — the progress of work that finishes in a later frame (scene loads
// and unloads). Copies share one state. A routine can `co_await` it; `completed` is raised once,
// when the work is done (a listener joining after that is called at once).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation();

  bool isDone() const { return state_->done; }
  float progress() const { return state_->progress; }
  // Calls `listener` when the operation completes, or at once if it already has.
  void OnCompleted(std::function<void()> listener) const;

  // For the producer of the work.
  void SetProgress(float progress) const { state_->progress = progress; }
  void Complete() const;

  bool operator==(const AsyncOperation& o) const { return state_ == o.state_; }

 private:
  struct State {
    bool done = false;
    float progress = 0;
    std::vector<std::function<void()>> listeners;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
