/*
 * Drives a probe manager through creation, duplication, destruction and scene persistence to pin
 * down which copy the static instance refers to. The probe tallies its creation and enable
 * callbacks in static counters, which the fixture zeroes before each test. Make builds a new
 * object carrying one probe, and h.Step() advances the frame so that pending destruction completes
 * before the test looks again.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utils/Singleton.h"
#include "tests/game/GameTest.h"

namespace {

// A manager that counts its own creation work.
class ProbeManager : public Game::Singleton<ProbeManager> {
 public:
  static inline int creations = 0;
  static inline int enables = 0;
  bool wasInstanceDuringCreation = false;

 protected:
  void OnAwake() override {
    ++creations;
    // Captured here because a check after Make returns could not tell whether instance was set
    // before or after this callback.
    wasInstanceDuringCreation = instance.get() == this;
    SetStatus(Game::Status::Ready);
  }
  void OnEnable() override { ++enables; }
};

}  // namespace

ENGINE_REGISTER(ProbeManager);

namespace {

class SingletonTest : public GameTest::Fixture {
 protected:
  SingletonTest() {
    ProbeManager::creations = 0;
    ProbeManager::enables = 0;
  }
  ProbeManager* Make(bool dontDestroyOnLoad = false) {
    return BuildComponent<ProbeManager>(
        dontDestroyOnLoad
            ? R"({"name": "Probe", "components": [{"type": "ProbeManager", "fields": {"_dontDestroyOnLoad": true}}]})"
            : R"({"name": "Probe", "components": [{"type": "ProbeManager"}]})");
  }
};

TEST_F(SingletonTest, TheFirstCopyIsTheInstanceAndADuplicateRemovesItselfWithoutItsCreationWork) {
  EXPECT_FALSE(ProbeManager::instance);
  ProbeManager* first = Make();
  ASSERT_EQ(ProbeManager::instance.get(), first);
  EXPECT_TRUE(first->wasInstanceDuringCreation);
  EXPECT_EQ(first->GetStatus(), Game::Status::Ready);

  // Held through a Ref because the object goes away during the step below; the Ref then tests
  // false, whereas a raw pointer would stay non-null and dangle.
  engine::Ref<ProbeManager> second = Make();
  EXPECT_EQ(ProbeManager::instance.get(), first);
  EXPECT_EQ(ProbeManager::creations, 1);
  EXPECT_EQ(ProbeManager::enables, 1);
  // Ready is set only in OnAwake, which the duplicate never ran.
  EXPECT_EQ(second->GetStatus(), Game::Status::Wait);
  h.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ProbeManager::instance.get(), first);
}

TEST_F(SingletonTest, ADestroyedManagerReadsAsEmptyAndALaterCopyTakesOver) {
  ProbeManager* first = Make();
  engine::Object::Destroy(first->gameObject());
  h.Step();
  EXPECT_FALSE(ProbeManager::instance);
  EXPECT_THROW(ProbeManager::instance->GetStatus(), engine::MissingReference);

  ProbeManager* next = Make();
  EXPECT_EQ(ProbeManager::instance.get(), next);
  EXPECT_TRUE(next->wasInstanceDuringCreation);
  EXPECT_EQ(ProbeManager::creations, 2);
}

TEST_F(SingletonTest, ACopyMadeWhileTheManagerIsBeingDestroyedTakesOver) {
  ProbeManager* first = Make();
  engine::Object::Destroy(first->gameObject());
  ProbeManager* next = Make();  // same frame: the first is still there, its destruction under way
  EXPECT_EQ(ProbeManager::instance.get(), next);
  // Completing the old copy's destruction must not clear the instance that next has already taken.
  h.Step();
  EXPECT_EQ(ProbeManager::instance.get(), next);
  EXPECT_TRUE(next->gameObject()->activeInHierarchy());
}

TEST_F(SingletonTest, DontDestroyOnLoadKeepsOnlyTheAcceptedCopy) {
  ProbeManager* kept = Make(true);
  EXPECT_EQ(kept->gameObject()->scene(), h.runtime().persistentScene());
  // The duplicate asks for persistence too, yet stays in the ordinary scene until the step removes
  // it.
  engine::Ref<ProbeManager> duplicate = Make(true);
  EXPECT_EQ(duplicate->gameObject()->scene(), h.scene());
  h.Step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(ProbeManager::instance.get(), kept);
}

}  // namespace
