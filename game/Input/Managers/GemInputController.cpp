/*
 * Turns a held pointer into a chain of linked gems and ends the player's step on release. Update
 * checks that input is wanted, ClickCheck steps back or extends the chain, and PickUpGem and
 * PickDownGem change pickedUpGems together with the gem's look. _linkGemType follows the list: set
 * with the first gem, reset when the list empties.
 */
#include "game/Input/Managers/GemInputController.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/Board/Views/BoardCell.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemsConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::GemInputController);

namespace Game {

void GemInputController::Describe(engine::Fields<GemInputController> f) {
  Singleton::Describe(f);
  f.Add("config", &GemInputController::config);
}

void GemInputController::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &GemInputController::OnTurnStepChanged);
}

void GemInputController::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::None || step == TurnStep::TurnStart) ClearGems();
}

void GemInputController::Update() {
  if (!GameStateManager::instance || GameStateManager::instance->currentGameState() != GameState::Gameplay) return;
  // This also keeps ClickCheck from calling NextStep again in the frames after a release, once the
  // step has moved on.
  if (!TurnQueue::instance || TurnQueue::instance->CurrentStep() != TurnStep::PlayerInput) return;
  if (!GameModeManager::instance || GameModeManager::instance->currentGameMode() != GameMode::Combat) return;
  ClickCheck();
}

void GemInputController::ClickCheck() {
  if (!engine::Input::pointerHeld()) {
    if (static_cast<int>(pickedUpGems.size()) < std::max(minGemsToPickUp, 1)) {
      // Reached on idle frames too; with nothing linked the loop ends at once and no haptic plays.
      ClearGems();
    } else {
      TurnQueue::instance->NextStep();
      SoundManager::instance->PlaySound(SoundEffectsEnum::GemLinkFinished);
    }
    return;
  }

  Gem* gem = GemUnderPointer();
  if (!gem) return;
  const size_t count = pickedUpGems.size();
  // Tested before the join rules, since InLink would reject a gem already in the chain. With A, B,
  // C linked, moving onto B puts C down, while moving onto A changes nothing. The count test keeps
  // count - 2 from wrapping.
  if (count > 1 && pickedUpGems[count - 2] == gem) {
    PickDownGem(pickedUpGems.back().get());
    return;
  }
  if (count > 0) {
    Gem* last = pickedUpGems.back().get();
    // The last gem may be gone or without a cell, and its boardID is needed below.
    if (!last || !last->parent()) return;
    if (gem->gemType != last->gemType || InLink(gem)) return;
    const engine::Vector2Int from = last->parent()->boardID;
    const engine::Vector2Int to = gem->parent()->boardID;
    // From cell (2, 3), a gem at (3, 4) may join but one at (4, 3) may not, being two columns
    // away.
    if (std::abs(to.x - from.x) > 1 || std::abs(to.y - from.y) > 1) return;
  }
  PickUpGem(gem, static_cast<int>(count));
}

Gem* GemInputController::GemUnderPointer() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vector2 pointer = engine::Input::pointerPosition();
  auto hit = engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), kRayDistance);
  if (!hit) return nullptr;
  const int pointerId = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).fingerId : engine::kMousePointer;
  if (engine::EventSystem::IsPointerOverUI(pointerId)) return nullptr;
  engine::GameObject* object = hit->gameObject.get();
  Gem* gem = object ? object->GetComponentInParent<Gem>() : nullptr;
  // ClickCheck reads the cell's boardID without a test, so a gem without a cell must not get
  // through.
  return gem && gem->parent() ? gem : nullptr;
}

bool GemInputController::InLink(const Gem* gem) const {
  return std::any_of(pickedUpGems.begin(), pickedUpGems.end(), [gem](const engine::Ref<Gem>& g) { return g == gem; });
}

void GemInputController::PickUpGem(Gem* gem, int id) {
  const GemInput& input = config->input;
  engine::Transform* view = &*gem->view;
  engine::Tween::KillAll(view, true);
  // Written after the kill, because completing a tween can leave the view at that tween's end
  // scale.
  view->SetLocalScale(engine::Vector3::one());
  engine::TransformTween::Scale(view, input.pickedScale, input.pickUpAnimationTime).SetEase(input.pickUpEase);
  // The first gem sits at z -0.05 and the third at -0.15, so later gems lie nearer the viewer.
  view->SetLocalPosition({0, 0, -0.05f * static_cast<float>(id + 1)});
  // An id equal to the list's size is the normal case, as the gem is not appended yet.
  Gem* previous = id > 0 && id <= static_cast<int>(pickedUpGems.size()) ? pickedUpGems[id - 1].get() : nullptr;
  gem->SetConnection(true, previous);
  // Has to precede push_back, after which the list is no longer empty.
  if (pickedUpGems.empty()) _linkGemType = gem->gemType;
  pickedUpGems.push_back(gem);
  HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->gemPickUpHaptic);
  SoundManager::instance->PlaySound(SoundEffectsEnum::GemLink);
}

void GemInputController::PickDownGem(Gem* gem) {
  if (gem && gem->view) {
    const GemInput& input = config->input;
    engine::Transform* view = gem->view.get();
    engine::Tween::KillAll(view, true);
    engine::TransformTween::Scale(view, 1, input.pickDownAnimationTime).SetEase(input.pickDownEase);
    view->SetLocalPosition(engine::Vector3::zero());
    gem->SetConnection(false, nullptr);
    HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->gemPutDownHaptic);
  }
  // Runs for a destroyed gem too. ClearGems depends on this: an entry left in place would keep its
  // loop going forever.
  for (size_t i = pickedUpGems.size(); i-- > 0;) {
    if (pickedUpGems[i] == gem) {
      pickedUpGems.erase(pickedUpGems.begin() + static_cast<long>(i));
      break;
    }
  }
  if (pickedUpGems.empty()) _linkGemType.Reset();
}

void GemInputController::ClearGems() {
  while (!pickedUpGems.empty()) PickDownGem(pickedUpGems.back().get());
}

bool GemInputController::LinkTypeIsOneOf(const std::vector<engine::Ref<GemTypeConfig>>& types) const {
  // An empty link matches no list, not even one holding an empty entry.
  if (!_linkGemType) return false;
  for (const engine::Ref<GemTypeConfig>& t : types) {
    if (t && t == _linkGemType) return true;
  }
  return false;
}

}  // namespace Game
