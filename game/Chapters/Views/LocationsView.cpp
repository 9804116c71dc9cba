/*
 * Scrolls choice scenery leftwards past the hero and works out arrival from x positions alone. The
 * event handlers set flags and add or clear scenery; Update reads those flags, moves the whole
 * list by one shared step and then tests for arrival. New scenery is appended, so the back of the
 * list is the newest piece: arrival is tested against it and the distance clean-up spares it.
 */
#include "game/Chapters/Views/LocationsView.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/Location.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"

ENGINE_REGISTER(Game::LocationsView);

namespace Game {

void LocationsView::Describe(engine::Fields<LocationsView> f) {
  Singleton<LocationsView>::Describe(f);
  f.Add("locationMoveSpeedMultiplier", &LocationsView::locationMoveSpeedMultiplier);
  f.Add("combatMoveSpeedMultiplier", &LocationsView::combatMoveSpeedMultiplier);
  f.Add("_speed", &LocationsView::_speed);
  f.Add("_removeDistance", &LocationsView::_removeDistance);
  f.Add("_spawnPoint", &LocationsView::_spawnPoint);
  f.Add("_playerConfig", &LocationsView::_playerConfig);
}

void LocationsView::OnAwake() {
  ListenWhileEnabled(ChapterManager::DayEventChanged, &LocationsView::OnDayEventChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &LocationsView::OnGameModeChanged);
  ListenWhileEnabled(EnemiesManager::WaveMoveFinished, &LocationsView::OnWaveMoveFinished);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &LocationsView::OnGameStateChanged);
}

// The combat test comes second so that it overrides the location factor when both flags are set:
// with the default values the result is then 2, not 1.5.
float LocationsView::SpeedMultiplier() const {
  float m = 1;
  if (_isPlayerMovingToLocation) m = locationMoveSpeedMultiplier;
  if (_isPlayerMovingToCombat) m = combatMoveSpeedMultiplier;
  return m;
}

void LocationsView::OnDayEventChanged(DayEventConfig* dayConfig) {
  auto* choice = dynamic_cast<ChoiceEvent*>(dayConfig);
  if (choice && choice->locationPrefab) {
    engine::GameObject* location = engine::Instantiate(*choice->locationPrefab, _spawnPoint->position(),
                                                       engine::Quaternion::identity(), transform());
    _locations.push_back(location);
    _currentLocation = location->transform();
    const Location* marker = location->GetComponent<Location>();
    _playerStopDistance = marker ? marker->playerStopDistance : _playerConfig->locationStopDistance;
    _choiceEventNow = true;
    _isPlayerInLocation = false;
    _isPlayerMovingToLocation = true;
    // Raised after the flags and the current location are set, so a listener that queries this
    // view already sees the hero on the way.
    PlayerMovingToLocation.Raise();
    return;
  }
  _choiceEventNow = false;
  // The flag is cleared only after this event, so a listener that reads isPlayerInLocation during
  // it still gets true.
  if (_isPlayerInLocation) PlayerLocationExited.Raise();
  _isPlayerInLocation = false;
  _isPlayerMovingToLocation = false;
}

// Leaving combat clears nothing here; the flag falls when the wave has arrived or the run ends.
void LocationsView::OnGameModeChanged(GameMode current) {
  if (current == GameMode::Combat) _isPlayerMovingToCombat = true;
}

void LocationsView::OnWaveMoveFinished(int, const EnemyList&) { _isPlayerMovingToCombat = false; }

void LocationsView::OnGameStateChanged(GameState current, GameState) {
  if (current != GameState::GameOver && current != GameState::MainMenu) return;
  _choiceEventNow = false;
  _isPlayerInLocation = false;
  _isPlayerMovingToLocation = false;
  _isPlayerMovingToCombat = false;
  for (engine::Ref<engine::GameObject>& location : _locations)
    if (location) engine::Object::Destroy(location.get());
  _locations.clear();
  _currentLocation = nullptr;
}

void LocationsView::Update() {
  if (!GameModeManager::instance) return;
  if (GameModeManager::instance->currentGameMode() == GameMode::Combat && !_isPlayerMovingToCombat) return;
  // Standing at a location halts the clean-up as well as the scrolling, until a day event or the
  // end of the run clears the flag.
  if (_isPlayerInLocation) return;

  // With the default speed of 2 and a frame of 0.02 s the step is 0.04, or 0.06 on the way to a
  // location.
  const float step = SpeedMultiplier() * _speed * engine::Time::deltaTime();
  if (step != 0) engine::Runtime::Get().KeepAwake("scrolling locations");
  for (engine::Ref<engine::GameObject>& location : _locations)
    if (location) location->transform()->Translate({-step, 0, 0});

  engine::Ref<Player> hero = PlayerManager::instance ? PlayerManager::instance->GetPlayer() : nullptr;
  // The scenery has already moved by now, so a missing hero skips only the arrival test and the
  // clean-up.
  if (!hero) return;
  const float heroX = hero->transform()->position().x;
  if (_choiceEventNow && !_locations.empty() && _locations.back()) {
    const float lx = _locations.back()->transform()->position().x;
    // The gap is signed, so scenery carried past the hero by one long frame still counts as
    // reached: with a stop distance of 2, gaps of 1.9 and -3 both pass.
    if (lx - heroX <= _playerStopDistance) {
      _isPlayerInLocation = true;
      _isPlayerMovingToLocation = false;
      PlayerLocationEntered.Raise();
    }
  }
  RemoveLocationsBehind(heroX);
}

// Filters everything before the last element and erases only the freed slots in front of it, so
// the newest location stays at the back however far behind it is. Entries whose object is already
// gone are dropped too. With the hero at x = 0 and a distance of 12, a piece at -12 stays and one
// at -12.1 goes.
void LocationsView::RemoveLocationsBehind(float heroX) {
  if (_locations.size() < 2) return;
  auto last = _locations.end() - 1;
  auto gone = std::remove_if(_locations.begin(), last, [&](engine::Ref<engine::GameObject>& location) {
    if (!location) return true;
    if (location->transform()->position().x >= heroX - _removeDistance) return false;
    engine::Object::Destroy(location.get());
    return true;
  });
  _locations.erase(gone, last);
}

}  // namespace Game
