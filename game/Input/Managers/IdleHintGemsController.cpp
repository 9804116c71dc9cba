/*
 * Counts idle time frame by frame and, once enough has passed, searches the board in random order
 * for a connected group of same-type gems to pulse. Update drives it all: it either calls
 * StopHinting or lets the time grow towards Hint, which fills _hintedGems through TryAddNextGem
 * and then calls HighlightHintedGems. _hintedGems is both the result and the search's record of
 * visited gems, while _isHinting keeps Update from starting a second search during a pulse.
 */
#include "game/Input/Managers/IdleHintGemsController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTween.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Gems/Views/Gem.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::IdleHintGemsController);

namespace Game {

void IdleHintGemsController::Describe(engine::Fields<IdleHintGemsController> f) {
  f.Add("_minIdleTime", &IdleHintGemsController::_minIdleTime);
}

void IdleHintGemsController::Update() {
  if (!GameModeManager::instance || !TurnQueue::instance) return;
  if (engine::Input::pointerHeld() || GameModeManager::instance->currentGameMode() != GameMode::Combat ||
      TurnQueue::instance->CurrentStep() != TurnStep::PlayerInput) {
    StopHinting();
    return;
  }
  _currentIdleTime += engine::Time::deltaTime();
  if (_currentIdleTime >= _minIdleTime && !_isHinting) Hint();
  // Passes on the time still missing: with a limit of 3 and 1.2 counted, 1.8. After a search that
  // found nothing it is zero or negative, because the count is not reset.
  if (!_isHinting) engine::Runtime::Get().WakeAfter(_minIdleTime - _currentIdleTime);
}

std::vector<int> IdleHintGemsController::ShuffledOrder(int count) {
  std::vector<std::pair<int, int>> keyed;  // (key, index)
  keyed.reserve(count);
  for (int i = 0; i < count; ++i) keyed.emplace_back(_random.Next(), i);
  // Only the keys are compared: keys 7, 2, 5 for indexes 0, 1, 2 give the order 1, 2, 0.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  order.reserve(count);
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

void IdleHintGemsController::Hint() {
  if (!BoardManager::instance) return;
  const BoardGrid& board = BoardManager::instance->board;
  for (int x : ShuffledOrder(board.width())) {
    for (int y : ShuffledOrder(board.height())) {
      BoardCell* cell = board(x, y);
      if (!cell || cell->GetState() != CellState::Full || !cell->content()) continue;
      _hintedGems.clear();
      _hintedGems.push_back(cell->content());
      TryAddNextGem(x, y, board);
      // A size of 1 means that the starting gem has no matching neighbour, so the search goes on
      // to the next cell.
      if (_hintedGems.size() > 1) {
        HighlightHintedGems();
        _isHinting = true;
        return;
      }
    }
  }
  // Drops the lone gem left by the last start tried, so that hintedGems() is empty after a failed
  // search.
  _hintedGems.clear();
}

void IdleHintGemsController::TryAddNextGem(int x, int y, const BoardGrid& board) {
  BoardCell* from = board(x, y);
  Gem* origin = from ? from->content() : nullptr;
  if (!origin) return;
  for (int i = x - 1; i <= x + 1; ++i) {
    for (int j = y - 1; j <= y + 1; ++j) {
      if ((i == x && j == y) || !board.Contains(i, j)) continue;
      BoardCell* cell = board(i, j);
      if (!cell || cell->GetState() != CellState::Full) continue;
      Gem* gem = cell->content();
      if (!gem || gem->gemType != origin->gemType || InHint(gem)) continue;
      // The gem is listed before the recursion so that InHint turns its neighbours back from it;
      // otherwise two matching gems would visit each other without end.
      _hintedGems.push_back(gem);
      TryAddNextGem(i, j, board);
    }
  }
}

bool IdleHintGemsController::InHint(const Gem* gem) const {
  return std::any_of(_hintedGems.begin(), _hintedGems.end(), [gem](const engine::Ref<Gem>& g) { return g == gem; });
}

void IdleHintGemsController::HighlightHintedGems() {
  for (const engine::Ref<Gem>& gem : _hintedGems) {
    if (!gem) continue;
    // These loops never finish by themselves, so the tweens are kept for StopHinting to end.
    _tweens.push_back(engine::TransformTween::Scale(gem->view.get(), kPulseScale, kPulseTime)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetLoops(-1, engine::LoopType::Yoyo));
  }
}

void IdleHintGemsController::StopHinting() {
  _isHinting = false;
  _currentIdleTime = 0;
  for (engine::Tween& tween : _tweens) {
    // The rewind has to come before the kill, which by itself would leave the view at whatever
    // scale the pulse had reached.
    tween.Rewind();
    tween.Kill(false);
  }
  _tweens.clear();
  _hintedGems.clear();
}

}  // namespace Game
