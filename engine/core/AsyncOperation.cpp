/*
 * Keeps a done flag, progress and listeners in shared state, and runs the listeners through
 * Guarded on completion.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Check.h"
#include "engine/core/Guard.h"

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(std::function<void()> listener) const {
  ENGINE_CHECK(listener, "AsyncOperation::OnCompleted: an empty listener");
  if (state_->done) {
    Guarded("operation completion", nullptr, listener);
    return;
  }
  state_->listeners.push_back(std::move(listener));
}

void AsyncOperation::Complete() const {
  if (state_->done) return;
  state_->done = true;
  state_->progress = 1;
  // With done already set, a listener added during these calls runs at once and does not touch the
  // list being walked.
  auto listeners = std::move(state_->listeners);
  state_->listeners.clear();
  for (auto& l : listeners) Guarded("operation completion", nullptr, l);
}

}  // namespace engine
