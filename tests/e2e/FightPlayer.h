#pragma once
// A scripted player for the shipped campaign's fights: from the main menu through the chapter map's
// buttons to the first fight, the board read cell by cell, and links found and dragged with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/e2e/Taps.h"

namespace e2e {

using Path = std::vector<engine::Vector2Int>;

inline bool At(Game::TurnStep step) {
  return Game::TurnQueue::instance && Game::TurnQueue::instance->CurrentStep() == step;
}
inline const Game::BoardGrid& Board() { return Game::BoardManager::instance->board; }

// Every cell that holds a place on the board holds a gem resting on it.
inline bool BoardFull() {
  if (!Game::BoardManager::instance) return false;
  for (int x = 0; x < Board().width(); ++x)
    for (int y = 0; y < Board().height(); ++y) {
      Game::BoardCell* cell = Board()(x, y);
      if (!cell || cell->GetState() == Game::CellState::None) continue;
      Game::Gem* gem = cell->content();
      if (cell->GetState() != Game::CellState::Full || !gem || gem->transform()->position() != cell->transform()->position())
        return false;
    }
  return true;
}

// The main menu's play button, then the chapter map's buttons day by day (the next day, option A
// of an open choice in the day log) until the start-combat button can be pressed.
inline ::testing::AssertionResult PlayToFightDay(engine::testing::Harness& h) {
  if (auto played = TapButton(h, "PlayButton"); !played) return played;
  for (int taps = 0; taps < 40; ++taps) {
    const bool ready = h.RunUntil([] { return Tappable("FightButton") || Tappable("OptionA") || Tappable("NextDayButton"); }, 600);
    if (!ready) return ::testing::AssertionFailure() << "the map offers no button to press\n" << h.LogText();
    if (Tappable("FightButton")) return ::testing::AssertionSuccess();
    if (auto tapped = TapButton(h, Tappable("OptionA") ? "OptionA" : "NextDayButton"); !tapped) return tapped;
  }
  return ::testing::AssertionFailure() << "no fight day\n" << h.LogText();
}

// Into the run through the map, the start-combat button pressed, and the fight up to its first
// input step on a full board.
inline ::testing::AssertionResult StartFight(engine::testing::Harness& h) {
  if (auto day = PlayToFightDay(h); !day) return day;
  if (auto fought = TapButton(h, "FightButton"); !fought) return fought;
  if (!h.RunUntil([] { return At(Game::TurnStep::PlayerInput) && BoardFull(); }, 600)) {
    return ::testing::AssertionFailure() << "the fight never asked for a link\n" << h.LogText();
  }
  return ::testing::AssertionSuccess();
}

// The first same-type path of neighbours (diagonals count) of the longest length up to `length`
// whose gem type `wanted` accepts; empty when there is none.
inline Path FindLink(int length, const std::function<bool(const Game::GemTypeConfig&)>& wanted = nullptr) {
  std::function<bool(Path&, size_t)> grow = [&](Path& path, size_t want) {
    if (path.size() == want) return true;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const engine::Vector2Int next{path.back().x + dx, path.back().y + dy};
        Game::BoardCell* cell = Board()(next);
        if (!cell || !cell->content() || cell->content()->gemType != Board()(path[0])->content()->gemType) continue;
        if (std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        if (grow(path, want)) return true;
        path.pop_back();
      }
    return false;
  };
  for (size_t want = static_cast<size_t>(length); want >= 2; --want)
    for (int x = 0; x < Board().width(); ++x)
      for (int y = 0; y < Board().height(); ++y) {
        if (Board().StateAt(x, y) != Game::CellState::Full) continue;
        if (wanted && !wanted(*Board()(x, y)->content()->gemType)) continue;
        Path path{{x, y}};
        if (grow(path, want)) return path;
      }
  return {};
}

inline engine::Vector2 ScreenOf(engine::Vector3 world) {
  engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}
inline engine::Vector2 ScreenOf(engine::Vector2Int cell) { return ScreenOf(Board()(cell)->transform()->position()); }

// Presses on the path's first gem and moves across the rest, a frame per gem; the pointer stays
// down until Release.
inline void DragAlong(engine::testing::Harness& h, const Path& link) {
  engine::Input::InjectPointerDown(ScreenOf(link[0]));
  h.Step();
  for (size_t i = 1; i < link.size(); ++i) {
    engine::Input::InjectPointerMove(ScreenOf(link[i]));
    h.Step();
  }
}
inline void Release(const Path& link) { engine::Input::InjectPointerUp(ScreenOf(link.back())); }

}  // namespace e2e
