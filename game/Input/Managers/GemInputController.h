#pragma once
// Game::GemInputController — the link the player draws across the board during the PlayerInput
// step, kept in `pickedUpGems` for the scoring and the hero's action until the next turn starts.
//
// Every frame, ClickCheck runs only while a game state manager exists and the state is Gameplay,
// the turn queue's CurrentStep is PlayerInput and the game mode is Combat (missing managers count
// as "not").
//
// ClickCheck():
// 1. While the primary pointer is held:
//    a. a ray from the main camera through the pointer's screen position, up to kRayDistance;
//       no hit: nothing;
//    b. the pointer (the first touch's finger, else the mouse) over a UI element (which includes
//       a shown blocking overlay): nothing;
//    c. the Gem on the hit object or its nearest ancestor; none, or a gem that no cell holds:
//       nothing;
//    d. step back: with two or more linked gems and this gem the second-to-last, the last gem is
//       put down;
//    e. otherwise, with a non-empty link, the gem joins only if it has the last gem's gemType, is
//       not in the link yet, and its cell is one of the eight around the last gem's cell
//       (|column difference| <= 1 and |row difference| <= 1 of the cells' boardIDs); the first
//       gem of a link may be any gem;
//    f. PickUpGem(gem, link length).
// 2. In every frame the pointer is not held: a link shorter than minGemsToPickUp is cleared
//    (ClearGems); a long enough one ends the step: TurnQueue::instance->NextStep() (to
//    ScoreCalculation, whose owner starts scoring inside that call), and after it returns the
//    sound GemLinkFinished plays.
//
// PickUpGem(gem, id): the view's tweens are completed and killed and its scale set to 1; it
// tweens to input.pickedScale over pickUpAnimationTime with pickUpEase; its local position
// becomes (0, 0, -0.05 x (id + 1)); SetConnection(true, the gem at id - 1, or none for id 0);
// the gem is appended; haptic gemPickUpHaptic and sound GemLink.
// PickDownGem(gem): if the gem and its view are alive: tweens completed and killed, scale tweens
// back to 1 over pickDownAnimationTime with pickDownEase, local position zero, connection
// cleared, haptic gemPutDownHaptic. Then the gem leaves the link in any case.
// ClearGems(): PickDownGem for every linked gem, the last first.
// On TurnQueue::TurnStepChanged with None or TurnStart (listened to while enabled): ClearGems.
//
// minGemsToPickUp: 2 at creation; a tutorial step may change it for the controller's life.
// Values below 1 are used as 1, so a link is never ended empty.
//
// For the scoring and the hero's action: `pickedUpGems` holds the link in the order the gems
// joined (all of one type) from the end of PlayerInput to the next TurnStart, also after the
// scoring has sent the gems back to their pools (a destroyed pre-placed gem reads as empty
// there); LinkGemType() is the type of the link's first gem, kept even when that gem's object
// is gone; empty while the link is empty. LinkTypeIsOneOf(types) tests it against a list.
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class Gem;
class GemTypeConfig;
class GemsConfig;

class GemInputController : public Singleton<GemInputController> {
 public:
  static constexpr float kRayDistance = 100;

  engine::Ref<GemsConfig> config;
  std::vector<engine::Ref<Gem>> pickedUpGems;
  int minGemsToPickUp = 2;

  engine::Ref<GemTypeConfig> LinkGemType() const { return _linkGemType; }
  // The link's type is one of `types` (false while the link is empty): how each of the hero's
  // turn managers tells whether the turn is its own.
  bool LinkTypeIsOneOf(const std::vector<engine::Ref<GemTypeConfig>>& types) const;

  void ClickCheck();
  void PickUpGem(Gem* gem, int id);
  void PickDownGem(Gem* gem);
  void ClearGems();

  static void Describe(engine::Fields<GemInputController> f);

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  void OnTurnStepChanged(TurnStep step);
  // The gem under the held pointer that may be considered for the link, or null (steps a-c).
  Gem* GemUnderPointer() const;
  bool InLink(const Gem* gem) const;

  engine::Ref<GemTypeConfig> _linkGemType;
};

}  // namespace Game
