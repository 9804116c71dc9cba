#pragma once
// Game::LevelEnd — the tests and the feedback shared by the ends of a campaign level and of an
// arena wave. `who` names the caller in log lines.
//
// - HeroDefeated(who): the hero (PlayerManager's player) exists and its health is 0 or below.
//   Without a player manager, hero or hero Health it is false (logged as a warning).
// - WaveDefeated(): every enemy of EnemiesManager's wave has health 0 or below; an empty wave,
//   or no enemies manager, counts as defeated.
// - PlayLevelEndFeedback(won, who): the Win or Fail sound and the levelCompleteHaptic or
//   levelFailHaptic preset; a missing sound or haptics manager is logged and skipped.
#include <string_view>

namespace Game {

bool HeroDefeated(std::string_view who);
bool WaveDefeated();
void PlayLevelEndFeedback(bool won, std::string_view who);

}  // namespace Game
