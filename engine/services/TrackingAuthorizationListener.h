#pragma once
// engine::TrackingAuthorizationListener — receives the player's answer to the system's
// tracking-authorization request (see Analytics::RequestTrackingAuthorization). Exactly one of
// the four methods is called per request.

namespace engine {

enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

// The status's enumerator name; "?" for a value outside the enum.
const char* ToString(TrackingAuthorizationStatus status);

class TrackingAuthorizationListener {
 public:
  virtual ~TrackingAuthorizationListener() = default;
  virtual void OnTrackingNotDetermined() = 0;
  virtual void OnTrackingRestricted() = 0;
  virtual void OnTrackingDenied() = 0;
  virtual void OnTrackingAuthorized() = 0;
};

}  // namespace engine
