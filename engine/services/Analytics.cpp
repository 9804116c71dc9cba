/*
 * Checks analytics events and appends each accepted one as a JSON object to file_. An event passes
 * Accepting first, then the checks of its own kind, and a failed check logs and drops the whole
 * event. Initialize must come before events, but not before a tracking request, which posts its
 * answer to the runtime. The ordered JSON type keeps the keys in the order written here.
 */
#include "engine/services/Analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The float's shortest decimal form read back as a double, so 0.1f is written 0.1.
double ShortestDouble(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

// The cases return, so the error line is reached just for a value outside the enumerators, such as
// one cast from an integer.
void CallListener(TrackingAuthorizationListener& listener, TrackingAuthorizationStatus answer) {
  switch (answer) {
    case TrackingAuthorizationStatus::NotDetermined: listener.OnTrackingNotDetermined(); return;
    case TrackingAuthorizationStatus::Restricted: listener.OnTrackingRestricted(); return;
    case TrackingAuthorizationStatus::Denied: listener.OnTrackingDenied(); return;
    case TrackingAuthorizationStatus::Authorized: listener.OnTrackingAuthorized(); return;
  }
  Log::Error("Analytics: tracking answer {} is not a status; listener not called", static_cast<int>(answer));
}

}  // namespace

const char* ToString(TrackingAuthorizationStatus status) {
  switch (status) {
    case TrackingAuthorizationStatus::NotDetermined: return "NotDetermined";
    case TrackingAuthorizationStatus::Restricted: return "Restricted";
    case TrackingAuthorizationStatus::Denied: return "Denied";
    case TrackingAuthorizationStatus::Authorized: return "Authorized";
  }
  return "?";
}

const char* ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "?";
}

const char* ToString(ResourceFlow flow) {
  switch (flow) {
    case ResourceFlow::Source: return "Source";
    case ResourceFlow::Sink: return "Sink";
  }
  return "?";
}

Analytics& Analytics::Get() { return Runtime::Get().Service<Analytics>(); }

void Analytics::Initialize() {
  if (initialized_) {
    Log::Warning("Analytics::Initialize: already initialised; ignored");
    return;
  }
  // This flag is what lets Accepting pass events; the path below only picks the log message.
  initialized_ = true;
  if (file_.path().empty()) {
    Log::Info("Analytics: initialised; no data directory, events are kept in memory only");
  } else {
    Log::Info("Analytics: initialised; events go to {}", file_.path().string());
  }
}

void Analytics::RequestTrackingAuthorization(TrackingAuthorizationListener* listener) {
  if (!listener) {
    Log::Error("Analytics::RequestTrackingAuthorization: no listener; the request is not made");
    return;
  }
  // A listener need not be an Object, so a cross-cast looks for one. Its Life record is shared
  // with the posted call and can be read there after the object is gone. A listener that is no
  // Object has no such record and must stay alive until the call has run.
  const Object* object = dynamic_cast<const Object*>(listener);
  std::shared_ptr<Life> life = object ? object->life() : nullptr;
  // Copied now, so a later change of trackingAnswer_ doesn't alter the answer to this request.
  TrackingAuthorizationStatus answer = trackingAnswer_;
  Runtime::Get().Post([listener, object, life, answer] {
    // Tested before listener or object is used, since both may point at a destroyed object by
    // then.
    if (life && (!life->alive || life->destroying)) return;
    Guarded("tracking authorization listener", object, [&] { CallListener(*listener, answer); });
  });
}

// Shared gate of the event methods; true means go on. The state is tested before the name, so an
// unnamed event before Initialize gives the warning and not the error.
bool Analytics::Accepting(const char* kind, std::string_view name) {
  if (!initialized_) {
    Log::Warning("Analytics: {} event '{}' sent before Initialize; dropped", kind, name);
    return false;
  }
  if (name.empty()) {
    Log::Error("Analytics: {} event with an empty name; dropped", kind);
    return false;
  }
  return true;
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression1) {
  if (!Accepting("progression", progression1)) return;
  // The single name goes into an array too, so both overloads write the same shape.
  file_.Append(
      Json{{"type", "progression"}, {"status", ToString(status)}, {"progression", Json::array({progression1})}});
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                    std::string_view progression2) {
  if (!Accepting("progression", progression1)) return;
  // Accepting saw just the first name, so the second needs its own check.
  if (progression2.empty()) {
    Log::Error("Analytics: progression event '{}' with an empty second name; dropped", progression1);
    return;
  }
  file_.Append(Json{{"type", "progression"},
                    {"status", ToString(status)},
                    {"progression", Json::array({progression1, progression2})}});
}

void Analytics::AddDesignEvent(std::string_view name) {
  if (!Accepting("design", name)) return;
  file_.Append(Json{{"type", "design"}, {"name", name}});
}

void Analytics::AddDesignEvent(std::string_view name, float value) {
  if (!Accepting("design", name)) return;
  // JSON has no form for NaN or infinity, so such a value can't go into the file as a number.
  if (!std::isfinite(value)) {
    Log::Error("Analytics: design event '{}' with value {}, not a finite number; dropped", name, value);
    return;
  }
  file_.Append(Json{{"type", "design"}, {"name", name}, {"value", ShortestDouble(value)}});
}

void Analytics::AddDesignEvent(std::string_view name, const EventFields& fields, bool mergeFields) {
  if (!Accepting("design", name)) return;
  Json object;
  std::string badKey;
  // One bad field drops the whole event, not just that field; badKey carries its name to the log.
  if (!WriteEventFields(fields, object, badKey)) {
    Log::Error("Analytics: design event '{}': field '{}' is not a finite number; dropped", name, badKey);
    return;
  }
  // mergeFields is written as data; nothing is merged here.
  file_.Append(Json{{"type", "design"}, {"name", name}, {"fields", std::move(object)}, {"merge", mergeFields}});
}

void Analytics::AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId) {
  // currency takes the place of the event's name, so it can't be empty. itemType and itemId are
  // written unchecked, and so is the sign of amount: a Sink of -5 is stored as -5.
  if (!Accepting("resource", currency)) return;
  if (!std::isfinite(amount)) {
    Log::Error("Analytics: resource event '{}' with amount {}, not a finite number; dropped", currency, amount);
    return;
  }
  file_.Append(Json{{"type", "resource"},
                    {"flow", ToString(flow)},
                    {"currency", currency},
                    {"amount", ShortestDouble(amount)},
                    {"itemType", itemType},
                    {"itemId", itemId}});
}

}  // namespace engine
