#pragma once
// Game::IdleHintGemsController — after the player has been idle for `_minIdleTime` seconds of the
// input step, makes one group of neighbouring same-type gems pulse.
//
// Every frame:
// 1. without a game mode manager or a turn queue: nothing;
// 2. while the primary pointer is held, the mode is not Combat or the step is not PlayerInput:
//    StopHinting (so a press, or any other step, ends a hint and restarts the count);
// 3. otherwise the frame's game delta is added to the idle time; once it reaches `_minIdleTime`
//    and no hint shows, Hint runs — again every frame while it finds no group.
//
// Hint(): the columns are visited in an order shuffled by one random key per column (drawn from
// `_random`, a generator made once per controller; equal keys keep the natural order), and within
// each column its rows likewise with fresh keys. The first Full cell whose gem's 8-connected group
// of same-type gems (TryAddNextGem, depth first) holds two or more gems gives the hint:
// HighlightHintedGems, and the hint shows. Holes, empty cells and grid positions without a cell
// never join a group. The hint does not look at the link's minimum length.
// HighlightHintedGems(): each gem's view pulses to scale kPulseScale over kPulseTime with InOutQuad,
// back and forth without end; the tweens are kept.
// StopHinting(): the hint stops showing, the idle time returns to 0, each kept tween is rewound
// (the view goes back to its scale from before the pulse) and killed without completing; the
// lists are cleared. A tween already killed elsewhere (a pick-up completes it) is left alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace Game {

class BoardGrid;
class Gem;

class IdleHintGemsController : public engine::Behaviour {
 public:
  static constexpr float kPulseScale = 1.15f;
  static constexpr float kPulseTime = 0.6f;

  void Hint();
  void TryAddNextGem(int x, int y, const BoardGrid& board);
  void HighlightHintedGems();
  void StopHinting();

  bool isHinting() const { return _isHinting; }
  const std::vector<engine::Ref<Gem>>& hintedGems() const { return _hintedGems; }

  static void Describe(engine::Fields<IdleHintGemsController> f);

 protected:
  void Update() override;

 private:
  // 0 .. count - 1 ordered by one fresh key per index; equal keys keep their order.
  std::vector<int> ShuffledOrder(int count);
  bool InHint(const Gem* gem) const;

  float _minIdleTime = 3;
  float _currentIdleTime = 0;
  bool _isHinting = false;
  std::vector<engine::Ref<Gem>> _hintedGems;
  std::vector<engine::Tween> _tweens;
  engine::ShuffleRandom _random;
};

}  // namespace Game
