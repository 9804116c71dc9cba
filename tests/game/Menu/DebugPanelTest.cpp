// The developer overlay behind its secret triple tap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Menu/Views/DebugPanel.h"

namespace {

using Game::DebugPanel;

// Taps at the given game times, each within half a second of the one before, toggle the overlay
// on the third; a slower tap starts counting again.
TEST(DebugPanelTaps, ThreeQuickTapsToggleTheOverlay) {
  struct Case {
    std::vector<float> taps;
    bool open;
  };
  // In the third case the gap of 0.6 s between 10.3 and 10.9 makes the tap at 10.9 a first tap
  // again, so 11.2 and 11.5 are its second and third and open the overlay. In the fourth, 10.6
  // opens it and the count starts over, so 11.2 is a third tap once more and closes it.
  const Case cases[] = {
      {{10.0f, 10.3f, 10.6f}, true},
      {{10.0f, 10.3f, 10.9f}, false},
      {{10.0f, 10.3f, 10.9f, 11.2f, 11.5f}, true},
      {{10.0f, 10.3f, 10.6f, 10.8f, 11.0f, 11.2f}, false},
  };
  for (const Case& c : cases) {
    // A harness and a panel per case, so no tap count or open overlay carries over.
    engine::testing::Harness h;
    engine::GameObject::Place(
        engine::LoadObjectTree(R"({"name": "Debug", "components": [{"type": "RectTransform"}, {"type": "DebugPanel",
      "fields": {"_hiddenButton": {"object": "hidden"}, "_closeButton": {"object": "close"}, "_debugPanel": {"object": "overlay"}}}],
      "children": [{"name": "Hidden", "id": "hidden", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                   {"name": "Close", "id": "close", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                   {"name": "Overlay", "id": "overlay", "active": false}]})",
                               "debug panel"),
        nullptr, h.scene());
    auto* panel = engine::FindFirstObjectByType<DebugPanel>();
    auto* hidden = panel->transform()->Find("Hidden")->gameObject()->GetComponent<engine::Button>();
    // Frames are stepped until the game clock reaches the tap's time; the 1e-4 margin keeps a
    // rounding error in the clock from costing an extra frame.
    for (float t : c.taps) {
      while (engine::Time::time() < t - 1e-4f) h.Step();
      hidden->onClick.Raise();
    }
    EXPECT_EQ(panel->isDebugPanelActive(), c.open) << ::testing::PrintToString(c.taps);
    EXPECT_EQ(panel->transform()->Find("Overlay")->gameObject()->activeSelf(), c.open);
  }
}

}  // namespace
