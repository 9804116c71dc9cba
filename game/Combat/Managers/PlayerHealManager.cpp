/*
 * Spends a heal turn's score as health for the hero. A matching PlayerAttack step calls Heal,
 * which raises the event, spawns the particle and changes the health at once, then leaves a timed
 * sequence to finish the turn and clean up.
 */
#include "game/Combat/Managers/PlayerHealManager.h"

#include "engine/core/Numbers.h"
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

void PlayerHealManager::OnTurnStepChanged(TurnStep currentStep) {
  if (IsMyTurn(currentStep)) Heal();
}

void PlayerHealManager::Heal() {
  engine::Ref<Player> player = PlayerManager::instance->GetPlayer();
  const int amount = ScoreManager::instance->playerScore();
  PlayerHealStarted.Raise(amount);

  // Stays null when the config has no particle; the callback at the end of the sequence tests it.
  engine::Ref<engine::GameObject> particleRef;
  if (_playerConfig->healParticle) {  // a config without one was reported at load: the heal shows none
    engine::GameObject* particle = ObjectPoolManager::instance->Spawn(
        *_playerConfig->healParticle->gameObject(), player->transform()->position() + engine::Vector3::up(),
        engine::Quaternion::identity());
    if (auto* system = particle->GetComponent<engine::ParticleSystem>())
      system->SetBurst(0, engine::ParticleBurst{0, amount});
    particleRef = particle;
  }

  Health& health = *player->GetComponent<Health>();
  // The saturating add keeps a huge score from overflowing the int before the setter clamps it:
  // health 30 of 50 with a score of 40 asks for 70 and ends at 50.
  health.SetCurrentHealth(engine::AddSaturated(health.currentHealth(), amount));

  // The particle is despawned 2 s after the heal, 1 s after FinishAttacking begins. The reference
  // is captured by value because the callback outlives this method.
  FinishAfter(1.0f, "PlayerHealManager.FinishAttacking").AppendInterval(1.0f).AppendCallback([particleRef] {
    if (particleRef) ObjectPoolManager::instance->Despawn(*particleRef);
  });
}

void PlayerHealManager::Describe(engine::Fields<PlayerHealManager> f) { DescribeTurn(f, "_healGemTypes"); }

void PlayerHealManager::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &PlayerHealManager::OnTurnStepChanged);
}

}  // namespace Game
