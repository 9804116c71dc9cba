// With no backend attached a frame's draw list is built only when read, while the UI is still laid
// out every frame; the list read late is the one a backend would have been given.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RenderSystem;

class UnreadDrawList : public UiFixture {
 public:
  // A column with two labelled panels.
  UnreadDrawList() {
    column = Box("column", {0, 0, 400, 1000});
    group = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    first = Panel("first", {0, 0, 400, 100}, column->gameObject());
    Panel("second", {0, 0, 400, 100}, column->gameObject())->gameObject()->AddComponent<engine::Text>()->text = "two";
  }
  engine::RectTransform* column = nullptr;
  engine::VerticalLayoutGroup* group = nullptr;
  engine::Image* first = nullptr;
};

TEST_F(UnreadDrawList, TheUiIsLaidOutEveryFrameThoughNobodyReadsTheList) {
  h.Step();
  EXPECT_TRUE(RenderSystem::Get().listWaiting());
  EXPECT_EQ(first->rectTransform()->screenRect(), (Rect{0, 900, 400, 100}));
  group->padding.top = 50;  // a field the layout reads, with no setter to tell it
  h.Step();
  EXPECT_EQ(first->rectTransform()->screenRect(), (Rect{0, 850, 400, 100}));

  // Read now, the list holds the frame's picture; read again, the same list.
  ASSERT_EQ(Drawn().size(), 3u);
  EXPECT_FALSE(RenderSystem::Get().listWaiting());
  EXPECT_EQ(&Drawn(), &RenderSystem::Get().drawList());
  EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(UnreadDrawList, ABackendIsGivenTheListAReaderLaterSees) {
  engine::HeadlessBackend backend;
  engine::BackendOptions screen;  // the fixture's screen
  screen.width = 1080;
  screen.height = 1920;
  ASSERT_TRUE(backend.Open(screen));
  RenderSystem::Get().SetBackend(&backend);
  h.Step(2);
  EXPECT_FALSE(RenderSystem::Get().listWaiting());
  EXPECT_EQ(backend.framesPresented(), 2);
  EXPECT_EQ(backend.lastCommandCount(), 3u);
  EXPECT_EQ(Drawn().size(), 3u);
  RenderSystem::Get().SetBackend(nullptr);

  // Detached, the frames wait for a reader, who sees what the scene now draws.
  first->gameObject()->SetActive(false);
  h.Step();
  EXPECT_TRUE(RenderSystem::Get().listWaiting());
  EXPECT_EQ(Drawn().size(), 2u);
}

}  // namespace
}  // namespace uitest
