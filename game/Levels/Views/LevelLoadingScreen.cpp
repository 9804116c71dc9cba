/*
 * Covers a level swap by fading one CanvasGroup in and out. LevelManager's two events both lead to
 * Fade, which switches input at once and leaves only the alpha to the tween.
 */
#include "game/Levels/Views/LevelLoadingScreen.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/Levels/Managers/LevelManager.h"

ENGINE_REGISTER(Game::LevelLoadingScreen);

namespace Game {

void LevelLoadingScreen::Awake() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  _subscriptions.push_back(LevelManager::LevelLoading.Subscribe(this, &LevelLoadingScreen::OnLevelLoading));
  _subscriptions.push_back(LevelManager::LevelLoaded.Subscribe(this, &LevelLoadingScreen::OnLevelLoaded));
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = false;
  _canvasGroup->blocksRaycasts = false;
}

void LevelLoadingScreen::OnLevelLoading(int) { Fade(true); }
void LevelLoadingScreen::OnLevelLoaded(int) { Fade(false); }

void LevelLoadingScreen::Fade(bool in) {
  engine::CanvasGroup& group = *_canvasGroup;
  // Must come before the writes below, or a fade still running would go on changing the alpha
  // against the new one.
  engine::Tween::KillAll(&group);
  group.interactable = in;
  group.blocksRaycasts = in;
  // Each fade starts from its full end value: if loading ends while alpha is 0.4, it jumps to 1
  // and fades out from there.
  group.alpha = in ? 0.0f : 1.0f;
  engine::UiTweens::Fade(&group, in ? 1.0f : 0.0f, fadeTime);
}

}  // namespace Game
