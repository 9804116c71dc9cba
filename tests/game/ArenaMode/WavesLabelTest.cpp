/*
 * Tests the label that shows arena progress as wave number over scripted waves. Label builds it
 * active or inactive, so the tests cover both hearing a wave spawn and finding one already there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "tests/CaseName.h"
#include "tests/game/ArenaMode/ArenaWorld.h"

namespace {

class WavesLabelTest : public ArenaWorld::Fixture {
 protected:
  engine::Text& Label(bool active) {
    // Kept in the fixture so that a test can destroy or activate the object after getting its
    // Text.
    label = Build(std::string(R"({"name": "Waves", "active": )") + (active ? "true" : "false") +
                  R"(, "components": [{"type": "Text", "fields": {"text": "-"}}, {"type": "WavesLabel"}]})");
    return *label->GetComponent<engine::Text>();
  }
  engine::GameObject* label = nullptr;
};

struct CountCase {
  int wave;
  const char* text;
};

class Counts : public WavesLabelTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Counts, AnArenaFightShowsItsWaveNumberOverTheScriptedWaves) {
  MakeArena("TestArena", GetParam().wave);
  engine::Text& text = Label(true);
  Fight();
  EXPECT_EQ(text.text, GetParam().text);
}

// The number is the index plus one and isn't capped: index 11, a random wave, reads 12/10.
INSTANTIATE_TEST_SUITE_P(Table, Counts,
                         ::testing::Values(CountCase{0, "1/10"}, CountCase{2, "3/10"}, CountCase{11, "12/10"}),
                         [](const auto& test) { return "Wave" + std::to_string(test.param.wave); });

TEST_F(WavesLabelTest, OutsideTheArenaTheTextStaysAndALabelEnabledLateShowsTheWaveAlreadyThere) {
  MakeArena("TestArena", 2);
  engine::Text& text = Label(true);
  EXPECT_EQ(text.text, "-");
  arena().SetIsArenaMode(false);
  Game::EnemiesManager::WaveSpawned.Raise(4, {});
  EXPECT_EQ(text.text, "-");

  engine::Object::Destroy(label);
  // Built inactive, so it misses the spawn during Fight; enabling it must fetch the current wave.
  engine::Text& late = Label(false);
  Fight();
  label->SetActive(true);
  EXPECT_EQ(late.text, "3/10");
}

}  // namespace
