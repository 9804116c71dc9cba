/*
 * Each mode change first cancels and hides the last banner, then decides whether the new mode and
 * current day call for another, so at most one hide timer is pending.
 */
#include "game/Chapters/Views/BossFightAnnouncement.h"

#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterDayConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameMode/Managers/GameModeManager.h"

ENGINE_REGISTER(Game::BossFightAnnouncement);

namespace Game {

void BossFightAnnouncement::Describe(engine::Fields<BossFightAnnouncement> f) {
  f.Add("view", &BossFightAnnouncement::view);
  f.Add("showTime", &BossFightAnnouncement::showTime);
}

void BossFightAnnouncement::Awake() {
  ListenWhileEnabled(GameModeManager::GameModeChanged, &BossFightAnnouncement::OnGameModeChanged);
}

void BossFightAnnouncement::OnEnable() { view->SetActive(false); }

void BossFightAnnouncement::OnGameModeChanged(GameMode current) {
  if (ArenaModeManager::instance && ArenaModeManager::instance->IsArenaMode()) return;
  // The old timer has to go first: left running, it would hide a banner shown by this call before
  // its own showTime is over.
  _hide.Kill();
  view->SetActive(false);
  if (current != GameMode::Combat || !ChapterManager::instance) return;
  const ChapterDayConfig* day = ChapterManager::instance->chapterDay();
  if (!day || day->random || !dynamic_cast<const CombatEventsConfig*>(day->predefinedDay.get())) return;
  view->SetActive(true);
  // The callback holds its own reference to the banner and tests it when the time is up, since the
  // object may be gone by then.
  engine::Ref<engine::GameObject> banner = view;
  _hide = engine::Tween::DelayedCall(
              showTime,
              [banner] {
                if (banner) banner->SetActive(false);
              },
              this)
              .SetUnscaled();
}

}  // namespace Game
