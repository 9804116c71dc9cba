/*
 * Keeps a non-negative defence value and announces it after storing, so a listener that reads
 * currentDefence() sees the number it was passed.
 */
#include "game/Defence/Defence.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::Defence);

namespace Game {

void Defence::Describe(engine::Fields<Defence> f) {
  f.Add("fullDefence", &Defence::fullDefence);
  f.Add("_currentDefence", &Defence::_currentDefence);
}

void Defence::SetCurrentDefence(int value) {
  _currentDefence = std::max(0, value);
  DefenceChanged.Raise(_currentDefence);
}

}  // namespace Game
