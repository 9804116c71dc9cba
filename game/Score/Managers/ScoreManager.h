#pragma once
// Game::ScoreManager — turns the player's link into the turn's score during ScoreCalculation.
//
// playerScore: the turn's score; every set raises ScoreChanged(new score), also an unchanged one.
// It lives from TurnStart (0) through the scoring (one point per gem, then the perk bonus) and the
// hero's action (one point off per shot, DepleteScore) to the next TurnStart.
//
// While enabled it listens to TurnQueue::TurnStepChanged:
// - TurnStart: the hero's figure tweens back to scale 1 (when its x scale is above 1) and the
//   shield to 0 (when above 0), each over 0.2 s; playerScore becomes 0.
// - ScoreCalculation: starts ScoreGems on the manager's object.
//
// ScoreGems(), over GemInputController::pickedUpGems (the list itself), from the last linked gem
// to the first: the gem type's destroyParticle is spawned at the gem; the gem's cell is emptied,
// its cell and connection cleared; a flyingGemPrefab image, showing the gem view's sprite, is
// spawned under the GamePanel at the gem's screen point; the gem goes back to its pool; the image
// flies to the screen point one world unit above the hero's figure (computed once) over 0.5 s
// (InCubic); playerScore grows by one; then a wait of delayBetweenGemDestroy. After the last gem:
// ApplyScorePerks, a wait of delayAfterGemDestroy, every particle spawned so far goes back to its
// pool, and TurnQueue::NextStep() (to GemsRefill). The routine does not wait for the flights.
// A gem destroyed meanwhile (its level unloaded) is skipped. Without a hero (PlayerManager's
// player with a PlayerAnimator) or a GamePanel the gems are scored but nothing flies (one warning).
//
// When a flight lands (gem i of a link of n, n taken when the scoring began): for a type whose
// effect is not a DefenceGemEffectConfig (or has none) the figure grows by 0.05 on each axis,
// relative, over delayBetweenGemDestroy while its x scale is below 1.75; for a defence type the
// shield tweens over the same time to s x (1 - clamp01(i / n)) with s = 0.6 + 0.5 x min(n / 10, 1)
// (a link of 5: 0.17, 0.34, 0.51, 0.68, 0.85); the type's chargeParticle is spawned half a world
// unit above the figure; the image goes back to its pool; the sound GemHitPlayer plays. A charge
// particle spawned after the routine returned its particles goes back to its pool on its own,
// delayAfterGemDestroy seconds after it appeared.
//
// ApplyScorePerks(): playerScore += round(EXTRA_SHOT bonus sum x (playerScore x 0.5)), formed in
// single precision, ties to even (5 with a sum of 1 gives 7); set also when the bonus is 0.
// DepleteScore(): playerScore - 1, and the figure shrinks by 0.05 per axis over
// delayBetweenGemDestroy while its x scale is above 1 (by more than float residue: steps of 0.05
// up and as many down leave it at rest, never a step below 1).
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GemTypeConfig;
class GemsConfig;
class TurnConfig;

class ScoreManager : public Singleton<ScoreManager> {
 public:
  static constexpr float kResetTime = 0.2f;
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kFigureStep = 0.05f;
  static constexpr float kFigureMaxScale = 1.75f;

  static inline engine::Event<int> ScoreChanged;

  int playerScore() const { return _playerScore; }
  void SetPlayerScore(int score);

  void DepleteScore();
  engine::Routine ScoreGems();
  void ApplyScorePerks();

  static void Describe(engine::Fields<ScoreManager> f);

 protected:
  void OnAwake() override;

 private:
  // Particles spawned by one scoring; `returned` once the routine has sent them back.
  struct Particles {
    std::vector<engine::Ref<engine::GameObject>> spawned;
    bool returned = false;
  };
  // The hero's figure and shield (PlayerAnimator::view and shieldDefence); empty without a hero.
  struct Hero {
    engine::Ref<engine::Transform> figure;
    engine::Ref<engine::Transform> shield;
  };

  void OnTurnStepChanged(TurnStep step);
  Hero FindHero() const;
  void Arrive(int index, int count, engine::Ref<GemTypeConfig> type, engine::Ref<engine::GameObject> image, Hero hero,
              std::shared_ptr<Particles> particles);

  engine::Ref<TurnConfig> _turnConfig;
  engine::Ref<GemsConfig> _gemsConfig;
  int _playerScore = 0;
};

}  // namespace Game
