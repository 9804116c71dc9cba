#pragma once
// Game::DayEventsLogView — the scrolling story of the run on the chapter map, and where a choice
// is made.
//
// It joins GameStateManager::GameStateChanged, ChapterManager::DayEventChanged and
// EnemiesManager::CombatWon at creation and leaves them at destruction (it keeps listening while
// hidden). Adding an entry means: a copy of the template under `_logParent`, filled, appended to
// `_spawnedLogs`. Scrolling to the end: the scroll view's vertical position tweened to 0 over
// 0.5 s after 0.1 s.
//
// A new day event (OnDayEventChanged): every win flash hidden; a day marker ("Day {0}" with
// dayNumber + 1); a choice entry that is still open from an earlier day is closed (Skip) and no
// longer listened to; then
// - a choice: RenderChoiceEvent — its entry; an unresolved choice waits for the entry's pick, a
//   resolved one (a resume) shows the reward entry of the saved option ("run_LastEventChoiceID")
//   without applying anything;
// - any other kind: the entry of GetEventTypePrefab, filled by SetEvent, scrolled to; a fight
//   won before (a resume) rebuilds its reward entry from its templates, then the `none` flash;
//   a passive event flashes its winType.
// The pick (OnChoicePicked, heard from the entry that was picked): the reward entry with the
// option's text and effects, ChoiceFinished, the option saved under "run_LastEventChoiceID",
// then the effects applied (DayEventEffectController::ExecuteEffects). State changes heard during a pick (a lethal
// effect ends the level) are handled once the pick is over, so the pick never works on a cleared log. A won fight
// (OnCombatWon): a reward entry "chapter_combat_reward" with the sums of the wave's experience and gold; nothing for an
// empty wave. Win flash (RenderWinEffect): the views of that WinType shown, the others hidden, all hidden 1 s later
// (unscaled); a new flash drops the pending hide of the previous one. Game states (nothing in the arena; a missing
// arena manager reads as off): Gameplay marks the start-up done; GameOver clears the log; MainMenu after start-up
// clears it and adds the opening line again (ChapterRestartCheck: with no saved run and a level loaded, a neutral entry
// with the chapter's translated startText). The log is created with the core scenes, before the first level is loaded,
// so a MainMenu before start-up adds the opening line to a log still empty. Clearing the log also
// scrolls its view back to the top (a running scroll stopped), so the entries that follow start in view.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Chapters/Views/EventRewardLogView.h"
#include "game/Chapters/Views/WinTypeView.h"
#include "game/GameState/GameState.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace Game {

class ChoiceEventLogView;
class DayMarkerLogView;
class Enemy;
struct ChoiceEvent;
struct DayEventConfig;
struct NeutralEvent;
struct PassiveEvent;

class DayEventsLogView : public engine::Behaviour {
 public:
  static inline engine::Event<> ChoiceFinished;

  void ChapterRestartCheck();
  void ClearLogs();
  engine::GameObject* GetEventTypePrefab(const DayEventConfig* config) const;
  void RenderChoiceEvent(ChoiceEvent* choice);
  void OnChoicePicked(ChoiceEvent* config, int choiceID);
  void RenderFinishChoice(const std::string& desc, const DayEffects& effects);
  void RenderWinEffect(WinType winType);
  void RenderWinEffect(const PassiveEvent& passive);
  void OnCombatWon(const std::vector<engine::Ref<Enemy>>& enemies);

  const std::vector<engine::Ref<engine::GameObject>>& spawnedLogs() const { return _spawnedLogs; }

  static void Describe(engine::Fields<DayEventsLogView> f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged(GameState current, GameState previous);
  void HandleState(GameState current);
  void OnDayEventChanged(DayEventConfig* config);
  void CloseOpenChoices();
  void AddDayMarker();
  engine::GameObject* AddEntry(const engine::GameObject& prefab);
  void AddCombatReward(const std::vector<const Enemy*>& enemies);
  void ScrollToEnd();
  void HideWinViews();
  static bool IsArena();

  engine::Ref<engine::Transform> _logParent;
  engine::Ref<engine::GameObject> _neutralLogPrefab;
  engine::Ref<engine::GameObject> _combatLogPrefab;
  engine::Ref<engine::GameObject> _passiveLogPrefab;
  engine::Ref<engine::GameObject> _choiceLogPrefab;
  engine::Ref<EventRewardLogView> _combatRewardLogPrefab;
  engine::Ref<EventRewardLogView> _choiceRewardLogPrefab;
  engine::Ref<DayMarkerLogView> _dayMarkerLogPrefab;
  std::vector<WinTypeView> _winTypeViews;
  std::vector<engine::Ref<engine::GameObject>> _spawnedLogs;
  engine::Ref<engine::ScrollRect> _scrollRect;
  bool _startupFinished = false;

  // A choice entry still waiting for its pick, and the join to that pick.
  struct OpenChoice {
    engine::Ref<ChoiceEventLogView> entry;
    engine::Subscription picked;
  };
  std::vector<OpenChoice> _openChoices;
  std::unique_ptr<NeutralEvent> _openingLine;
  engine::Tween _winHide;
  bool _picking = false;
  std::vector<GameState> _statesDuringPick;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
