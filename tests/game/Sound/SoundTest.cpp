/*
 * Checks that sound effects, music and haptics obey the on/off flags of one shared settings asset.
 * Tests build small objects from JSON, act through a manager's static instance, a settings setter
 * or a button click, and read the outcome from the recorder behind the audio system or from the
 * haptics log. settings() fetches the asset by the same name the JSON gives the managers, so a
 * flag changed here reaches them. The flags also live in DataManager and are read when the asset
 * loads, so a test that needs stored values must write them before its first Build or settings()
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/data/AssetDatabase.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Config/SettingsConfig.h"
#include "game/Sound/Managers/MusicManager.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::DataManager;
using Game::SaveKeys;
using Game::SettingsConfig;
using Game::SoundEffectsEnum;
using Names = std::vector<std::string>;

constexpr const char* kSound = R"({"name": "Sound", "components": [{"type": "AudioSource"},
  {"type": "SoundManager", "fields": {"_soundConfig": "TestSounds", "_settingsConfig": "TestSettings"}}]})";
constexpr const char* kMusic = R"({"name": "Music", "components": [{"type": "AudioSource"},
  {"type": "MusicManager", "fields": {"_soundConfig": "TestSounds", "_settingsConfig": "TestSettings"}}]})";
constexpr const char* kHaptics = R"({"name": "Haptics", "components": [
  {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})";

class SoundTest : public GameTest::Fixture {
 protected:
  SettingsConfig& settings() { return *engine::Assets::Get<SettingsConfig>("TestSettings"); }
  const std::vector<engine::PlayedSound>& played() { return engine::Audio::Get().recorder()->played(); }
  // Lists the clips in the order they were started. The log only grows, so a clip stays in it
  // after it stops; Playing() below gives what is sounding now.
  Names PlayedClips() {
    Names out;
    for (auto& p : played()) out.push_back(p.clip);
    return out;
  }
  Names Playing() { return engine::Audio::Get().recorder()->Playing(); }
};

TEST_F(SoundTest, PlaySoundPlaysTheFirstMatchingClipOnlyWhileSoundIsOn) {
  Build(kSound);
  h.Step();  // the manager takes its audio source at its first frame
  auto& sound = *Game::SoundManager::instance;
  sound.PlaySound(SoundEffectsEnum::Win);
  sound.PlaySound(SoundEffectsEnum::Fail);         // both in one frame: they overlap
  sound.PlaySound(SoundEffectsEnum::CollectCoin);  // no entry: nothing
  EXPECT_EQ(PlayedClips(), (Names{"Click", "Link"}));
  EXPECT_EQ(Playing(), (Names{"Click", "Link"}));

  settings().SetSoundEnabled(false);
  sound.PlaySound(SoundEffectsEnum::Win);
  // Still the two starts from before: with the flag off the third request adds nothing to the log.
  EXPECT_EQ(played().size(), 2u);
  // The fallback 7 is neither 0 nor 1, so reading 0 proves that the setter stored the key.
  EXPECT_EQ(DataManager::GetInt(SaveKeys::soundEnabled, 7), 0);
}

TEST_F(SoundTest, ARequestBeforeTheSoundManagersFirstFramePlaysNothing) {
  Build(kSound);
  // No h.Step() comes before this call, so the manager has no audio source yet. The request is
  // dropped without an error and is not kept for later.
  Game::SoundManager::instance->PlaySound(SoundEffectsEnum::Win);
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(h.errors(), 0);
}

TEST_F(SoundTest, MusicStartsAtCreationLoopsAndRestartsWheneverItsFlagIsSetOn) {
  Build(kMusic);
  // Must be an ASSERT, because back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(played().empty());
  EXPECT_EQ(played().back().clip, "Link");
  EXPECT_TRUE(played().back().loop);
  EXPECT_EQ(Playing(), (Names{"Link"}));

  const size_t starts = played().size();
  settings().SetMusicEnabled(true);  // already playing: starts again from the beginning
  EXPECT_EQ(played().size(), starts + 1);
  // One entry, not two: the restart replaces the running playback instead of overlapping it as
  // sound effects do.
  EXPECT_EQ(Playing(), (Names{"Link"}));

  settings().SetMusicEnabled(false);
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(DataManager::GetInt(SaveKeys::musicEnabled, 7), 0);
}

TEST_F(SoundTest, StoredFlagsWinOverTheAssetAndAreWrittenBackAtLoad) {
  DataManager::SetBool(SaveKeys::musicEnabled, false);
  DataManager::SetInt(SaveKeys::hapticEnabled, 2);  // not 1: reads as off
  Build(kMusic);
  EXPECT_TRUE(played().empty());
  EXPECT_FALSE(settings().MusicEnabled());
  // No sound key was stored, so the asset's own value stands, while the two stored keys override
  // theirs.
  EXPECT_TRUE(settings().SoundEnabled());
  EXPECT_FALSE(settings().HapticEnabled());
  EXPECT_EQ(DataManager::GetInt(SaveKeys::soundEnabled, 7), 1);  // the asset's value, written at load
  EXPECT_EQ(DataManager::GetInt(SaveKeys::musicEnabled, 7), 0);
  // The stored 2 comes back as 0: loading writes the flag as it was understood, not the raw
  // number.
  EXPECT_EQ(DataManager::GetInt(SaveKeys::hapticEnabled, 7), 0);
}

TEST_F(SoundTest, WithoutStoredKeysTheAssetsValuesAreUsedAndStored) {
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::soundEnabled));
  // This first settings() call loads the asset, and loading is what creates the keys checked
  // below.
  EXPECT_TRUE(settings().HapticEnabled());
  for (const std::string& key : {SaveKeys::soundEnabled, SaveKeys::musicEnabled, SaveKeys::hapticEnabled}) {
    EXPECT_EQ(DataManager::GetInt(key, 7), 1) << key;
  }
}

TEST_F(SoundTest, AMusicManagerWithoutAnAudioSourceLogsOnceAndPlaysNothing) {
  // Announced before Build, since the error may come as early as the object's creation. Creation,
  // the flag and SwitchMusic are three occasions to play, yet the count below stays 1.
  h.ExpectLog(engine::LogLevel::Error, "MusicManager on 'Mute': the object has no AudioSource, so no music can play");
  Build(R"({"name": "Mute", "components": [
    {"type": "MusicManager", "fields": {"_soundConfig": "TestSounds", "_settingsConfig": "TestSettings"}}]})");
  settings().SetMusicEnabled(true);
  Game::MusicManager::instance->SwitchMusic(true);
  EXPECT_EQ(h.errors("no AudioSource"), 1);
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundTest, ButtonsPlayTheClickSoundAndTheClickHapticWhileTheirFlagsAreOn) {
  Build(kSound);
  Build(kHaptics);
  auto* button = BuildComponent<engine::Button>(
      R"({"name": "Play", "components": [{"type": "Button"}, {"type": "ButtonClickSound"}, {"type": "ButtonHaptics"}]})");
  // Gives the sound manager the frame in which it takes its audio source; without it the clicks
  // would be silent.
  h.Step();
  button->onClick.Raise();
  button->onClick.Raise();
  EXPECT_EQ(PlayedClips(), (Names{"Click", "Click"}));
  EXPECT_EQ(engine::Haptics::Get().played(),
            (std::vector<engine::HapticPreset>{engine::HapticPreset::Rigid, engine::HapticPreset::Rigid}));

  settings().SetHapticEnabled(false);
  // Neither this direct request nor the click after it may add a haptic, so that count stays 2.
  // The sound flag is still on, so the same click raises the sounds from 2 to 3.
  Game::HapticsManager::instance->PlayHaptics(engine::HapticPreset::Success);
  button->onClick.Raise();
  EXPECT_EQ(engine::Haptics::Get().played().size(), 2u);
  EXPECT_EQ(played().size(), 3u);
}

}  // namespace
