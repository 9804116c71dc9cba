#pragma once
// Game::StartArenaLoad — the one way into an arena fight, used by the arena tab's start button and
// the victory panel's next button. The routine runs on the level manager (it outlives the panel
// that started it, which the routine itself hides):
//   1. waits until LevelManager::LoadCustomModeLevel(the arena's level) has run to its end;
//   2. the arena flag on (ArenaModeChanged(true));
//   3. the GamePanel shown exclusively;
//   4. state Gameplay (the flag keeps the mode from going back to Story);
//   5. mode Combat: the enemies manager spawns the arena's current wave.
// Without an arena or a level manager nothing starts (logged).
namespace Game {

void StartArenaLoad();

}  // namespace Game
