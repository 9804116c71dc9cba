/*
 * Turns each announced game mode into the visibility of one canvas group, which starts hidden
 * again at every enabling.
 */
#include "game/GameMode/Views/GameModeUI.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::GameModeUI);

namespace Game {

void GameModeUI::Describe(engine::Fields<GameModeUI> f) { f.Add("gameMode", &GameModeUI::gameMode); }

void GameModeUI::Awake() { ListenWhileEnabled(GameModeManager::GameModeChanged, &GameModeUI::OnGameModeChanged); }

void GameModeUI::OnEnable() {
  // The object must carry a CanvasGroup, because both this method and the mode handler dereference
  // the reference.
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
}

void GameModeUI::OnGameModeChanged(GameMode mode) {
  MirovanExtensionMethods::SetActive(*_canvasGroup, mode == gameMode);
}

}  // namespace Game
