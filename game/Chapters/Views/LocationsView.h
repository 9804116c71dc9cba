#pragma once
// Game::LocationsView — the choice locations: the hero travels right through an endless
// landscape, so the world scrolls left; a choice day with a location template brings that piece
// of scenery in from `_spawnPoint`, and the view announces when the hero starts moving to it,
// arrives and leaves again.
//
// While enabled it hears ChapterManager::DayEventChanged, GameModeManager::GameModeChanged,
// EnemiesManager::WaveMoveFinished and GameStateManager::GameStateChanged.
// - A day event that is a ChoiceEvent with a `locationPrefab`: a copy of it at `_spawnPoint`'s
//   world position, unrotated, under this view, becomes `currentLocation` (the last of the spawned
//   locations); its stop distance is its Location's `playerStopDistance`, or
//   `_playerConfig.locationStopDistance` without one; the hero is then moving to it (not in a
//   location), and PlayerMovingToLocation is raised. A hero standing at the previous location
//   leaves it here without PlayerLocationExited.
// - Any other day event: no location is approached; a hero standing at one leaves it
//   (PlayerLocationExited).
// - Entering Combat mode: the hero is moving to the fight until the wave has walked in
//   (WaveMoveFinished).
// - Entering GameOver or MainMenu: the run is over; nothing is approached or entered (the flags
//   are cleared without events) and the spawned locations are destroyed.
//
// Every frame, unless there is no GameModeManager, a fight is under way (Combat mode, the wave
// has walked in) or the hero stands at a location: every spawned location moves left by
// m x `_speed` x the frame time, m = 1, `locationMoveSpeedMultiplier` while moving to a location,
// `combatMoveSpeedMultiplier` while moving to a fight (this one wins). While a location is
// approached and a live hero exists (PlayerManager::GetPlayer), the hero arrives when the last
// location's x less the hero's x is at most the stop distance: PlayerLocationEntered, and all
// scrolling stops until the next day event. Locations that have scrolled more than
// `_removeDistance` behind the hero are destroyed, except the last one, so a chapter of any
// length keeps only the few near the hero.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class PlayerConfig;
struct DayEventConfig;

class LocationsView : public Singleton<LocationsView> {
 public:
  static inline engine::Event<> PlayerMovingToLocation;
  static inline engine::Event<> PlayerLocationEntered;
  static inline engine::Event<> PlayerLocationExited;

  float locationMoveSpeedMultiplier = 1.5f;
  float combatMoveSpeedMultiplier = 2;

  engine::Transform* currentLocation() const { return _currentLocation.get(); }
  bool isPlayerInLocation() const { return _isPlayerInLocation; }
  bool isPlayerMovingToLocation() const { return _isPlayerMovingToLocation; }
  bool isPlayerMovingToCombat() const { return _isPlayerMovingToCombat; }
  const std::vector<engine::Ref<engine::GameObject>>& locations() const { return _locations; }

  // The speed factor of the frame: 1, the location factor while moving to a location, the
  // combat factor while moving to a fight.
  float SpeedMultiplier() const;

  static void Describe(engine::Fields<LocationsView> f);

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  void OnDayEventChanged(DayEventConfig* dayConfig);
  void OnGameModeChanged(GameMode current);
  void OnWaveMoveFinished(int waveId, const EnemyList& enemies);
  void OnGameStateChanged(GameState current, GameState previous);
  void RemoveLocationsBehind(float heroX);

  float _speed = 2;
  float _removeDistance = 12;
  engine::Ref<engine::Transform> _spawnPoint;
  engine::Ref<PlayerConfig> _playerConfig;
  std::vector<engine::Ref<engine::GameObject>> _locations;
  engine::Ref<engine::Transform> _currentLocation;
  bool _isPlayerInLocation = false;
  bool _isPlayerMovingToLocation = false;
  bool _isPlayerMovingToCombat = false;
  bool _choiceEventNow = false;
  float _playerStopDistance = 0;
};

}  // namespace Game
