#pragma once
// Shared pieces of the hero, fighter and perk tests: the managers they stand on, as objects in the
// scene-file format, and readers of the sounds and haptics played.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/haptics/Haptics.h"

namespace HeroTest {

// Sound (clips "Hit" for CharacterDamaged, "Death" for CharacterKilled, "GemHit" for
// GemHitPlayer) and haptics, both on. The sound manager plays from its first frame on.
constexpr const char* kFeedback = R"({"name": "Feedback", "components": [{"type": "AudioSource"},
  {"type": "SoundManager", "fields": {"_soundConfig": "FighterSounds", "_settingsConfig": "TestSettings"}},
  {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})";

// The roster TestHeroes (0: Knight 100/10/2, 1: Archer 80/12/1, 2: a second Knight with the same
// values) and the stats over it, created in this order.
constexpr const char* kStats = R"({"name": "Stats", "components": [
  {"type": "PlayableCharactersManager", "fields": {"config": "TestHeroes"}}, {"type": "PlayerStatsManager"}]})";

// A hero: Health, Defence, Player.
constexpr const char* kHero = R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"},
  {"type": "Player"}]})";

inline std::vector<std::string> Sounds() {
  std::vector<std::string> out;
  for (auto& p : engine::Audio::Get().recorder()->played()) out.push_back(p.clip);
  return out;
}

inline size_t Haptics() { return engine::Haptics::Get().played().size(); }

}  // namespace HeroTest
