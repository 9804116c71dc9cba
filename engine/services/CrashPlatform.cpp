/*
 * Answers dependency checks by way of a worker thread and records named events once a check has
 * succeeded. The calling thread captures the status and callback, the worker only posts the
 * continuation back to the runtime, and that continuation fills app_ before it calls back. app_ is
 * the gate that DefaultApp and both LogEvent overloads test, and accepted events go to file_.
 */
#include "engine/services/CrashPlatform.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <system_error>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    case DependencyStatus::Other: return "Other";
  }
  return "?";
}

CrashPlatform& CrashPlatform::Get() { return Runtime::Get().Service<CrashPlatform>(); }

CrashPlatform::~CrashPlatform() { WaitForChecks(); }

void CrashPlatform::CheckAndFixDependenciesAsync(CheckCallback callback, const Object* owner) {
  if (!callback) {
    Log::Error("CrashPlatform::CheckAndFixDependenciesAsync: no callback; the check is not started");
    return;
  }
  // The continuation is posted to the runtime this service belongs to, which outlives the
  // worker: the destructor joins it while the runtime is still whole.
  Runtime* runtime = &Runtime::Get();
  // Sharing the life record lets the continuation learn that the owner is gone without reading the
  // owner, which may be freed by then. With no owner, life stays null and the callback is not
  // skipped.
  std::shared_ptr<Life> life = owner ? owner->life() : nullptr;
  DependencyStatus status = status_;
  auto continuation = [this, callback = std::move(callback), owner, life, status] {
    // Comes before the owner test, so the platform becomes ready even when the callback is
    // skipped. The worker never touches app_, so it needs no lock.
    if (status == DependencyStatus::Available && !app_) app_ = CrashPlatformApp{"default"};
    if (life && (!life->alive || life->destroying)) return;
    Guarded("dependency check callback", owner, [&] { callback(status); });
  };
  try {
    workers_.emplace_back(
        [runtime, continuation = std::move(continuation)]() mutable { runtime->Post(std::move(continuation)); });
  } catch (const std::system_error& e) {
    Log::Error("CrashPlatform::CheckAndFixDependenciesAsync: cannot start the worker thread: {}", e.what());
  }
}

void CrashPlatform::WaitForChecks() {
  // Joining must come before clear(), because destroying a std::thread that is still joinable
  // terminates the program.
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

CrashPlatformApp* CrashPlatform::DefaultApp() {
  if (!app_) {
    Log::Error("CrashPlatform::DefaultApp: no successful dependency check yet; no app");
    return nullptr;
  }
  return &*app_;
}

// Readiness is tested first, so an empty name sent too early logs the warning, not the error.
bool CrashPlatform::Accepting(std::string_view name) {
  if (!app_) {
    Log::Warning("CrashPlatform: event '{}' logged before a successful dependency check; dropped", name);
    return false;
  }
  if (name.empty()) {
    Log::Error("CrashPlatform: event with an empty name; dropped");
    return false;
  }
  return true;
}

void CrashPlatform::LogEvent(std::string_view name) {
  if (!Accepting(name)) return;
  file_.Append(nlohmann::ordered_json{{"type", "event"}, {"name", name}});
}

void CrashPlatform::LogEvent(std::string_view name, const EventFields& parameters) {
  if (!Accepting(name)) return;
  nlohmann::ordered_json object;
  std::string badKey;
  if (!WriteEventFields(parameters, object, badKey)) {
    Log::Error("CrashPlatform: event '{}': parameter '{}' is not a finite number; dropped", name, badKey);
    return;
  }
  file_.Append(nlohmann::ordered_json{{"type", "event"}, {"name", name}, {"parameters", std::move(object)}});
}

}  // namespace engine
