/*
 * Decides at the end-of-level check of the turn queue whether an arena fight is lost, won or goes
 * on. The handler ends in exactly one of Fail(), Win() or the queue's next step. Win() takes its
 * reward from the arena manager, shows it, and then saves the coins together with the new wave
 * index. Both endings set the game state first, then open their panel, and play their feedback
 * last.
 */
#include "game/ArenaMode/Managers/FinishArenaController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/ArenaMode/Views/FailArenaPanel.h"
#include "game/ArenaMode/Views/WinArenaPanel.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/LevelEnd.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::FinishArenaController);

namespace Game {

void FinishArenaController::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &FinishArenaController::OnTurnStepChanged);
  SetStatus(Status::Ready);
}

void FinishArenaController::OnTurnStepChanged(TurnStep step) {
  // Outside arena mode the step is left alone, so this controller neither ends a campaign fight
  // nor advances its queue.
  if (step != TurnStep::FinishLevelCheck || !ArenaModeManager::instance->IsArenaMode()) return;
  if (LoseConditionsMet()) {
    Fail();
  } else if (WinConditionsMet()) {
    Win();
  } else {
    TurnQueue::instance->NextStep();
  }
}

bool FinishArenaController::LoseConditionsMet() const {
  return HeroDefeated(fmt::format("FinishArenaController on '{}'", name()));
}

// Looks at the wave alone, so it can hold at the same time as LoseConditionsMet(); the handler's
// order settles that case.
bool FinishArenaController::WinConditionsMet() const { return WaveDefeated(); }

void FinishArenaController::Win() {
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Success);
  ArenaModeManager& arena = *ArenaModeManager::instance;
  // Read before the index moves: after SetWaveID the manager would answer with the next wave's
  // reward.
  const int reward = arena.GetWaveReward();
  // The panel is optional. Without a menu manager or a victory panel the reward is still paid and
  // the index still moves on.
  if (WinArenaPanel* panel = MenuManager::instance ? MenuManager::GetPanel<WinArenaPanel>() : nullptr) {
    panel->SetEnabled(true, true);
    panel->RewardPlayer(reward);
  }
  // SetWaveID raises ArenaWaveChanged inside the transaction, so its listeners run before the save
  // is complete. A reward of 0 skips the currency call, but the wave still advances.
  const bool saved = DataManager::Transaction([&arena, reward] {
    if (reward > 0) CurrencyManager::instance->AddDefaultCurrency(reward);
    arena.SetWaveID(arena.WaveID() + 1);
  });
  // A failed save is only logged; the panel is already open with the reward by then, and the
  // feedback below still plays.
  if (!saved) {
    engine::Log::Error("FinishArenaController on '{}': the reward and the next wave index could not be saved", name());
  }
  PlayLevelEndFeedback(true, fmt::format("FinishArenaController on '{}'", name()));
}

void FinishArenaController::Fail() {
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Failure);
  if (FailArenaPanel* panel = MenuManager::instance ? MenuManager::GetPanel<FailArenaPanel>() : nullptr) {
    panel->SetEnabled(true, true);
    panel->RewardPlayer(0);
  }
  PlayLevelEndFeedback(false, fmt::format("FinishArenaController on '{}'", name()));
}

}  // namespace Game
