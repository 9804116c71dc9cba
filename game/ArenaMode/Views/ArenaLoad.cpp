/*
 * Starts an arena fight by loading its level and then switching flag, panel, state and mode in a
 * fixed order. StartArenaLoad() checks what it needs and hands a coroutine to the level manager,
 * which carries it across the load.
 */
#include "game/ArenaMode/Views/ArenaLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/ArenaMode/Config/ArenaConfig.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"

namespace Game {
namespace {

// The level is taken by value so that it lives in the coroutine's frame after StartArenaLoad() has
// returned. Moving it on therefore leaves the config's own level untouched, ready for the next
// fight.
engine::Routine LoadArenaCoroutine(LevelConfig level) {
  engine::Routine load = LevelManager::instance->LoadCustomModeLevel(std::move(level));
  co_await load;
  // Set before the state and mode changes, so that their listeners already see arena mode.
  ArenaModeManager::instance->SetIsArenaMode(true);
  if (GamePanel* panel = MenuManager::GetPanel<GamePanel>()) panel->SetEnabled(true, true);
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
}

}  // namespace

void StartArenaLoad() {
  const ArenaConfig* arena = ArenaModeManager::instance ? ArenaModeManager::instance->CurrentArena() : nullptr;
  if (!arena || !LevelManager::instance) {
    engine::Log::Error("StartArenaLoad: the arena needs an arena config and a level manager; nothing starts");
    return;
  }
  LevelManager::instance->StartCoroutine(LoadArenaCoroutine(arena->level), "ArenaLoad.LoadArenaCoroutine");
}

}  // namespace Game
