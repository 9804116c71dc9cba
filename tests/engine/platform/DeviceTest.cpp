// Device: the pretend platform from the command line, and the screen density.
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Device;
using engine::Platform;
using engine::testing::Harness;

// Checks the platform and density that Device holds: what they are at the start, which inputs
// change them, and that a refused input logs one error and leaves the last good value. Both are
// state of the one object from Device::Get(), so the calls within a case build on each other.
TEST(Device, DesktopWithUnknownDensityByDefault) {
  Harness h;
  EXPECT_EQ(Device::Get().platform(), Platform::Desktop);
  EXPECT_EQ(Device::Get().screenDpi(), 0.0f);
}

TEST(Device, PlatformOptionNames) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "--platform: unknown platform");
  Device& device = Device::Get();
  struct Case {
    const char* name;
    bool known;
    Platform after;
  };
  // Applied in order: an unknown name keeps what the previous row set.
  for (Case c : {Case{"ios", true, Platform::IOS}, Case{"android", true, Platform::Android},
                 Case{"iOS", false, Platform::Android}, Case{"", false, Platform::Android},
                 Case{"desktop", true, Platform::Desktop}}) {
    // Errors are counted per row: after android, "iOS" differs from a known name only in case,
    // returns false, logs one error and leaves Android.
    h.ClearLog();
    EXPECT_EQ(device.SetPlatformByName(c.name), c.known) << c.name;
    EXPECT_EQ(device.platform(), c.after) << c.name;
    EXPECT_EQ(h.errors("unknown platform"), c.known ? 0 : 1) << c.name;
  }
  // Each name ToString gives must parse back to its own platform.
  for (Platform p : {Platform::Desktop, Platform::Android, Platform::IOS}) {
    EXPECT_EQ(engine::ParsePlatform(engine::ToString(p)), p);
  }
}

TEST(Device, ScreenDensityRefusesNonsense) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "is not a density");
  Device& device = Device::Get();
  device.SetScreenDpi(326);
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    device.SetScreenDpi(bad);
    EXPECT_EQ(device.screenDpi(), 326.0f);
  }
  EXPECT_EQ(h.errors("SetScreenDpi"), 3);
  // Zero passes where -1 does not, and replaces the 326 that the refused values left.
  device.SetScreenDpi(0);  // back to unknown
  EXPECT_EQ(device.screenDpi(), 0.0f);
}

}  // namespace
