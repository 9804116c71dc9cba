#pragma once
// Shared pieces of the experience tests: the managers as objects in the scene-file format and a
// reader of the level-up sounds played.
#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

namespace ExperienceTest {

// Sound (clip "Upgrade" for HeroUpgrade, "Coin" for CollectCoin) and haptics, both on. The sound
// manager plays from its first frame on.
constexpr const char* kFeedback = R"({"name": "Feedback", "components": [{"type": "AudioSource"},
  {"type": "SoundManager", "fields": {"_soundConfig": "ExperienceSounds", "_settingsConfig": "TestSettings"}},
  {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})";

inline std::string Manager(const std::string& config) {
  return R"({"name": "Experience", "components": [{"type": "ExperienceManager", "fields": {"config": ")" + config +
         R"("}}]})";
}

inline size_t UpgradeSounds() {
  const auto& played = engine::Audio::Get().recorder()->played();
  return static_cast<size_t>(
      std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "Upgrade"; }));
}

}  // namespace ExperienceTest
