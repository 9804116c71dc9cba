// A camera's view shown in a UI rectangle: placement, order, clipping, and nothing while the
// camera is off.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CameraImage.h"

namespace uitest {
namespace {

using engine::Color;
using engine::DrawSpace;
using engine::Rect;

class CameraImageTest : public UiFixture {
 protected:
  CameraImageTest() {
    // The order of the names is the drawing order: Back is drawn before Front.
    engine::SortingLayers::Current().Set({"Back", "Front"});
    auto* main = h.Create("Main")->AddComponent<engine::Camera>();
    main->isMain = true;
    square.shape.kind = engine::ShapeKind::Box;
    // Far from the main camera: the preview camera at x 100, 2 units up and down.
    preview = h.Create("PreviewCamera")->AddComponent<engine::Camera>();
    preview->transform()->SetPosition({100, 0, -10});
    // Half the height of the view: 4 world units fill the image's 400 pixels, which makes 100
    // pixels per unit.
    preview->orthographicSize = 2;
    preview->backgroundColor = Color(0.2f, 0.1f, 0.3f);
    // Made before the back sprite, so drawing in creation order would fail the layer test. It sits
    // one unit right of and one above the preview camera.
    front = Sprite("Front", {101, 1, 0}, Color::red());
    back = Sprite("Back", {100, 0, 0}, Color::blue());
    image = Box("View", Rect{100, 200, 400, 400})->gameObject()->AddComponent<engine::CameraImage>();
    image->camera = preview;
  }
  // The layer name also serves as the object's name.
  engine::SpriteRenderer* Sprite(const char* layer, engine::Vector3 at, Color color) {
    auto* r = h.Create(layer)->AddComponent<engine::SpriteRenderer>();
    r->sprite = &square;
    r->sortingLayerName = layer;
    r->color = color;
    r->transform()->SetPosition(at);
    return r;
  }
  // The screen commands of the image, in drawing order.
  std::vector<engine::DrawCommand> Shown() {
    std::vector<engine::DrawCommand> out;
    // The main camera's own drawing is in the same list; the screen space commands are the ones
    // the image contributes.
    for (const auto& c : Drawn().commands()) {
      if (c.space == DrawSpace::Screen) out.push_back(c);
    }
    return out;
  }

  // The renderers point at this member, so it has to stay in place while they draw.
  engine::Sprite square;
  engine::Camera* preview = nullptr;
  engine::SpriteRenderer *front = nullptr, *back = nullptr;
  engine::CameraImage* image = nullptr;
};

TEST_F(CameraImageTest, TheCamerasWorldIsFittedIntoTheRectangleOverItsBackgroundInLayerOrder) {
  h.Step();
  const auto shown = Shown();
  // The background and one command for each sprite.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].color, preview->backgroundColor);
  EXPECT_EQ(shown[1].color, Color::blue()) << "the back layer first";
  EXPECT_EQ(shown[2].color, Color::red());
  // 400 pixels for 4 world units: the camera's position at the centre (300, 400).
  const engine::Vector2 centre = Drawn().ScreenTransform(shown[1]).Apply({0, 0});
  EXPECT_NEAR(centre.x, 300, 1e-3f);
  EXPECT_NEAR(centre.y, 400, 1e-3f);
  // One unit right and up at 100 pixels per unit: 300 + 100 = 400 and 400 + 100 = 500.
  const engine::Vector2 offset = Drawn().ScreenTransform(shown[2]).Apply({0, 0});
  EXPECT_NEAR(offset.x, 400, 1e-3f);
  EXPECT_NEAR(offset.y, 500, 1e-3f);
  // Starts at 1 because the clip is checked on the two sprites, not on the background.
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i].clipped);
    EXPECT_EQ(shown[i].clip, (Rect{100, 200, 400, 400}));
  }
}

TEST_F(CameraImageTest, ADisabledCameraShowsNothingAndTheMainCameraKeepsTheScreen) {
  preview->SetEnabled(false);
  h.Step();
  EXPECT_TRUE(Shown().empty());
  // Enabling the camera again is enough; the image keeps its reference in between.
  preview->SetEnabled(true);
  h.Step();
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(engine::Camera::main()->name(), "Main");
}

TEST_F(CameraImageTest, ACameraNamedInsteadOfReferencedIsFoundWhileItIsEnabled) {
  // With the reference cleared, the name is the only way left to reach the camera.
  image->camera = nullptr;
  image->cameraName = "PreviewCamera";
  h.Step();
  EXPECT_EQ(Shown().size(), 3u);
  // The name still matches an existing object, but a disabled camera is not shown through it.
  preview->SetEnabled(false);
  h.Step();
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace uitest
