// What images, labels and groups hand the renderer: fill amounts, slicing, the radial wedge,
// inherited alpha.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UiFixture.h"
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Rect;

// A PNG header of the given size (all the sprite reads) in a scratch content root.
class ScratchContent {
 public:
  ScratchContent() : previous_(engine::Content::root()) {
    dir_ = std::filesystem::temp_directory_path() / ("ui_image_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::Content::SetRoot(dir_);
  }
  ~ScratchContent() {
    engine::Content::SetRoot(previous_);
    std::filesystem::remove_all(dir_);
  }
  void Png(const char* file, int w, int h) {
    std::ofstream out(dir_ / file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), 16);
    for (int v : {w, h}) {
      const unsigned char be[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                   static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
      out.write(reinterpret_cast<const char*>(be), 4);
    }
  }

 private:
  std::filesystem::path previous_, dir_;
};

class ImageDraw : public UiFixture {
 protected:
  ImageDraw() {
    content.Png("bar.png", 30, 20);
    png = std::make_unique<engine::Sprite>();
    png->file = "bar.png";
    vector = std::make_unique<engine::Sprite>();
    vector->shape.kind = engine::ShapeKind::Heart;
    image = Panel("image", {100, 200, 400, 100});
  }

  std::vector<DrawCommand> Commands() {
    h.Step();
    return Drawn().commands();
  }

  ScratchContent content;
  std::unique_ptr<engine::Sprite> png, vector;
  Image* image = nullptr;
};

struct Fill {
  const char* name;
  FillMethod method;
  int origin;
  Rect rect;  // local units: the image is 400 x 100 with its pivot at the lower-left corner
  Rect uv;    // texture part (u, v from the top-left, width, height)
};

TEST_F(ImageDraw, FillAmountCutsTheRectangleAndTheTexture) {
  h.ExpectLog(engine::LogLevel::Error, "fill amount NaN refused");
  const Fill cases[] = {
      {"from the left", FillMethod::Horizontal, 0, {0, 0, 100, 100}, {0, 0, 0.25f, 1}},
      {"from the right", FillMethod::Horizontal, 1, {300, 0, 100, 100}, {0.75f, 0, 0.25f, 1}},
      {"from the bottom", FillMethod::Vertical, 0, {0, 0, 400, 25}, {0, 0.75f, 1, 0.25f}},
      {"from the top", FillMethod::Vertical, 1, {0, 75, 400, 25}, {0, 0, 1, 0.25f}},
  };
  image->type = ImageType::Filled;
  image->SetFillAmount(0.25f);
  for (const Fill& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->sprite = nullptr;
    auto plain = Commands();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].kind, DrawKind::Shape);
    EXPECT_EQ(plain[0].rect, c.rect);
    EXPECT_EQ(plain[0].transform.Apply({0, 0}), (Vector2{100, 200})) << "local units from the pivot";

    image->sprite = png.get();
    auto textured = Commands();
    ASSERT_EQ(textured.size(), 1u);
    EXPECT_EQ(textured[0].kind, DrawKind::Quad);
    EXPECT_EQ(textured[0].rect, c.rect);
    EXPECT_EQ((Rect{textured[0].u0, textured[0].v0, textured[0].u1 - textured[0].u0, textured[0].v1 - textured[0].v0}),
              c.uv);

    image->sprite = vector.get();  // a shape is drawn whole and clipped to the filled part
    auto shape = Commands();
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0].rect, (Rect{0, 0, 400, 100}));
    ASSERT_TRUE(shape[0].clipped);
    EXPECT_EQ(shape[0].clip, (Rect{100 + c.rect.x, 200 + c.rect.y, c.rect.width, c.rect.height}));
  }
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_TRUE(Commands().empty());
  image->SetFillAmount(std::nanf(""));
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_EQ(h.errors("NaN"), 1);
}

TEST_F(ImageDraw, SlicedBarKeepsItsBordersInTheFilledPart) {
  image->sprite = png.get();  // 30 x 20 pixels
  image->sliceBorder = {10, 10, 5, 5};
  image->type = ImageType::SlicedFilled;
  image->SetFillAmount(0.5f);
  auto cells = Commands();
  ASSERT_EQ(cells.size(), 9u);
  // Corners keep their size; the top-right corner ends at the filled part's edge.
  EXPECT_EQ(cells[0].rect, (Rect{0, 0, 10, 5}));
  EXPECT_EQ(cells[8].rect, (Rect{190, 95, 10, 5}));
  EXPECT_EQ(cells[4].rect, (Rect{10, 5, 180, 90}));  // the stretched centre
  EXPECT_FLOAT_EQ(cells[0].u1, 10.0f / 30);
  EXPECT_FLOAT_EQ(cells[0].v0, 1 - 5.0f / 20);  // the bottom row of the texture
  EXPECT_FLOAT_EQ(cells[0].v1, 1);
  EXPECT_FLOAT_EQ(cells[8].v0, 0);

  image->SetFillAmount(0.01f);  // 4 units wide: the borders shrink to fit
  cells = Commands();
  ASSERT_EQ(cells.size(), 6u) << "no centre column";
  EXPECT_FLOAT_EQ(cells[0].rect.width, 2);
}

TEST_F(ImageDraw, RadialFillDrawsTheWedge) {
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = 2;  // from the top
  image->fillClockwise = true;
  image->SetFillAmount(0.25f);
  auto wedge = Commands();
  ASSERT_EQ(wedge.size(), 1u);
  EXPECT_EQ(wedge[0].shape.kind, engine::ShapeKind::Polygon);
  // Centre, the top edge's middle, the upper-right corner, the right edge's middle (as fractions
  // of the rect from its centre), counter-clockwise.
  EXPECT_EQ(wedge[0].shape.vertices, (std::vector<Vector2>{{0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}}));
  image->sprite = png.get();
  wedge = Commands();
  ASSERT_EQ(wedge.size(), 1u);
  EXPECT_EQ(wedge[0].kind, DrawKind::Quad);
  EXPECT_EQ(wedge[0].points.size(), 4u) << "the quad carries the wedge";
}

TEST(RadialFillPolygon, OutlineTable) {
  const Rect square{-1, -1, 2, 2};
  struct Case {
    float amount;
    int origin;
    bool clockwise, ellipse;
    std::vector<Vector2> expected;
  };
  const Case cases[] = {
      {0, 0, true, false, {}},
      {0.25f, 0, true, false, {{-1, 0}, {-1, -1}, {0, -1}, {0, 0}}},          // bottom, clockwise to the left
      {0.5f, 2, false, false, {{0, 0}, {0, 1}, {-1, 1}, {-1, -1}, {0, -1}}},  // top, anticlockwise
      {0.125f, 1, false, false, {{0, 0}, {1, 0}, {1, 1}}},                    // right, up to the corner exactly
      {1, 3, false, false, {{-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " from " << c.origin);
    auto got = engine::RadialFillPolygon(square, c.amount, c.origin, c.clockwise, c.ellipse);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5f) << i;
      EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5f) << i;
    }
  }
  // A circle's wedge follows the ellipse: every outline point is on it.
  for (Vector2 p : engine::RadialFillPolygon(square, 0.6f, 0, true, true)) {
    if (p == Vector2{0, 0}) continue;
    EXPECT_NEAR(p.magnitude(), 1, 1e-5f);
  }
}

TEST_F(ImageDraw, GroupAlphaMultipliesDownTheTree) {
  auto* outer = Box("outer", {0, 0, 1080, 1920});
  outer->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* inner = Box("inner", {0, 0, 1080, 1920}, outer->gameObject());
  inner->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* label = Box("label", {0, 0, 300, 60}, inner->gameObject())->gameObject()->AddComponent<engine::Text>();
  label->text = "Xin chào";
  label->color = engine::Color(1, 1, 1, 0.8f);
  image->gameObject()->SetActive(false);
  auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, DrawKind::Text);
  EXPECT_EQ(commands[0].text, "Xin chào");
  EXPECT_FLOAT_EQ(commands[0].color.a, 0.2f);
  EXPECT_EQ(commands[0].rect, (Rect{0, 0, 300, 60}));
}

}  // namespace
}  // namespace uitest
