#pragma once
// CrashPlatformInitialise — brings up the crash-reporting platform at the game's start.
//
// At its first frame it starts the platform's dependency check. When the check answers (on the
// main thread, in a later frame): with every dependency available, `app` is the platform's
// default app and the platform's app-open event is logged; with any other status one error line
// names the status and nothing else happens (the game runs on without the platform). An answer
// that arrives after this object was destroyed is dropped. A platform that is already up (a
// second start-up) is not checked again: `app` is taken and no second app-open event is logged.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/services/CrashPlatform.h"

class CrashPlatformInitialise : public engine::Behaviour {
 public:
  // The platform's default app, set after a successful check; read by nothing else.
  engine::CrashPlatformApp* app = nullptr;

  static void Describe(engine::Fields<CrashPlatformInitialise>) {}

 protected:
  void Start() override;

 private:
  void OnDependenciesChecked(engine::DependencyStatus status);
};
