#pragma once
// engine::CrashPlatform — the runtime's stand-in for a crash-reporting and analytics platform:
// a dependency check, a default app, and logged events.
//
// Dependency check
// - CheckAndFixDependenciesAsync(callback) checks on a worker thread and continues on the main
//   thread: the callback runs during a later frame (posted with Runtime::Post, never inside the
//   call and never on the worker), inside the callback boundary, with the status set by
//   SetDependencyStatus at the time of the call (Available by default). With an `owner`, the
//   callback is skipped when the owner was destroyed by then.
// - Once a check has answered Available (on the main thread, just before its callback), the
//   platform is ready: DefaultApp() returns the app and events are accepted. A later failed
//   check does not undo it.
// - Worker threads are joined: WaitForChecks() blocks until every started check has done its
//   background part (its callback still waits for the next frame); the destructor waits too,
//   so no thread outlives the runtime.
//
// App and events
// - DefaultApp() before the platform is ready logs an error and returns nullptr.
// - LogEvent(name [, parameters]) appends one JSON line to
//   `<data directory>/crash_platform_events.jsonl` (see JsonLinesFile) and keeps it in memory:
//     {"type":"event","name":"app_open"}
//     {"type":"event","name":"...","parameters":{"key":"text"|number,...}}
//   Events before the platform is ready log a warning and are dropped; an empty name or a
//   parameter that is not a finite number logs an error and is dropped.
//
// Everything but the worker's background part runs on the main thread.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/services/EventFields.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

class Object;

enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };

// The status's enumerator name; "?" for a value outside the enum.
const char* ToString(DependencyStatus status);

struct CrashPlatformApp {
  std::string name;
};

class CrashPlatform {
 public:
  static constexpr const char* kFileName = "crash_platform_events.jsonl";
  // The platform's predefined event for the app's start.
  static constexpr const char* kAppOpenEvent = "app_open";

  using CheckCallback = std::function<void(DependencyStatus)>;

  CrashPlatform() = default;
  ~CrashPlatform();
  CrashPlatform(const CrashPlatform&) = delete;
  CrashPlatform& operator=(const CrashPlatform&) = delete;

  // The current runtime's service.
  static CrashPlatform& Get();

  void SetDataDirectory(const std::filesystem::path& directory) { file_.SetDirectory(directory); }
  const std::filesystem::path& filePath() const { return file_.path(); }

  // The answer of checks started from now on.
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }
  void CheckAndFixDependenciesAsync(CheckCallback callback, const Object* owner = nullptr);
  void WaitForChecks();

  bool isReady() const { return app_.has_value(); }
  CrashPlatformApp* DefaultApp();

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const EventFields& parameters);

  // Every event kept since the service was made, as the exact lines written.
  const std::vector<std::string>& events() const { return file_.lines(); }

 private:
  bool Accepting(std::string_view name);

  JsonLinesFile file_{kFileName};
  DependencyStatus status_ = DependencyStatus::Available;
  std::optional<CrashPlatformApp> app_;
  std::vector<std::thread> workers_;
};

}  // namespace engine
