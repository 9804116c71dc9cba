// The render types as content names them: registration, field descriptions and asset references.
#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The content root is shared by the whole test program, so the old value is saved while the
// fixture is built, before SetUp redirects it, and TearDown puts it back for the tests that run
// next.
struct RenderContent : ::testing::Test {
  std::filesystem::path previous = Content::root();
  void SetUp() override { Content::SetRoot(GQ_TEST_DATA_DIR "/render"); }
  void TearDown() override { Content::SetRoot(previous); }
};

}  // namespace

TEST_F(RenderContent, AssetsAndTemplatesLoadWithTheirFields) {
  Harness h;
  for (const char* type : {"Camera", "VirtualCamera", "SpriteRenderer", "LineRenderer", "ParticleSystem", "WorldText",
                           "Animator", "Sprite", "AnimationClip", "AnimatorController", "SortingLayerOrder"}) {
    // EXPECT with the type name streamed in, so one run names all the types that are not
    // registered.
    EXPECT_NE(TypeRegistry::Find(type), nullptr) << type;
  }

  Sprite* block = Assets::Get<Sprite>("Block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->pixelSize(), (Vector2Int{64, 32}));
  EXPECT_EQ(block->worldSize(), (Vector2{2, 1}));
  Sprite* star = Assets::Get<Sprite>("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->isVector());
  EXPECT_EQ(star->shape.kind, ShapeKind::Star);
  EXPECT_EQ(star->shape.points, 6);

  SortingLayers& layers = SortingLayers::Current();
  EXPECT_EQ(layers.names(),
            (std::vector<std::string>{"Default", "CombatBackLane", "CombatMiddleLane", "CombatFrontLane"}));

  GameObject* spark = Instantiate(*Templates::Get("Spark"));
  auto* sr = spark->GetComponent<SpriteRenderer>();
  auto* ps = spark->GetComponent<ParticleSystem>();
  auto* anim = spark->GetComponent<Animator>();
  ASSERT_TRUE(sr && ps && anim);
  // Compares pointers: the reference inside the template must resolve to the same Sprite object
  // that Assets::Get returned, not to an equal copy.
  EXPECT_EQ(sr->sprite.get(), star);
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_EQ(ps->particleShape, ShapeKind::Heart);
  // Written as the division 128 / 255 (about 0.502) because the comparison is exact; a rounded
  // literal would not match.
  EXPECT_EQ(ps->startColor.a, 128.0f / 255.0f);
  h.Step();
  EXPECT_EQ(ps->particleCount(), 9);
  const DrawList& list = RenderSystem::Get().drawList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.commands().back().layer, layers.IndexOf("CombatFrontLane"));  // the sprite, on top

  anim->SetTrigger("open");
  h.Step();
  EXPECT_EQ(anim->currentStateName(), "Blinking");
  h.StepSeconds(0.125f);  // state speed 2: a quarter of the clip, half way to transparent
  // 0.125 s at speed 2 is 0.25 s of clip time. If alpha falls evenly, one 60 fps frame moves it by
  // about 0.07, so the tolerance of 0.08 forgives one frame of offset.
  EXPECT_NEAR(sr->color.a, 0.5f, 0.08f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}
