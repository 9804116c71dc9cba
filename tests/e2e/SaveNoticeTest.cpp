// A save file that cannot be used: the game still boots and plays on a copy of the values, and a
// small notice at the bottom of the screen tells the player that progress is not being kept.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localization.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"

namespace {

engine::GameObject* NoticeText() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
      if (root->name() != "UI") continue;
      engine::Transform* at = root->transform();
      for (const char* name : {"SaveProblemNotice", "Notice", "Text"}) at = at ? at->Find(name) : nullptr;
      if (at) return at->gameObject();
    }
  }
  return nullptr;
}

TEST(SaveNotice, AnUnusableSaveFileShowsTheNoticeAndTheGameStillBoots) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error,
              "PreferenceStore: '/dev/null/gemroad/prefs.db' could not be used: unable to open database file; the file "
              "is left as it is and the game runs on an in-memory copy of its 0 value(s): progress will");
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  // A data folder that is a file: no store can be opened there, whoever runs the test.
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenFile("/dev/null/gemroad/prefs.db"));
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  h.Step(2);

  engine::GameObject* text = NoticeText();
  ASSERT_NE(text, nullptr) << h.LogText();
  EXPECT_TRUE(text->activeInHierarchy());
  EXPECT_EQ(text->GetComponent<engine::Text>()->text, engine::Localization::Get().Translate("saves_not_kept"));
  EXPECT_NE(text->GetComponent<engine::Text>()->text, "saves_not_kept") << "the term is translated";

  const e2e::Image shot = screen.Shoot("save_notice.png");
  ASSERT_TRUE(shot) << h.LogText();
  const engine::Rect box = text->transform()->parent()->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_EQ(e2e::PixelAt(shot.get(), {box.x + 6, box.y + box.height / 2}), (e2e::Rgb{0x7A, 0x23, 0x23}))
      << "the notice's red box";
  EXPECT_EQ(h.errors("the file is left as it is"), 1) << h.LogText();
}

TEST(SaveNotice, AWorkingSaveShowsNoNotice) {
  engine::testing::Harness h;
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  h.Step(2);
  engine::GameObject* text = NoticeText();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->activeInHierarchy());
}

}  // namespace
