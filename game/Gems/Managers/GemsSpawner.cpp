/*
 * Fills empty board cells with weighted random gems and lets gems fall into gaps. Two flags hold
 * the first fill back until both the board and gameplay are ready; later, the turn queue's refill
 * step starts a coroutine that drops gems, refills the board and hands the turn on. The drop has
 * to come before the refill, or new gems would take the gaps that existing ones should fall into.
 * Cells change hands at once, while the tweens only catch up on screen.
 */
#include "game/Gems/Managers/GemsSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Config/GemsConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::GemsSpawner);

namespace Game {

void GemsSpawner::Describe(engine::Fields<GemsSpawner> f) {
  Singleton::Describe(f);
  f.Add("gemsConfig", &GemsSpawner::gemsConfig);
}

void GemsSpawner::OnAwake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &GemsSpawner::OnGameStateChanged);
  ListenWhileEnabled(BoardManager::BoardReady, &GemsSpawner::OnBoardReady);
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &GemsSpawner::OnTurnStepChanged);
}

void GemsSpawner::OnGameStateChanged(GameState newState, GameState) {
  if (newState == GameState::Gameplay) {
    _gameplayStarted = true;
    if (_boardReady) RefillBoard(true);
  } else if (newState == GameState::GameOver) {
    // Cleared with the gameplay flag so that the next level waits for its own board; left set, it
    // would let Gameplay start a fill before that board has reported.
    _boardReady = false;
    _gameplayStarted = false;
  }
}

void GemsSpawner::OnBoardReady() {
  _boardReady = true;
  if (_gameplayStarted) RefillBoard(true);
}

void GemsSpawner::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::GemsRefill) StartCoroutine(UpdateGems(), "GemsSpawner.UpdateGems");
}

engine::GameObject* GemsSpawner::GetRandomGem() { return GetRandomGem(engine::Random::Value()); }

engine::GameObject* GemsSpawner::GetRandomGem(float fraction) {
  const auto& gems = gemsConfig->gems;
  if (gems.empty()) {
    engine::Log::Error("GemsSpawner on '{}': GemsConfig '{}' lists no gems to draw from", name(), gemsConfig->name());
    return nullptr;
  }
  auto weightOf = [](const RandomGem& entry) { return entry.weight; };
  // With weights 1, 2 and 1 and a fraction of 0.5, the threshold is 2 and the running sums are 1,
  // 3 and 4, so index 1 is chosen.
  int index = engine::WeightedIndex(gems, weightOf, fraction);
  if (index < 0) index = engine::Random::Range(0, static_cast<int>(gems.size()));
  return gems[index].gemConfig->prefab.get();
}

void GemsSpawner::RefillBoard(bool immediate) {
  // Tested before the loop because GetRandomGem gives null for an empty list, which would end in
  // the throw below at the first empty cell.
  if (gemsConfig->gems.empty()) {
    engine::Log::Error("GemsSpawner on '{}': GemsConfig '{}' lists no gems; the board is not filled", name(),
                       gemsConfig->name());
    return;
  }
  const GemRefill& refill = gemsConfig->refill;
  const BoardGrid& board = BoardManager::instance->board;
  for (const engine::Vector2Int at : board.Positions()) {
    BoardCell* cell = board(at);
    if (!cell || cell->GetState() != CellState::Empty) continue;
    engine::GameObject* prefab = GetRandomGem();
    if (!prefab) throw engine::MissingReference("missing gem template in GemsConfig '" + gemsConfig->name() + "'");
    const engine::Vector3 target = cell->transform()->position();
    // Each gem starts the same distance above its own cell: with an offset of 5, cells at heights
    // 2 and 3 get gems starting at 7 and 8, which keep their spacing as they fall.
    engine::GameObject* object = ObjectPoolManager::instance->Spawn(
        *prefab, target + engine::Vector3::up() * refill.gemSpawnUpOffset, engine::Quaternion::identity());
    Gem* gem = object->GetComponent<Gem>();
    if (!gem) throw engine::MissingReference("gem template '" + prefab->name() + "' has no Gem");
    cell->SetContent(gem);
    gem->SetParent(cell);
    // A tween left on a pooled transform would compete with the placement below.
    engine::Tween::KillAll(gem->transform(), false);
    if (immediate) {
      gem->transform()->SetPosition(target);
    } else {
      engine::TransformTween::Move(gem->transform(), target, refill.gemSpawnFallDownTime).SetEase(refill.gemFallEase);
    }
  }
}

void GemsSpawner::MoveGemsDown() {
  const GemRefill& refill = gemsConfig->refill;
  const BoardGrid& board = BoardManager::instance->board;
  bool moved = true;
  // One scan can carry a gem down several cells, but a gem stacked above it needs another. In a
  // column of height 4 with gems at y 2 and 3, the first scan takes the lower gem to 0, the second
  // takes the upper one to 1, and the third moves nothing and ends the loop.
  while (moved) {
    moved = false;
    for (int x = 0; x < board.width(); ++x) {
      // Starts one below the top row, because each step also reads the cell at y + 1.
      for (int y = board.height() - 2; y >= 0; --y) {
        BoardCell* upper = board(x, y + 1);
        BoardCell* lower = board(x, y);
        if (!upper || !lower || upper->GetState() != CellState::Full || lower->GetState() != CellState::Empty) continue;
        Gem* gem = upper->content();
        if (!gem) continue;  // a Full cell without a live gem: nothing to move
        gem->SetParent(lower);
        lower->SetContent(gem);
        upper->SetContent(nullptr);
        // The next step down reads this cell as its upper one, so marking it Full here is what
        // lets the gem go on falling within the same scan.
        lower->SetState(CellState::Full);
        upper->SetState(CellState::Empty);
        engine::Tween::KillAll(gem->transform(), false);
        engine::TransformTween::Move(gem->transform(), lower->transform()->position(), refill.gemFallDownTime)
            .SetEase(refill.gemFallEase);
        moved = true;
      }
    }
  }
}

engine::Routine GemsSpawner::UpdateGems() {
  if (!BoardManager::instance) co_return;
  MoveGemsDown();
  // Matches the duration of the fall tweens, so new gems appear only once the old ones have had
  // time to land.
  co_await engine::WaitForSeconds(gemsConfig->refill.gemFallDownTime);
  // Tested again because the board can go away during the wait, and RefillBoard dereferences the
  // instance.
  if (!BoardManager::instance) co_return;
  RefillBoard(false);
  co_await engine::WaitForSeconds(gemsConfig->refill.gemSpawnFallDownTime);
  TurnQueue::instance->NextStep();
}

}  // namespace Game
