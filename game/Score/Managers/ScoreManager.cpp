/*
 * Scores a linked chain of gems over several frames and animates the result on the hero. The turn
 * step event resets the score and figure at TurnStart and launches the scoring coroutine at
 * ScoreCalculation; that coroutine is what advances the turn queue when it is done. Points are
 * counted as gems leave the board, while the figure, shield and sound react later, when each
 * flying image lands. Landings can therefore outlast the coroutine, and the two sides share a
 * small particle record to settle who returns what to the pool.
 */
#include "game/Score/Managers/ScoreManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Image.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Config/GemsConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Player/Views/PlayerAnimator.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::ScoreManager);

namespace Game {
namespace {
const engine::Vector3 kFlightRaise{0, 1, 0};
const engine::Vector3 kChargeRaise{0, 0.5f, 0};

engine::Vector3 Uniform(float v) { return engine::Vector3{v, v, v}; }

// Above its resting scale of 1 by more than the float residue that equal steps up and down leave
// behind (1.1 - 0.05 - 0.05 is a hair above 1): such a figure is at rest and must not shrink below 1.
bool AboveRest(const engine::Transform& figure) {
  const float x = figure.localScale().x;
  return x > 1 && !engine::Approximately(x, 1);
}

// The main camera's screen point of a world position, on the UI plane.
engine::Vector3 ScreenPoint(engine::Vector3 world) {
  engine::Ref<engine::Camera> camera(engine::Camera::main());
  engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return engine::Vector3{screen.x, screen.y, 0};
}
}  // namespace

void ScoreManager::Describe(engine::Fields<ScoreManager> f) {
  Singleton::Describe(f);
  f.Add("_turnConfig", &ScoreManager::_turnConfig);
  f.Add("_gemsConfig", &ScoreManager::_gemsConfig);
}

void ScoreManager::OnAwake() { ListenWhileEnabled(TurnQueue::TurnStepChanged, &ScoreManager::OnTurnStepChanged); }

void ScoreManager::SetPlayerScore(int score) {
  _playerScore = score;
  ScoreChanged.Raise(_playerScore);
}

// Yields empty references when the manager, the player or its animator is missing, so callers test
// figure and shield separately before use.
ScoreManager::Hero ScoreManager::FindHero() const {
  if (!PlayerManager::instance) return {};
  engine::Ref<Player> player = PlayerManager::instance->GetPlayer();
  PlayerAnimator* animator = player ? player->GetComponent<PlayerAnimator>() : nullptr;
  if (!animator) return {};
  return Hero{animator->view, animator->shieldDefence};
}

void ScoreManager::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::TurnStart) {
    Hero hero = FindHero();
    // A plain comparison is enough here: the tween goes to the absolute scale 1, so float residue
    // does no harm.
    if (hero.figure && hero.figure->localScale().x > 1) {
      engine::TransformTween::Scale(hero.figure.get(), 1.0f, kResetTime);
    }
    if (hero.shield && hero.shield->localScale().x > 0) {
      engine::TransformTween::Scale(hero.shield.get(), 0.0f, kResetTime);
    }
    SetPlayerScore(0);
  } else if (step == TurnStep::ScoreCalculation) {
    StartCoroutine(ScoreGems(), "ScoreManager.ScoreGems");
  }
}

engine::Routine ScoreManager::ScoreGems() {
  // The controller's own list, read afresh at each gem (the controller may go with its level).
  engine::Ref<GemInputController> input = GemInputController::instance;
  // Fixed at the start because the shield size in Arrive depends on the length of the whole link,
  // even if gems disappear during the waits.
  const int count = static_cast<int>(input->pickedUpGems.size());
  // Shared ownership is needed because landing callbacks may still hold the record after this
  // coroutine has finished.
  auto particles = std::make_shared<Particles>();
  const Hero hero = FindHero();
  GamePanel* panel = hero.figure ? MenuManager::GetPanel<GamePanel>() : nullptr;
  const bool fly = hero.figure && panel;
  if (!fly && count > 0) {
    engine::Log::Warning("ScoreManager: {}; the scored gems do not fly", hero.figure ? "no game panel" : "no hero");
  }
  engine::Vector3 target = fly ? ScreenPoint(hero.figure->position() + kFlightRaise) : engine::Vector3{};
  engine::Ref<engine::Transform> panelTransform(panel ? panel->transform() : nullptr);
  engine::Ref<ScoreManager> self(this);

  for (int i = count - 1; i >= 0; --i) {
    // Both this skip and the one below bypass the score increment and the wait, so a vanished gem
    // earns no point and costs no time.
    if (!input || i >= static_cast<int>(input->pickedUpGems.size())) continue;
    engine::Ref<Gem> gem = input->pickedUpGems[static_cast<size_t>(i)];
    if (!gem) continue;
    // Type and position are taken while the gem is still in place; the landing callback runs long
    // after the gem has gone back to its pool.
    engine::Ref<GemTypeConfig> type = gem->gemType;
    const engine::Vector3 position = gem->transform()->position();
    if (type && type->destroyParticle) {  // a type without one was reported at load; no burst then
      particles->spawned.emplace_back(
          ObjectPoolManager::instance->Spawn(*type->destroyParticle->gameObject(), position));
    }

    // The board links are cut before the despawn, so neither the cell nor the pooled gem keeps
    // pointing at the other.
    if (BoardCell* cell = gem->parent()) cell->SetContent(nullptr);
    gem->SetParent(nullptr);
    gem->SetConnection(false, nullptr);

    engine::Ref<engine::GameObject> image;
    if (fly && panelTransform) {
      const engine::Vector3 start = ScreenPoint(position);
      image = ObjectPoolManager::instance->Spawn(*_gemsConfig->flyingGemPrefab->gameObject(), start,
                                                 engine::Quaternion::identity(), panelTransform.get());
      // Placed again: a fresh copy's RectTransform puts it at its anchored position when it wakes.
      image->transform()->SetPosition(start);
      image->transform()->SetLocalScale(engine::Vector3::one());
      // The sprite has to be copied before the gem is despawned below. A view without a renderer
      // leaves the image with a null sprite.
      auto* picture = gem->view->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
      engine::Ref<engine::Image>(image->GetComponent<engine::Image>())->sprite = picture ? picture->sprite : nullptr;
    }

    ObjectPoolManager::instance->Despawn(*gem->gameObject());

    if (image) {
      // The callback holds everything by value, since the loop's locals change or end before the
      // landing. The reference to the manager is checked because the manager may be gone by then.
      engine::TransformTween::Move(image->transform(), target, kFlightTime)
          .SetEase(engine::Ease::InCubic)
          .OnComplete([self, i, count, type, image, hero, particles] {
            if (self) self->Arrive(i, count, type, image, hero, particles);
          });
    }

    SetPlayerScore(_playerScore + 1);
    co_await engine::WaitForSeconds(_turnConfig->delayBetweenGemDestroy);
  }

  // Runs after the loop, so the bonus is computed from the full gem count.
  ApplyScorePerks();
  co_await engine::WaitForSeconds(_turnConfig->delayAfterGemDestroy);
  ObjectPoolManager::instance->DespawnAll(particles->spawned);
  // From here on a landing can no longer rely on this coroutine for cleanup and must return its
  // own charge particle.
  particles->returned = true;
  TurnQueue::instance->NextStep();
}

void ScoreManager::Arrive(int index, int count, engine::Ref<GemTypeConfig> type, engine::Ref<engine::GameObject> image,
                          Hero hero, std::shared_ptr<Particles> particles) {
  const float step = _turnConfig->delayBetweenGemDestroy;
  const bool defence = type && dynamic_cast<DefenceGemEffectConfig*>(type->effectConfig.get()) != nullptr;
  // The limit is tested before the step, not applied to its result: a figure at 1.73 still gets a
  // full step and ends at 1.78.
  if (!defence && hero.figure && hero.figure->localScale().x < kFigureMaxScale) {
    engine::TransformTween::ScaleBy(hero.figure.get(), Uniform(kFigureStep), step);
  }
  if (defence && hero.shield && count > 0) {
    // Link length sets the full shield size and stops mattering at 10 gems, where size is 1.1.
    // Gems are launched from the last index down, so the shield grows with each landing: for a
    // link of 3, size is 0.75 and the targets are 0.25, 0.5 and 0.75.
    const float size = 0.6f + 0.5f * std::min(static_cast<float>(count) / 10.0f, 1.0f);
    const float t = engine::Clamp01(static_cast<float>(index) / static_cast<float>(count));
    engine::TransformTween::Scale(hero.shield.get(), size * (1 - t), step);
  }
  if (type && type->chargeParticle && hero.figure) {  // a type without one was reported at load
    engine::GameObject* charge =
        ObjectPoolManager::instance->Spawn(*type->chargeParticle->gameObject(), hero.figure->position() + kChargeRaise);
    // Happens when the flight outlasts the remaining waits. With delays of 0.1 and 0.2 s, the
    // coroutine finishes 0.3 s after the last launch, while that image lands at 0.5 s.
    if (particles->returned) {
      engine::Ref<engine::GameObject> late(charge);
      engine::Tween::DelayedCall(
          _turnConfig->delayAfterGemDestroy,
          [late] {
            if (late && ObjectPoolManager::instance) ObjectPoolManager::instance->Despawn(*late);
          },
          charge);
    } else {
      particles->spawned.emplace_back(charge);
    }
  }
  if (image) ObjectPoolManager::instance->Despawn(*image);
  SoundManager::instance->PlaySound(SoundEffectsEnum::GemHitPlayer);
}

void ScoreManager::ApplyScorePerks() {
  const float sum = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::EXTRA_SHOT);
  // A score of 6 with a sum of 0.5 gives 0.5 x 3 = 1.5, rounded to 2, so the score becomes 8.
  const float bonus = sum * (static_cast<float>(_playerScore) * 0.5f);
  SetPlayerScore(_playerScore + engine::RoundToInt(bonus));
}

void ScoreManager::DepleteScore() {
  SetPlayerScore(_playerScore - 1);
  Hero hero = FindHero();
  // Perk points can make the score larger than the number of growth steps. Six ordinary gems raise
  // the figure to 1.3, and with a score of 8 the first six shots bring it back to 1 while the last
  // two leave it alone.
  if (hero.figure && AboveRest(*hero.figure)) {
    engine::TransformTween::ScaleBy(hero.figure.get(), Uniform(-kFigureStep), _turnConfig->delayBetweenGemDestroy);
  }
}

}  // namespace Game
