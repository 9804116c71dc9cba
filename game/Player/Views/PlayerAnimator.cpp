/*
 * Turns combat, movement, game state and health notifications into animator parameters, sprite
 * fades and a heal effect. Movement requests end in SetMovement, which writes the walk and run
 * flags as a pair, and Blocked decides whether a hero may move at all. Health reactions depend on
 * the remembered _lastHealth, which has to be refreshed after each comparison. FindAnimator must
 * run again whenever the model under the view is replaced, which is what RestartPlayer is for.
 */
#include "game/Player/Views/PlayerAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"

ENGINE_REGISTER(Game::PlayerAnimator);

namespace Game {

PlayerAnimator::PlayerAnimator()
    : _walkId(engine::Animator::StringToHash(walkAnimValue)),
      _runId(engine::Animator::StringToHash(runAnimValue)),
      _attackId(engine::Animator::StringToHash(attackAnimValue)),
      _meleeId(engine::Animator::StringToHash(meleeAnimValue)),
      _getHitId(engine::Animator::StringToHash(getHitAnimValue)),
      _deadId(engine::Animator::StringToHash(deadAnimValue)) {}

void PlayerAnimator::Describe(engine::Fields<PlayerAnimator> f) {
  f.Add("view", &PlayerAnimator::view);
  f.Add("shieldDefence", &PlayerAnimator::shieldDefence);
  f.Add("vehicleMovement", &PlayerAnimator::vehicleMovement);
  f.Add("_deadFadeDelay", &PlayerAnimator::_deadFadeDelay);
  f.Add("_deadFadeTime", &PlayerAnimator::_deadFadeTime);
  f.Add("_healParticle", &PlayerAnimator::_healParticle);
}

void PlayerAnimator::Awake() {
  // These sources are shared by the whole game, so they can be registered once here; the hero's
  // own Health is joined in OnEnable, after it has been looked up.
  ListenWhileEnabled(PlayerAttackManager::AttackSequenceStarted, &PlayerAnimator::OnAttackSequenceStarted);
  ListenWhileEnabled(PlayerAttackManager::AttackSequenceEnded, &PlayerAnimator::OnAttackSequenceEnded);
  ListenWhileEnabled(PlayerAttackManager::MeleeHit, &PlayerAnimator::OnMeleeHit);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &PlayerAnimator::OnGameModeChanged);
  ListenWhileEnabled(LocationsView::PlayerMovingToLocation, &PlayerAnimator::OnPlayerMovingToLocation);
  ListenWhileEnabled(LocationsView::PlayerLocationEntered, &PlayerAnimator::OnPlayerLocationEntered);
  ListenWhileEnabled(LocationsView::PlayerLocationExited, &PlayerAnimator::OnPlayerLocationExited);
  ListenWhileEnabled(EnemiesManager::WaveMoveFinished, &PlayerAnimator::OnWaveMoveFinished);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &PlayerAnimator::OnGameStateChanged);
}

void PlayerAnimator::OnEnable() {
  FindAnimator();
  _myHealth = GetComponent<Health>();
  if (_myHealth) {
    _enabledSubscriptions.push_back(_myHealth->HealthChanged.Subscribe(this, &PlayerAnimator::OnHealthChanged));
    // Sets the baseline, so the first notification is compared with the present health and not
    // with a value from before the component was disabled.
    _lastHealth = _myHealth->currentHealth();
  }
  // Fades stop before the alpha is restored; one still running would pull the sprites back toward
  // transparent.
  KillFades();
  if (view) {
    for (engine::SpriteRenderer* sprite : view->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
      sprite->color.a = 1;
  }
  Walk();
  StopIfBlocked();
}

// Leaves only the Health notifications. Death fades keep their handles in _fades and are killed by
// the next OnEnable or death.
void PlayerAnimator::OnDisable() { _enabledSubscriptions.clear(); }

void PlayerAnimator::RestartPlayer() {
  FindAnimator();
  Walk();
  StopIfBlocked();
}

void PlayerAnimator::OnAttackSequenceStarted(int arrowCount) {
  if (!_animator) return;
  // Longer volleys play faster up to double speed: 3 arrows give 1.3, 10 or more give 2, and 0 or
  // fewer give 1.
  _animator->speed = 1 + std::min(1.0f, std::max(0.0f, static_cast<float>(arrowCount) / 10.0f));
  _animator->SetBool(_attackId, true);
}

void PlayerAnimator::OnAttackSequenceEnded() {
  if (!_animator) return;
  _animator->SetBool(_attackId, false);
  _animator->speed = 1;
}

void PlayerAnimator::OnMeleeHit() {
  if (!_animator) return;
  // A melee hit can arrive while the volley speed is still set, so the speed is reset before the
  // trigger fires.
  _animator->speed = 1;
  _animator->SetTrigger(_meleeId);
}

void PlayerAnimator::OnGameModeChanged(GameMode mode) {
  // The lookup happens only when no animator is held.
  if (!_animator) FindAnimator();
  if (mode == GameMode::Combat)
    Run();
  else
    Walk();
  // Walk or Run has already set a flag by now; for a blocked hero this clears it again within the
  // same call.
  StopIfBlocked();
}

void PlayerAnimator::OnPlayerMovingToLocation() {
  // Unlike the mode change, the location handlers test first and leave the flags untouched when
  // blocked.
  if (!Blocked()) Run();
}

void PlayerAnimator::OnPlayerLocationEntered() {
  if (!Blocked()) Stop();
}

void PlayerAnimator::OnPlayerLocationExited() {
  if (!Blocked()) Walk();
}

// No Blocked test is needed, since standing still is allowed in both cases.
void PlayerAnimator::OnWaveMoveFinished(int, const EnemyList&) { Stop(); }

void PlayerAnimator::OnGameStateChanged(GameState, GameState) {
  if (_myHealth) _lastHealth = _myHealth->currentHealth();
}

void PlayerAnimator::OnHealthChanged(int hp) {
  if (GameStateManager::instance && GameStateManager::instance->currentGameState() == GameState::Gameplay) {
    // Going from 20 to 0 fires the hit trigger and then the death animation. A repeated 0 counts
    // as neither hit nor heal, yet it starts the death animation again.
    if (hp < _lastHealth) {
      if (_animator) _animator->SetTrigger(_getHitId);
    } else if (hp > _lastHealth && _healParticle) {
      _healParticle->Play();
    }
    if (hp <= 0) DeathAnimation();
  }
  // Stored last, because the comparisons above need the previous value, and outside the Gameplay
  // check, so changes made in other states are not shown later as a hit or heal.
  _lastHealth = hp;
}

bool PlayerAnimator::Blocked() const {
  return vehicleMovement || (ArenaModeManager::instance && ArenaModeManager::instance->IsArenaMode());
}

void PlayerAnimator::FindAnimator() {
  _animator = view ? view->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void PlayerAnimator::Walk() { SetMovement(true, false); }
void PlayerAnimator::Run() { SetMovement(false, true); }
void PlayerAnimator::Stop() { SetMovement(false, false); }

void PlayerAnimator::StopIfBlocked() {
  if (Blocked()) Stop();
}

void PlayerAnimator::SetMovement(bool walk, bool run) {
  // The animator is optional, so movement requests without one are dropped and not replayed once
  // it appears.
  if (!_animator) return;
  _animator->SetBool(_walkId, walk);
  _animator->SetBool(_runId, run);
}

void PlayerAnimator::DeathAnimation() {
  if (_animator) _animator->SetBool(_deadId, true);
  // Fades left from an earlier death would otherwise animate the same sprites alongside the new
  // ones.
  KillFades();
  if (!view) return;
  for (engine::SpriteRenderer* sprite : view->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
    _fades.push_back(engine::RenderTweens::Fade(sprite, 0, _deadFadeTime).SetDelay(_deadFadeDelay));
}

void PlayerAnimator::KillFades() {
  // Each tween is killed while its handle is still held; clearing the list first would leave
  // nothing to stop it with.
  for (engine::Tween& fade : _fades) fade.Kill();
  _fades.clear();
}

}  // namespace Game
