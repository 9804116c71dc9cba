/*
 * Obtains the crash platform's default app, either directly in Start when the platform is ready or
 * later in OnDependenciesChecked. Until one of these succeeds, `app` stays null.
 */
#include "game/VandroSDK/CrashPlatformInitialise.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(CrashPlatformInitialise);

void CrashPlatformInitialise::Start() {
  engine::CrashPlatform& platform = engine::CrashPlatform::Get();
  if (platform.isReady()) {
    app = platform.DefaultApp();
    return;
  }
  // The lambda captures a raw `this`; passing the object as the second argument ties the answer to
  // its lifetime, so a late one is not run on a destroyed component.
  platform.CheckAndFixDependenciesAsync([this](engine::DependencyStatus status) { OnDependenciesChecked(status); },
                                        this);
}

void CrashPlatformInitialise::OnDependenciesChecked(engine::DependencyStatus status) {
  if (status != engine::DependencyStatus::Available) {
    engine::Log::Error("CrashPlatformInitialise: could not resolve all of the crash platform's dependencies: {}",
                       engine::ToString(status));
    return;
  }
  engine::CrashPlatform& platform = engine::CrashPlatform::Get();
  app = platform.DefaultApp();
  platform.LogEvent(engine::CrashPlatform::kAppOpenEvent);
}
