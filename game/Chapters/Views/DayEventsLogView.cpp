/*
 * Builds the run's scrolling log from day events, won fights and picked choices, and clears it as
 * the game state changes. A new day adds a marker and an entry made from the prefab for its kind;
 * rewards follow as entries of their own. A picked choice is also carried out here: its option is
 * saved and its effects are passed to DayEventEffectController. Those effects can change the game
 * state, so state changes heard during a pick are queued and handled once it is over. Rows go
 * through AddEntry, whose list ClearLogs uses to remove them.
 */
#include "game/Chapters/Views/DayEventsLogView.h"

#include <algorithm>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/FormatPattern.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Managers/DayEventEffectController.h"
#include "game/Chapters/Views/ChoiceEventLogView.h"
#include "game/Chapters/Views/DayMarkerLogView.h"
#include "game/Chapters/Views/IEventLogView.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::DayEventsLogView);

namespace Game {

void DayEventsLogView::Describe(engine::Fields<DayEventsLogView> f) {
  f.Add("_logParent", &DayEventsLogView::_logParent);
  f.Add("_neutralLogPrefab", &DayEventsLogView::_neutralLogPrefab);
  f.Add("_combatLogPrefab", &DayEventsLogView::_combatLogPrefab);
  f.Add("_passiveLogPrefab", &DayEventsLogView::_passiveLogPrefab);
  f.Add("_choiceLogPrefab", &DayEventsLogView::_choiceLogPrefab);
  f.Add("_combatRewardLogPrefab", &DayEventsLogView::_combatRewardLogPrefab);
  f.Add("_choiceRewardLogPrefab", &DayEventsLogView::_choiceRewardLogPrefab);
  f.Add("_dayMarkerLogPrefab", &DayEventsLogView::_dayMarkerLogPrefab);
  f.Add("_winTypeViews", &DayEventsLogView::_winTypeViews);
}

bool DayEventsLogView::IsArena() { return ArenaModeManager::instance && ArenaModeManager::instance->IsArenaMode(); }

// The subscriptions are kept in a member and are not tied to the view being enabled, unlike those
// made with ListenWhileEnabled, so the log goes on recording while it is hidden.
void DayEventsLogView::Awake() {
  _spawnedLogs.reserve(10);
  _scrollRect = GetComponentInChildren<engine::ScrollRect>(true);
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &DayEventsLogView::OnGameStateChanged));
  _subscriptions.push_back(ChapterManager::DayEventChanged.Subscribe(this, &DayEventsLogView::OnDayEventChanged));
  _subscriptions.push_back(EnemiesManager::CombatWon.Subscribe(this, &DayEventsLogView::OnCombatWon));
  HideWinViews();
  if (!IsArena()) ChapterRestartCheck();
}

// The delayed callback uses this view, so it must not outlive it.
void DayEventsLogView::OnDestroy() { _winHide.Kill(); }

engine::GameObject* DayEventsLogView::AddEntry(const engine::GameObject& prefab) {
  engine::GameObject* entry = engine::Instantiate(prefab, _logParent.get());
  _spawnedLogs.emplace_back(entry);
  return entry;
}

void DayEventsLogView::ScrollToEnd() {
  if (!_scrollRect) return;
  // Position 0 is the end of the log; ClearLogs sets 1, its top.
  engine::UiTweens::VerticalScroll(_scrollRect.get(), 0, 0.5f).SetDelay(0.1f);
}

void DayEventsLogView::HideWinViews() {
  for (WinTypeView& flash : _winTypeViews) {
    if (flash.view) flash.view->SetActive(false);
  }
}

void DayEventsLogView::AddDayMarker() {
  engine::GameObject* entry = AddEntry(*_dayMarkerLogPrefab->gameObject());
  auto* marker = entry->GetComponent<DayMarkerLogView>();
  // Without a chapter manager the day is -1, and the marker reads 0.
  const int day = ChapterManager::instance ? ChapterManager::instance->dayNumber() : -1;
  marker->textLabel->text = engine::FormatPattern(marker->textFormat.ToString(), day + 1);
}

// Null and kinds not tested here fall through to the neutral prefab.
engine::GameObject* DayEventsLogView::GetEventTypePrefab(const DayEventConfig* config) const {
  if (dynamic_cast<const CombatEvent*>(config)) return _combatLogPrefab.get();
  if (dynamic_cast<const ChoiceEvent*>(config)) return _choiceLogPrefab.get();
  if (dynamic_cast<const PassiveEvent*>(config)) return _passiveLogPrefab.get();
  return _neutralLogPrefab.get();
}

// Closes choices the player left unpicked, so their buttons cannot apply an old day's effects
// later. Such an entry gets no reward row. An entry may already be destroyed, hence the test.
void DayEventsLogView::CloseOpenChoices() {
  for (OpenChoice& open : _openChoices) {
    open.picked.Reset();
    if (open.entry && !open.entry->decided()) open.entry->Skip();
  }
  _openChoices.clear();
}

void DayEventsLogView::OnDayEventChanged(DayEventConfig* config) {
  HideWinViews();
  CloseOpenChoices();
  AddDayMarker();
  if (auto* choice = dynamic_cast<ChoiceEvent*>(config)) {
    // A choice has its own path because its entry must be subscribed to, or its saved result
    // shown. It starts no win flash.
    RenderChoiceEvent(choice);
    return;
  }
  engine::GameObject* entry = AddEntry(*GetEventTypePrefab(config));
  entry->GetComponent<IEventLogView>()->SetEvent(config);
  ScrollToEnd();
  if (auto* fight = dynamic_cast<CombatEvent*>(config)) {
    // A fight restored as already won gets its reward row back here, worked out from the enemy
    // prefabs. The row is display only and grants nothing.
    if (fight->wasResolvedBefore) {
      std::vector<const Enemy*> wave;
      for (const engine::Ref<engine::GameObject>& prefab : fight->enemyPrefabs) {
        if (const Enemy* enemy = prefab ? prefab->GetComponent<Enemy>() : nullptr) wave.push_back(enemy);
      }
      AddCombatReward(wave);
    }
    RenderWinEffect(WinType::none);
  } else if (auto* passive = dynamic_cast<PassiveEvent*>(config)) {
    RenderWinEffect(*passive);
  }
}

void DayEventsLogView::RenderChoiceEvent(ChoiceEvent* choice) {
  engine::GameObject* entry = AddEntry(*_choiceLogPrefab);
  auto* view = entry->GetComponent<ChoiceEventLogView>();
  view->SetEvent(choice);
  ScrollToEnd();
  if (!choice->wasResolvedBefore) {
    _openChoices.push_back({view, view->ChoicePicked.Subscribe(this, &DayEventsLogView::OnChoicePicked)});
    return;
  }
  // On a resume the saved option decides which result is shown: 0 or no saved value means A,
  // anything else B. The effects are only displayed here, not executed again.
  const int option = DataManager::GetInt(SaveKeys::runLastEventChoiceID, 0);
  if (option != 0) {
    RenderFinishChoice(choice->choiceTextB, {{choice->effectB1, choice->valueB1}, {choice->effectB2, choice->valueB2}});
  } else {
    RenderFinishChoice(choice->choiceTextA, {{choice->effectA1, choice->valueA1}, {choice->effectA2, choice->valueA2}});
  }
}

void DayEventsLogView::OnChoicePicked(ChoiceEvent* config, int choiceID) {
  // Leave the entry that was picked: the open entry of this choice that has been decided.
  std::erase_if(_openChoices, [config](const OpenChoice& open) {
    return open.entry && open.entry->decided() && open.entry->choiceEventConfig() == config;
  });
  const DayEffects effects = choiceID != 0
                                 ? DayEffects{{config->effectB1, config->valueB1}, {config->effectB2, config->valueB2}}
                                 : DayEffects{{config->effectA1, config->valueA1}, {config->effectA2, config->valueA2}};
  {
    // While the pick runs, state changes wait (see OnGameStateChanged); a pick that fails on a
    // missing manager drops them with it.
    struct PickScope {
      DayEventsLogView& log;
      explicit PickScope(DayEventsLogView& l) : log(l) { log._picking = true; }
      ~PickScope() {
        log._picking = false;
        // This destructor runs on normal exit and while an exception unwinds; the count is above 0
        // in the second case, and the queued states are then dropped.
        if (std::uncaught_exceptions() > 0) log._statesDuringPick.clear();
      }
    } scope(*this);
    RenderFinishChoice(choiceID != 0 ? config->choiceTextB : config->choiceTextA, effects);
    // The option is saved before its effects, so a run saved with the effects applied always
    // names the option that applied them.
    DataManager::SetInt(SaveKeys::runLastEventChoiceID, choiceID);
    DayEventEffectController::instance->ExecuteEffects(effects);
  }
  std::vector<GameState> heard;
  // The queue is emptied into a local before the loop. _picking is false again by now, so a state
  // change raised during the replay is handled at once and cannot alter the list being walked. A
  // game over caused by the effects therefore clears the log, new reward row included, only at
  // this point.
  heard.swap(_statesDuringPick);
  for (GameState state : heard) HandleState(state);
}

// Only draws the result and raises ChoiceFinished, which is why both a fresh pick and a resumed
// choice can use it.
void DayEventsLogView::RenderFinishChoice(const std::string& desc, const DayEffects& effects) {
  engine::GameObject* entry = AddEntry(*_choiceRewardLogPrefab->gameObject());
  entry->GetComponent<EventRewardLogView>()->SetReward(desc, effects);
  ScrollToEnd();
  ChoiceFinished.Raise();
}

void DayEventsLogView::OnCombatWon(const std::vector<engine::Ref<Enemy>>& enemies) {
  std::vector<const Enemy*> wave;
  for (const engine::Ref<Enemy>& enemy : enemies) {
    if (enemy) wave.push_back(enemy.get());
  }
  AddCombatReward(wave);
}

// Sums the wave into one row: enemies worth 5 and 7 experience and 3 and 4 gold give EXP 12 and
// GOLD 7. An empty wave adds no row.
void DayEventsLogView::AddCombatReward(const std::vector<const Enemy*>& enemies) {
  if (enemies.empty()) return;
  int exp = 0, gold = 0;
  for (const Enemy* enemy : enemies) {
    exp += enemy->enemyConfig.exp;
    gold += enemy->enemyConfig.gold;
  }
  engine::GameObject* entry = AddEntry(*_combatRewardLogPrefab->gameObject());
  entry->GetComponent<EventRewardLogView>()->SetReward(
      "chapter_combat_reward",
      {{RewardType::EXP, static_cast<float>(exp)}, {RewardType::GOLD, static_cast<float>(gold)}});
  ScrollToEnd();
}

void DayEventsLogView::RenderWinEffect(WinType winType) {
  // A hide still pending from an earlier flash would cut this one short.
  _winHide.Kill();
  for (WinTypeView& flash : _winTypeViews) {
    if (!flash.view) continue;
    flash.view->SetActive(false);
    if (flash.winType == winType) flash.view->SetActive(true);
  }
  _winHide = engine::Tween::DelayedCall(
                 1, [this] { HideWinViews(); }, this)
                 .SetUnscaled();
}

void DayEventsLogView::RenderWinEffect(const PassiveEvent& passive) { RenderWinEffect(passive.winType); }

void DayEventsLogView::ChapterRestartCheck() {
  // A saved run day means a run is under way, so the opening line is added only when the key is
  // missing or -1.
  if (DataManager::GetInt(SaveKeys::runDay, -1) != -1) return;
  if (!LevelManager::instance) return;
  const LevelConfig* level = LevelManager::instance->GetCurrentLevelConfig();
  if (!level || !level->chapter) return;
  engine::GameObject* entry = AddEntry(*_neutralLogPrefab);
  // SetEvent takes a plain pointer, so the member owns this made-up event and keeps it alive after
  // the call, until the next opening line replaces it.
  _openingLine = std::make_unique<NeutralEvent>();
  _openingLine->description = engine::Localization::Get().Translate(level->chapter->startText);
  entry->GetComponent<IEventLogView>()->SetEvent(_openingLine.get());
}

void DayEventsLogView::ClearLogs() {
  // The view goes back to the log's top while the entries still fill it (they go at the end of the
  // frame), so the next entries start in view: a log no taller than its view is never moved.
  if (_scrollRect) {
    // A scroll to the end that is waiting or running would otherwise pull the view back down after
    // the reset.
    engine::Tween::KillAll(_scrollRect.get());
    _scrollRect->SetVerticalNormalizedPosition(1);
  }
  for (engine::Ref<engine::GameObject>& entry : _spawnedLogs) {
    if (entry) engine::Object::Destroy(entry.get());
  }
  _spawnedLogs.clear();
  _openChoices.clear();
}

// Only the new state matters. During a pick it is queued in order of arrival, and OnChoicePicked
// handles it afterwards.
void DayEventsLogView::OnGameStateChanged(GameState current, GameState) {
  if (_picking) {
    _statesDuringPick.push_back(current);
    return;
  }
  HandleState(current);
}

void DayEventsLogView::HandleState(GameState current) {
  if (IsArena()) return;
  if (current == GameState::Gameplay) {
    // Set by the first entry into gameplay and not reset here. From then on the main menu means a
    // run was left, so the log is cleared and started again.
    _startupFinished = true;
  } else if (current == GameState::GameOver) {
    ClearLogs();
  } else if (current == GameState::MainMenu) {
    if (_startupFinished) {
      ClearLogs();
      ChapterRestartCheck();
    } else if (_spawnedLogs.empty()) {
      // The log is made with the core scenes, before the first level has loaded; the main menu
      // that level's load enters gives the chapter its opening line.
      ChapterRestartCheck();
    }
  }
}

}  // namespace Game
