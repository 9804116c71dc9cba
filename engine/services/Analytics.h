#pragma once
// engine::Analytics — the runtime's analytics service, a stand-in for an analytics SDK: it
// records progression, design and resource events, one JSON object a line, in
// `<data directory>/analytics_events.jsonl` and in memory (`events()`).
//
// Start-up
// - SetDataDirectory(dir) names where the file goes (the app passes the user data directory,
//   tests a temporary one). Without it events are kept in memory only.
// - Initialize() starts the service; a second call logs a warning and changes nothing.
// - Events sent before Initialize are not kept: each logs a warning and is dropped.
// - RequestTrackingAuthorization(listener) stands for the system's tracking prompt (the game
//   asks it on iOS before initialising). It may be asked before Initialize. The answer is the
//   one set with SetTrackingAnswer (Authorized by default); it reaches the listener on the main
//   thread during the next frame, like a prompt the player answers later, through exactly one
//   of the listener's four methods. A listener that is an engine Object destroyed by then is
//   not called; any other listener must outlive that frame.
//
// Events (each one line; keys in this order)
//   {"type":"progression","status":"Start"|"Complete"|"Fail","progression":["name1"(,"name2")]}
//   {"type":"design","name":"...","value":1.5}                        (value optional)
//   {"type":"design","name":"...","fields":{"key":"text"|number,...},"merge":false}
//   {"type":"resource","flow":"Source"|"Sink","currency":"...","amount":10.0,
//    "itemType":"...","itemId":"..."}
// Single-precision numbers are written in their shortest exact form (0.1f as 0.1).
// An event with an empty name, or a number that is not finite, logs an error and is dropped.
//
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/EventFields.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/TrackingAuthorizationListener.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

const char* ToString(ProgressionStatus status);
const char* ToString(ResourceFlow flow);

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics_events.jsonl";

  // The current runtime's service.
  static Analytics& Get();

  void SetDataDirectory(const std::filesystem::path& directory) { file_.SetDirectory(directory); }
  const std::filesystem::path& filePath() const { return file_.path(); }

  void Initialize();
  bool isInitialized() const { return initialized_; }

  void SetTrackingAnswer(TrackingAuthorizationStatus answer) { trackingAnswer_ = answer; }
  void RequestTrackingAuthorization(TrackingAuthorizationListener* listener);

  void AddProgressionEvent(ProgressionStatus status, std::string_view progression1);
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression1, std::string_view progression2);

  void AddDesignEvent(std::string_view name);
  void AddDesignEvent(std::string_view name, float value);
  // `mergeFields` is recorded as the "merge" key: whether the SDK would merge these fields
  // with ones it already holds.
  void AddDesignEvent(std::string_view name, const EventFields& fields, bool mergeFields);

  void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                        std::string_view itemId);

  // Every event kept since the service was made, as the exact lines written.
  const std::vector<std::string>& events() const { return file_.lines(); }

 private:
  bool Accepting(const char* kind, std::string_view name);

  JsonLinesFile file_{kFileName};
  bool initialized_ = false;
  TrackingAuthorizationStatus trackingAnswer_ = TrackingAuthorizationStatus::Authorized;
};

}  // namespace engine
