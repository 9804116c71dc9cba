/*
 * Forwards a click on its object's button to the state manager, as a state and a result chosen in
 * content.
 */
#include "game/GameState/Views/ChangeGameStateButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::ChangeGameStateButton);

namespace Game {

void ChangeGameStateButton::Describe(engine::Fields<ChangeGameStateButton> f) {
  f.Add("_gameState", &ChangeGameStateButton::_gameState);
  f.Add("_gameResult", &ChangeGameStateButton::_gameResult);
}

void ChangeGameStateButton::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &ChangeGameStateButton::OnClick);
}

void ChangeGameStateButton::OnClick() {
  // State listeners run inside this call, before the result below is stored, so a handler that
  // reads the result still finds the earlier one.
  GameStateManager::instance->ChangeState(_gameState);
  GameStateManager::instance->ChangeGameResult(_gameResult);
}

}  // namespace Game
