#pragma once
// engine::AsyncOperation — the progress of work that finishes in a later frame (scene loads
// and unloads). Copies share one state. Completion listeners are called once, when the work is
// done (a listener added after that is called at once).
//
// A routine waits for it directly: `co_await SceneManager::LoadSceneAsync("Level");` resumes in
// the first frame after completion (a later frame even when it is already done).
#include <coroutine>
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

  // Awaiting (see Routine.h).
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const {
    SuspendRoutineOn(h, *this);  // found by argument lookup in Routine.h
  }
  void await_resume() const noexcept {}

 private:
  struct State {
    bool done = false;
    float progress = 0;
    std::vector<std::function<void()>> listeners;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
