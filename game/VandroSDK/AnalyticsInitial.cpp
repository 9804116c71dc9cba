/*
 * Starts analytics through one shared step, Initialize, reached straight from Start or through the
 * authorization callbacks.
 */
#include "game/VandroSDK/AnalyticsInitial.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"

ENGINE_REGISTER(AnalyticsInitial);

void AnalyticsInitial::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AnalyticsInitial::Start() {
  if (engine::Device::Get().platform() == engine::Platform::IOS) {
    // Nothing is started on this path yet; whichever callback answers on this object calls
    // Initialize.
    engine::Analytics::Get().RequestTrackingAuthorization(this);
  } else {
    Initialize();
  }
}

void AnalyticsInitial::Initialize() {
  engine::Analytics& analytics = engine::Analytics::Get();
  if (!analytics.isInitialized()) analytics.Initialize();
}
