/*
 * Checks how the hero roster picks, saves and announces the current hero. On creation the manager
 * reads the saved index, falls back to the first hero if it is out of range, writes the index back
 * and raises PlayableCharacterChanged; later selections take the same save and announce path. The
 * fixture listens from its constructor, before a roster is built, so the announcement made during
 * creation is recorded too. Heroes are compared by address throughout, since two records of
 * TestHeroes share a name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "game/PlayableCharacters/Config/PlayableCharactersConfig.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::DataManager;
using Game::PlayableCharacter;
using Game::PlayableCharactersManager;
using Game::SaveKeys;

constexpr const char* kRoster = R"({"name": "Roster", "components": [
  {"type": "PlayableCharactersManager", "fields": {"config": "TestHeroes"}}]})";

class PlayableCharactersManagerTest : public GameTest::Fixture {
 protected:
  // The listener keeps the address of the announced record, not a copy, so comparing the list also
  // proves that the roster's own record was passed.
  PlayableCharactersManagerTest()
      : joined(PlayableCharactersManager::PlayableCharacterChanged,
               [this](const PlayableCharacter& c) { heard.push_back(&c); }) {}
  PlayableCharactersManager& roster() { return *PlayableCharactersManager::instance; }
  const std::vector<PlayableCharacter>& heroes() {
    return engine::Assets::Get<Game::PlayableCharactersConfig>("TestHeroes")->allCharacters;
  }
  // The default of -99 differs from every index tested, including the invalid -1, so a missing key
  // can't pass for a saved one.
  int SavedID() { return DataManager::GetInt(SaveKeys::playableCharacterID, -99); }

  // Declared above the listener that fills it: members are built in order and destroyed in
  // reverse, so the list exists for as long as the callback can run.
  std::vector<const PlayableCharacter*> heard;
  engine::testing::Listen<const PlayableCharacter&> joined;
};

TEST_F(PlayableCharactersManagerTest, CreationSelectsTheSavedHeroWritesTheKeyBackAndAnnouncesIt) {
  h.ExpectLog(engine::LogLevel::Warning,
              "PlayableCharactersManager: saved hero index 3 is outside the roster 'TestHeroes' of 3 heroes; selecting "
              "the first hero");
  h.ExpectLog(engine::LogLevel::Warning,
              "PlayableCharactersManager: saved hero index -1 is outside the roster 'TestHeroes' of 3 heroes; "
              "selecting the first hero");
  // One start of the roster: the index found in the save, the hero that should result and whether
  // a warning is due. The valid indexes are 0 to 2, so 3 and -1 test both edges.
  struct Case {
    int saved;  // -100: no key
    int selected;
    bool warned;
  };
  for (Case c : {Case{-100, 0, false}, Case{1, 1, false}, Case{2, 2, false}, Case{3, 0, true}, Case{-1, 0, true}}) {
    SCOPED_TRACE(c.saved);
    DataManager::DeleteAll();
    if (c.saved != -100) DataManager::SetInt(SaveKeys::playableCharacterID, c.saved);
    heard.clear();
    h.ClearLog();
    engine::GameObject* o = Build(kRoster);
    EXPECT_EQ(roster().CurrentCharacter(), &heroes()[static_cast<size_t>(c.selected)]);
    EXPECT_EQ(roster().CurrentCharacterID(), c.selected);
    // The key is rewritten even after a fallback: a saved 3 becomes 0, so the next start finds a
    // valid index.
    EXPECT_EQ(SavedID(), c.selected);
    // The list has exactly one element, so creation announces the hero once, also when the saved
    // index was replaced.
    EXPECT_EQ(heard, (std::vector<const PlayableCharacter*>{&heroes()[static_cast<size_t>(c.selected)]}));
    EXPECT_EQ(roster().GetStatus(), Game::Status::Ready);
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "outside the roster"), c.warned ? 1 : 0) << h.LogText();
    engine::Object::Destroy(o);
    h.Step();
  }
}

TEST_F(PlayableCharactersManagerTest, EverySelectionSavesAndAnnouncesAlsoOfTheSelectedHero) {
  Build(kRoster);
  heard.clear();
  // Creation has already written 0. Deleting the key makes sure that the 0 read below comes from
  // the repeated selection.
  DataManager::DeleteKey(SaveKeys::playableCharacterID);
  roster().SetCurrentCharacter(0);  // already selected: written and announced again
  EXPECT_EQ(SavedID(), 0);
  roster().SetCurrentCharacter(heroes()[1]);
  EXPECT_EQ(SavedID(), 1);
  EXPECT_EQ(roster().CurrentCharacterID(), 1);
  EXPECT_EQ(heard, (std::vector<const PlayableCharacter*>{&heroes()[0], &heroes()[1]}));
}

TEST_F(PlayableCharactersManagerTest, HeroesWithEqualValuesAreToldApartByIdentity) {
  Build(kRoster);
  ASSERT_EQ(heroes()[0].name, heroes()[2].name);
  // Heroes 0 and 2 share a name, so a lookup by value would stop at 0. Getting 2 shows that the
  // record's address decides.
  roster().SetCurrentCharacter(heroes()[2]);
  EXPECT_EQ(roster().CurrentCharacterID(), 2);
  EXPECT_EQ(SavedID(), 2);
}

TEST_F(PlayableCharactersManagerTest, AForeignRecordOrAnIndexOutsideTheRosterChangesNothing) {
  h.ExpectLog(engine::LogLevel::Error,
              "PlayableCharactersManager.SetCurrentCharacter: hero 'Knight' is not in the roster 'TestHeroes'; the "
              "selection is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "PlayableCharactersManager.SetCurrentCharacter: hero index 3 is outside the roster 'TestHeroes' of 3 "
              "heroes; the selection is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "PlayableCharactersManager.SetCurrentCharacter: hero index -1 is outside the roster 'TestHeroes' of 3 "
              "heroes; the selection is unchanged");
  Build(kRoster);
  // Hero 1 is selected first because a wrong fallback to hero 0 would go unnoticed if 0 were
  // already the selection.
  roster().SetCurrentCharacter(1);
  heard.clear();
  PlayableCharacter stranger = heroes()[0];  // equal values, but not the roster's record
  roster().SetCurrentCharacter(stranger);
  roster().SetCurrentCharacter(3);
  roster().SetCurrentCharacter(-1);
  EXPECT_EQ(roster().CurrentCharacterID(), 1);
  EXPECT_EQ(SavedID(), 1);
  EXPECT_TRUE(heard.empty());
  // One refusal by record and two by index, each logged once. The two messages differ, so they are
  // counted apart.
  EXPECT_EQ(h.errors("not in the roster"), 1);
  EXPECT_EQ(h.errors("outside the roster"), 2);
}

TEST_F(PlayableCharactersManagerTest, AnEmptyRosterSelectsNoHero) {
  h.ExpectLog(engine::LogLevel::Error,
              "PlayableCharactersManager: the roster 'NoHeroes' has no heroes; no hero is selected");
  Build(
      R"({"name": "Roster", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "NoHeroes"}}]})");
  // With no heroes there is nothing to fall back to: the hero is null, its index is -1, nothing is
  // announced and the save stays without a key.
  EXPECT_EQ(roster().CurrentCharacter(), nullptr);
  EXPECT_EQ(roster().CurrentCharacterID(), -1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(h.errors("has no heroes"), 1);
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::playableCharacterID));
}

}  // namespace
