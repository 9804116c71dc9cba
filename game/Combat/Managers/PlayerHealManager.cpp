#include "game/Combat/Managers/PlayerHealManager.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Health/Health.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Score/Managers/ScoreManager.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::PlayerHealManager);

namespace Game {

void PlayerHealManager::OnEnable() { TurnQueue::TurnStepChanged.Join(this, &PlayerHealManager::OnTurnStepChanged); }

void PlayerHealManager::OnDisable() { TurnQueue::TurnStepChanged.Leave(this, &PlayerHealManager::OnTurnStepChanged); }

void PlayerHealManager::OnTurnStepChanged(TurnStep currentStep) {
  if (currentStep != TurnStep::PlayerAttack) return;
  if (GemInputController::instance->LinkTypeIsOneOf(_healGemTypes)) Heal();
}

void PlayerHealManager::Heal() {
  _player = PlayerManager::instance->GetPlayer();
  const int amount = ScoreManager::instance->playerScore();
  PlayerHealStarted.Raise(amount);

  engine::GameObject* particle = ObjectPoolManager::instance->Spawn(
      *_playerConfig->healParticle->gameObject(), _player->transform()->position() + engine::Vector3::up(),
      engine::Quaternion::identity());
  if (auto* system = particle->GetComponent<engine::ParticleSystem>()) system->SetBurst(0, engine::ParticleBurst{0, amount});

  Health& health = *_player->GetComponent<Health>();
  health.SetCurrentHealth(health.currentHealth() + amount);

  engine::Ref<PlayerHealManager> self(this);
  engine::Ref<engine::GameObject> particleRef(particle);
  engine::Sequence::Create(this)
      .AppendInterval(1.0f)
      .AppendCallback([self] {
        if (self) self->StartCoroutine(self->FinishAttacking(), "PlayerHealManager.FinishAttacking");
      })
      .AppendInterval(1.0f)
      .AppendCallback([particleRef] {
        if (particleRef) ObjectPoolManager::instance->Despawn(*particleRef);
      });
}

engine::Routine PlayerHealManager::FinishAttacking() {
  co_await engine::WaitForSeconds(_turnConfig->delayAfterPlayerAttacks);
  TurnQueue::instance->NextStep();
}

void PlayerHealManager::Describe(engine::Fields<PlayerHealManager> f) {
  Singleton::Describe(f);
  f.Add("_playerConfig", &PlayerHealManager::_playerConfig);
  f.Add("_turnConfig", &PlayerHealManager::_turnConfig);
  f.Add("_healGemTypes", &PlayerHealManager::_healGemTypes);
}

}  // namespace Game
