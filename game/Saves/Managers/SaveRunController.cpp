/*
 * Mirrors the running campaign into preference keys as events arrive, so that a later start can
 * resume the same day with the same event. Each handler writes only what its own event changed;
 * nothing is gathered up and saved at the end. Day and event writes are driven by the chapter
 * manager, while health is written on entering Story mode and after a day's effects resolve.
 * GameOver and the public clear call share one routine that wipes the run, including the bonuses,
 * experience and perks held by other managers.
 */
#include "game/Saves/Managers/SaveRunController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Config/RandomDayConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Managers/DayEventEffectController.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::SaveRunController);

namespace Game {
namespace {
// The chapter of the loaded level, or null.
const ChapterConfig* LoadedChapter() {
  const LevelConfig* level = LevelManager::instance ? LevelManager::instance->GetCurrentLevelConfig() : nullptr;
  return level && level->chapter ? level->chapter.get() : nullptr;
}

// Compares pointers, so an equal copy of an event does not match; it must be the very object held
// in the list. An empty list gives -1.
int IndexIn(const std::vector<DayEventConfig*>& events, const DayEventConfig* event) {
  auto at = std::find(events.begin(), events.end(), event);
  return at == events.end() ? -1 : static_cast<int>(at - events.begin());
}
}  // namespace

void SaveRunController::OnAwake() {
  ListenWhileEnabled(ChapterManager::DayChanged, &SaveRunController::OnDayChanged);
  ListenWhileEnabled(ChapterManager::DayEventChanged, &SaveRunController::OnDayEventChanged);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &SaveRunController::OnGameStateChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &SaveRunController::OnGameModeChanged);
  ListenWhileEnabled(DayEventEffectController::DayEffectsResolved, &SaveRunController::OnDayResolved);
  SetStatus(Status::Ready);
}

void SaveRunController::OnDayChanged(int dayID) { DataManager::SetInt(SaveKeys::runDay, dayID); }

void SaveRunController::OnDayEventChanged(DayEventConfig* eventConfig) {
  // The day is checked against the chapter before anything is written. A day outside it throws, so
  // no per-day key is created under an index the chapter cannot resolve.
  const ChapterConfig* chapter = LoadedChapter();
  const int day = ChapterManager::instance->dayNumber();
  if (!chapter || day < 0 || day >= static_cast<int>(chapter->days.size())) {
    throw engine::MissingReference("SaveRunController: day " + std::to_string(day) +
                                   " is not a day of the loaded chapter; its event is not saved");
  }
  const ChapterDayConfig& dayConfig = chapter->days[day];
  int listIndex = -1;
  // A fixed day already has its answer here. A random day starts at -1 and keeps it if no
  // candidate list holds the event.
  int eventIndex = dayConfig.random ? -1 : dayConfig.predefinedID;
  if (dayConfig.randomDay) {
    const std::vector<PossibleDayEvents>& lists = dayConfig.randomDay->possibleEventsLists;
    // Stops at the first list that holds the event, so an event in several lists is saved under
    // the lowest list index. With the event third in the second list of a random day, listIndex
    // becomes 1 and eventIndex 2. Entries without an event asset are skipped but still count in
    // the numbering.
    for (size_t i = 0; i < lists.size() && listIndex < 0; ++i) {
      if (!lists[i].dayEvents) continue;
      const int at = IndexIn(lists[i].dayEvents->GetDayEvents(), eventConfig);
      if (at >= 0) listIndex = static_cast<int>(i);
      if (at >= 0 && dayConfig.random) eventIndex = at;
    }
  }
  // The list index and event index only make sense as a pair, hence one transaction for all three
  // keys.
  DataManager::Transaction([&] {
    DataManager::SetInt(SaveKeys::runLastEvent, eventIndex);
    DataManager::SetInt(SaveKeys::RunEventListIDKey(day), listIndex);
    DataManager::SetInt(SaveKeys::RunEventIDKey(day), eventIndex);
  });
}

void SaveRunController::OnGameStateChanged(GameState current, GameState) {
  if (current == GameState::GameOver) ClearRunSave();
}

void SaveRunController::OnGameModeChanged(GameMode currentGameMode) {
  if (currentGameMode == GameMode::Story) SaveHealth();
}

void SaveRunController::OnDayResolved() { SaveHealth(); }

void SaveRunController::SaveHealth() {
  // Outside Gameplay the stored health is left as it was, so a mode change elsewhere cannot
  // overwrite it.
  if (!GameStateManager::instance || GameStateManager::instance->currentGameState() != GameState::Gameplay) return;
  engine::Ref<Player> player = PlayerManager::instance ? PlayerManager::instance->GetPlayer() : engine::Ref<Player>();
  if (!player) return;
  if (Health* health = player->gameObject()->GetComponent<Health>()) {
    DataManager::SetInt(SaveKeys::runHealth, health->currentHealth());
  }
}

void SaveRunController::ClearRunSave() {
  const ChapterConfig* chapter = LoadedChapter();
  const int chapterDays = chapter ? static_cast<int>(chapter->days.size()) : kDaysWithoutChapter;
  DataManager::Transaction([&] {
    // Must be read before runDay is deleted below: afterwards the read would fall back to -1 and
    // the chapter length alone would set the range. With a chapter of 30 days and a stored day of
    // 44, days is 45 and indices 0 to 44 are cleared. With no stored day the second operand is 0.
    const int days = std::max(chapterDays, DataManager::GetInt(SaveKeys::runDay, -1) + 1);
    DataManager::DeleteKey(SaveKeys::runDay);
    for (int i = 0; i < days; ++i) {
      DataManager::DeleteKey(SaveKeys::RunEventIDKey(i));
      DataManager::DeleteKey(SaveKeys::RunEventListIDKey(i));
    }
    DataManager::DeleteKey(SaveKeys::runLastEvent);
    DataManager::DeleteKey(SaveKeys::runLastEventResolved);
    DataManager::DeleteKey(SaveKeys::runHealth);
    // The other managers reset inside the same transaction, so their key changes belong to the
    // same unit as the deletions above.
    if (PlayerStatsManager::instance) PlayerStatsManager::instance->ClearRun();
    if (ExperienceManager::instance) ExperienceManager::instance->ClearRun();
    if (PerkManager::instance) PerkManager::instance->ClearRun();
  });
}

}  // namespace Game
