#pragma once
// Shared fixture of the game's unit tests: a headless harness over the small content root
// tests/data/game (assets, templates and scenes of the tests), and helpers to build objects from
// JSON text in the object format of scene files.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Listen.h"

namespace GameTest {

inline std::string ContentRoot() { return std::string(GQ_TEST_DATA_DIR) + "/game"; }

class Fixture : public ::testing::Test {
 protected:
  Fixture() { h.UseContent(ContentRoot()); }

  // Builds one object tree from JSON (object format) into the test scene; its active objects
  // run their creation steps before this returns.
  engine::GameObject* Build(std::string_view json, engine::Transform* parent = nullptr) {
    auto tree = engine::LoadObjectTree(json, "test object");
    EXPECT_NE(tree, nullptr) << json;
    if (!tree) return nullptr;
    return engine::GameObject::Place(std::move(tree), parent, parent ? nullptr : h.scene());
  }

  // Builds `json` and returns its root's component T.
  template <typename T>
  T* BuildComponent(std::string_view json, engine::Transform* parent = nullptr) {
    engine::GameObject* o = Build(json, parent);
    T* c = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << json;
    return c;
  }

  // The fight worlds over tests/data/game/levels: sound (LevelSounds) and haptics, and the hero's
  // roster `roster` with its stats and PlayerManager.
  void BuildFeedbackAndHeroStats(const std::string& roster) {
    Build(R"({"name": "Feedback", "components": [{"type": "AudioSource"},
      {"type": "SoundManager", "fields": {"_soundConfig": "LevelSounds", "_settingsConfig": "TestSettings"}},
      {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})");
    Build(R"({"name": "Stats", "components": [{"type": "PlayableCharactersManager", "fields": {"config": ")" + roster +
          R"("}}, {"type": "PlayerStatsManager"}, {"type": "PlayerManager"}]})");
  }

  engine::testing::Harness h;
};

// The same helper under the name the game tests have used.
using engine::testing::Listen;

}  // namespace GameTest
