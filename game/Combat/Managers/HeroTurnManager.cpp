/*
 * Holds the two parts of HeroTurnManager<T> that do not depend on T, so the template's header can
 * do with forward declarations of the config classes.
 */
#include "game/Combat/Managers/HeroTurnManager.h"

#include "game/Input/Managers/GemInputController.h"
#include "game/Turn/Config/TurnConfig.h"
#include "game/Turn/Managers/TurnQueue.h"

namespace Game {

bool HeroTurn::LinkIsOneOf(const std::vector<engine::Ref<GemTypeConfig>>& types) {
  return GemInputController::instance->LinkTypeIsOneOf(types);
}

engine::Routine HeroTurn::Finish(engine::Ref<TurnConfig> turnConfig) {
  co_await engine::WaitForSeconds(turnConfig->delayAfterPlayerAttacks);
  TurnQueue::instance->NextStep();
}

}  // namespace Game
