/*
 * Tracks where reading stands by growing and cutting one path string, counts and logs errors
 * against it, and keeps the queue of work left for the end.
 */
#include "engine/data/ReadContext.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"

namespace engine {

ReadContext::ReadContext(std::string file, ObjectIds* ids) : file_(std::move(file)), ids_(ids) {}

ReadContext::Scope::Scope(ReadContext& context, std::string_view key)
    : context_(context), length_(context.path_.size()) {
  context_.path_ += '/';
  AppendJsonPointerToken(context_.path_, key);
}

ReadContext::Scope::Scope(ReadContext& context, std::size_t index) : context_(context), length_(context.path_.size()) {
  context_.path_ += '/';
  context_.path_ += std::to_string(index);
}

// Cuts the path back to its length at entry, from "/children/2" to the 9 characters of
// "/children", so scopes must end in reverse order.
ReadContext::Scope::~Scope() { context_.path_.resize(length_); }

void ReadContext::AtPath(const std::string& path, const std::function<void()>& work) {
  std::string saved = std::exchange(path_, path);
  work();
  path_ = std::move(saved);
}

void ReadContext::Error(std::string_view reason) { ErrorAt(path_, reason); }

void ReadContext::ErrorAt(const std::string& path, std::string_view reason) {
  ++errors_;
  Log::Error("{}: {}: {}", file_, path.empty() ? "/" : path, reason);
}

void ReadContext::Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }

void ReadContext::ResolveDeferred() {
  // Deferred work may queue more (it does not today); run until empty.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out first: work that queues more may reallocate the vector while it runs.
    auto work = std::move(deferred_[i]);
    work();
  }
  deferred_.clear();
}

}  // namespace engine
