#include "game/Levels/Managers/FinishLevelController.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Health/Health.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::FinishLevelController);

namespace Game {

void FinishLevelController::OnAwake() { SetStatus(Status::Ready); }

void FinishLevelController::OnEnable() {
  TurnQueue::TurnStepChanged.Join(this, &FinishLevelController::OnTurnStepChanged);
}

void FinishLevelController::OnDisable() {
  TurnQueue::TurnStepChanged.Leave(this, &FinishLevelController::OnTurnStepChanged);
}

void FinishLevelController::OnTurnStepChanged(TurnStep step) {
  if (step != TurnStep::FinishLevelCheck || ArenaModeManager::instance->IsArenaMode()) return;
  if (LoseConditionsMet()) {
    Fail();
  } else if (WinConditionsMet()) {
    Win();
  } else {
    TurnQueue::instance->NextStep();
  }
}

bool FinishLevelController::LoseConditionsMet() const {
  engine::Ref<Player> player = PlayerManager::instance ? PlayerManager::instance->GetPlayer() : engine::Ref<Player>();
  if (!player) {
    engine::Log::Warning("FinishLevelController on '{}': there is no hero to test for defeat", name());
    return false;
  }
  Health* health = player->gameObject()->GetComponent<Health>();
  if (!health) {
    engine::Log::Warning("FinishLevelController on '{}': the hero '{}' has no Health", name(), player->name());
    return false;
  }
  return health->currentHealth() <= 0;
}

bool FinishLevelController::WinConditionsMet() const {
  if (!ChapterManager::instance) {
    engine::Log::Warning("FinishLevelController on '{}': there is no chapter manager to test for victory", name());
    return false;
  }
  ChapterConfig* chapter = ChapterManager::instance->CurrentChapter();
  if (!chapter) return false;
  if (ChapterManager::instance->dayNumber() < static_cast<int>(chapter->days.size())) return false;
  if (!EnemiesManager::instance) return true;
  for (const engine::Ref<Enemy>& enemy : EnemiesManager::instance->enemies) {
    if (enemy && enemy->health().currentHealth() > 0) return false;
  }
  return true;
}

void FinishLevelController::Win() {
  DataManager::SetInt(SaveKeys::currentLevel, LevelManager::instance->GetAbsoluteLevelID() + 1);
  DataManager::SetInt(SaveKeys::longestDaySurvived, 0);
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Success);
  PlayFeedback(true);
}

void FinishLevelController::Fail() {
  const int day = ChapterManager::instance ? ChapterManager::instance->dayNumber() : 0;
  if (DataManager::GetInt(SaveKeys::longestDaySurvived, 0) < day) DataManager::SetInt(SaveKeys::longestDaySurvived, day);
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Failure);
  PlayFeedback(false);
}

void FinishLevelController::PlayFeedback(bool won) {
  if (SoundManager::instance) {
    SoundManager::instance->PlaySound(won ? SoundEffectsEnum::Win : SoundEffectsEnum::Fail);
  } else {
    engine::Log::Warning("FinishLevelController on '{}': no sound manager for the level's end", name());
  }
  if (HapticsManager::instance && HapticsManager::instance->hapticsConfig) {
    const HapticsConfig& presets = *HapticsManager::instance->hapticsConfig;
    HapticsManager::instance->PlayHaptics(won ? presets.levelCompleteHaptic : presets.levelFailHaptic);
  } else {
    engine::Log::Warning("FinishLevelController on '{}': no haptics manager for the level's end", name());
  }
}

}  // namespace Game
