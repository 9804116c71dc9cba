/*
 * Plays one life of a pooled damage number. Animate first undoes what the previous life left on
 * the text, then builds a sequence that grows, drifts and fades it and finally despawns the
 * object.
 */
#include "game/Combat/Views/HitInfoEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TransformTween.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"

ENGINE_REGISTER(Game::HitInfoEffect);

namespace Game {

void HitInfoEffect::Describe(engine::Fields<HitInfoEffect> f) {
  f.Add("_text", &HitInfoEffect::_text);
  f.Add("_time", &HitInfoEffect::_time);
  f.Add("_horizontalMoveMinMax", &HitInfoEffect::_horizontalMoveMinMax);
  f.Add("_verticalMoveMinMax", &HitInfoEffect::_verticalMoveMinMax);
}

void HitInfoEffect::Animate(int damage) {
  engine::WorldText& text = *_text;
  engine::Transform* textTransform = text.transform();
  text.text = std::to_string(damage);
  _sequence.Kill();
  // The previous life ended faded out, so the opacity is restored here; the scale must be 1 before
  // ScaleFrom is built, since that is the size it grows to.
  text.color.a = 1;
  textTransform->SetLocalScale(engine::Vector3::one());
  const float h = engine::Random::Range(_horizontalMoveMinMax.x, _horizontalMoveMinMax.y);
  textTransform->SetLocalPosition({h, 0, 0});
  const float v = engine::Random::Range(_verticalMoveMinMax.x, _verticalMoveMinMax.y);

  // Both drifts share the default ease and duration, so one move by (h, v) is the two of them.
  _sequence = engine::Sequence::Create(this);
  // With `_time` at 1, the text grows until 0.25, fades from 0.75 and is despawned at 1. An h of
  // 0.2 is both the starting offset and the further sideways drift.
  _sequence.Insert(0, engine::TransformTween::ScaleFrom(textTransform, 0, _time * 0.25f))
      .Insert(0, engine::TransformTween::MoveBy(textTransform, {h, v, 0}, _time))
      .Insert(_time * 0.75f, engine::RenderTweens::Fade(&text, 0, _time * 0.25f))
      .InsertCallback(_time, [this] { ObjectPoolManager::instance->Despawn(*gameObject()); });
}

void HitInfoEffect::OnDisable() { _sequence.Kill(); }

}  // namespace Game
