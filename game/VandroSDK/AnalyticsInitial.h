#pragma once
// AnalyticsInitial — starts the analytics service at the game's start.
//
// Its object survives scene unloads. At its first frame: on iOS it asks for the player's
// tracking authorization (with itself as the listener) and starts the service when the answer
// comes, whatever it is; on every other platform it starts the service at once. The service is
// started once only: a start-up that finds it already running does nothing.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/services/TrackingAuthorizationListener.h"

class AnalyticsInitial : public engine::Behaviour, public engine::TrackingAuthorizationListener {
 public:
  void OnTrackingNotDetermined() override { Initialize(); }
  void OnTrackingRestricted() override { Initialize(); }
  void OnTrackingDenied() override { Initialize(); }
  void OnTrackingAuthorized() override { Initialize(); }

  static void Describe(engine::Fields<AnalyticsInitial>) {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void Initialize();
};
