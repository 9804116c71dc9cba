#pragma once
// A scripted player for the shipped campaign's fights: from the main menu through the chapter map's
// buttons to the first fight, the board read cell by cell, and links found and dragged with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Experience/Views/LevelUpPanel.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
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
      if (cell->GetState() != Game::CellState::Full || !gem ||
          gem->transform()->position() != cell->transform()->position())
        return false;
    }
  return true;
}

// A tutorial's prompt read (it takes a moment before a tap counts) and tapped away.
inline ::testing::AssertionResult ReadTutorialPrompt(engine::testing::Harness& h) {
  h.StepSeconds(0.7f);
  return TapButton(h, "TutorialBackdrop");
}

// The chapter map's buttons day by day (the next day, option A of an open choice in the day log,
// the first perk of a level-up, a tutorial's prompt) until the start-combat button can be pressed.
inline ::testing::AssertionResult MapToFightDay(engine::testing::Harness& h) {
  for (int taps = 0; taps < 40; ++taps) {
    const bool ready = h.RunUntil(
        [] {
          return Tappable("TutorialBackdrop") || Tappable("CardButton") || Tappable("FightButton") ||
                 Tappable("OptionA") || Tappable("NextDayButton");
        },
        600);
    if (!ready) return ::testing::AssertionFailure() << "the map offers no button to press\n" << h.LogText();
    if (Tappable("TutorialBackdrop")) {
      if (auto read = ReadTutorialPrompt(h); !read) return read;
      continue;
    }
    if (Tappable("CardButton")) {  // a level-up: the first perk offered
      if (auto picked = TapButton(h, "CardButton"); !picked) return picked;
      continue;
    }
    if (Tappable("FightButton")) return ::testing::AssertionSuccess();
    if (auto tapped = TapButton(h, Tappable("OptionA") ? "OptionA" : "NextDayButton"); !tapped) return tapped;
  }
  return ::testing::AssertionFailure() << "no fight day\n" << h.LogText();
}

// Into the run: the heroes a returning player has unlocked claimed, then the main menu's play
// button (unless the start-up went straight into a tutorial).
inline ::testing::AssertionResult StartRun(engine::testing::Harness& h) {
  auto ready = [] { return Tappable("ClaimButton") || Tappable("PlayButton") || Tappable("TutorialBackdrop"); };
  for (int claims = 0; claims < 8; ++claims) {
    if (!h.RunUntil(ready, 600))
      return ::testing::AssertionFailure() << "neither the main menu nor a tutorial\n" << h.LogText();
    if (!Tappable("ClaimButton")) break;
    if (auto claimed = TapButton(h, "ClaimButton"); !claimed) return claimed;
  }
  if (Tappable("PlayButton")) return TapButton(h, "PlayButton");
  return ::testing::AssertionSuccess();
}

// Into the run, then the map's buttons to the first fight day.
inline ::testing::AssertionResult PlayToFightDay(engine::testing::Harness& h) {
  if (auto started = StartRun(h); !started) return started;
  return MapToFightDay(h);
}

// The start-combat button pressed, and the fight up to its first input step on a full board.
inline ::testing::AssertionResult EnterFight(engine::testing::Harness& h) {
  if (auto fought = TapButton(h, "FightButton"); !fought) return fought;
  if (!h.RunUntil([] { return At(Game::TurnStep::PlayerInput) && BoardFull(); }, 600)) {
    return ::testing::AssertionFailure() << "the fight never asked for a link\n" << h.LogText();
  }
  return ::testing::AssertionSuccess();
}

// Into the run through the map, and into its first fight.
inline ::testing::AssertionResult StartFight(engine::testing::Harness& h) {
  if (auto day = PlayToFightDay(h); !day) return day;
  return EnterFight(h);
}

// From the map of a run under way, through its days into the next fight.
inline ::testing::AssertionResult ToNextFight(engine::testing::Harness& h) {
  if (auto day = MapToFightDay(h); !day) return day;
  return EnterFight(h);
}

// The board's gem types read once for a link search: the type of the gem on each position
// (null where there is no cell or no gem), and whether a link may start there (a full cell).
class LinkSearch {
 public:
  LinkSearch() : _width(Board().width()), _height(Board().height()) {
    _types.resize(static_cast<size_t>(_width) * _height);
    _hasGem.resize(_types.size());
    for (int x = 0; x < _width; ++x)
      for (int y = 0; y < _height; ++y) {
        Game::BoardCell* cell = Board()(x, y);
        Game::Gem* gem = cell ? cell->content() : nullptr;
        _hasGem[Index(x, y)] = gem != nullptr;
        _types[Index(x, y)] = gem ? gem->gemType.get() : nullptr;
      }
    CountGroups();
  }

  // How many gems the same-type group of neighbours around `cell` holds: no path from there is longer.
  size_t GroupSize(engine::Vector2Int cell) const { return _groupSize[Index(cell.x, cell.y)]; }

  // Extends `path` by neighbours (diagonals count; dx, then dy, from -1 to 1) of its first gem's
  // type not yet in it, depth first, until it holds `want` positions; false when it cannot.
  bool Grow(Path& path, size_t want) const {
    if (path.size() == want) return true;
    const engine::Vector2Int from = path.back();
    const Game::GemTypeConfig* type = _types[Index(path[0].x, path[0].y)];
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const engine::Vector2Int next{from.x + dx, from.y + dy};
        if (!Board().Contains(next.x, next.y) || !_hasGem[Index(next.x, next.y)]) continue;
        if (_types[Index(next.x, next.y)] != type) continue;
        if (std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        if (Grow(path, want)) return true;
        path.pop_back();
      }
    return false;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(x) * _height + y; }

  // Each gem's group: the gems of its type reached through neighbours (diagonals count), as Grow steps.
  void CountGroups() {
    _groupSize.assign(_types.size(), 0);
    std::vector<engine::Vector2Int> group;
    for (int x = 0; x < _width; ++x)
      for (int y = 0; y < _height; ++y) {
        if (!_hasGem[Index(x, y)] || _groupSize[Index(x, y)] > 0) continue;
        const Game::GemTypeConfig* type = _types[Index(x, y)];
        group.assign(1, {x, y});
        _groupSize[Index(x, y)] = 1;
        for (size_t i = 0; i < group.size(); ++i)
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
              const engine::Vector2Int next{group[i].x + dx, group[i].y + dy};
              if (!Board().Contains(next.x, next.y) || !_hasGem[Index(next.x, next.y)]) continue;
              if (_types[Index(next.x, next.y)] != type || _groupSize[Index(next.x, next.y)] > 0) continue;
              _groupSize[Index(next.x, next.y)] = 1;
              group.push_back(next);
            }
        for (const engine::Vector2Int& cell : group) _groupSize[Index(cell.x, cell.y)] = group.size();
      }
  }

  int _width, _height;
  std::vector<const Game::GemTypeConfig*> _types;
  std::vector<bool> _hasGem;
  std::vector<size_t> _groupSize;
};

// The first same-type path of neighbours (diagonals count) of the longest length up to `length`
// starting on a full cell whose gem type `wanted` accepts (any, without it); empty when there is
// none. Lengths are tried from the longest down, start cells column by column.
template <typename Wanted = std::nullptr_t>
Path FindLink(int length, Wanted&& wanted = nullptr) {
  const LinkSearch search;
  Path path;
  for (size_t want = static_cast<size_t>(length); want >= 2; --want)
    for (int x = 0; x < Board().width(); ++x)
      for (int y = 0; y < Board().height(); ++y) {
        if (Board().StateAt(x, y) != Game::CellState::Full) continue;
        if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<Wanted>>) {
          if (!wanted(*Board()(x, y)->content()->gemType)) continue;
        }
        if (search.GroupSize({x, y}) < want) continue;  // too small a group for a path of `want`
        path.assign(1, {x, y});
        if (search.Grow(path, want)) return path;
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

inline Game::Health& HeroHealth() {
  return *Game::PlayerManager::instance->GetPlayer()->gameObject()->GetComponent<Game::Health>();
}
// The fight is over: back on the map, or the level has ended.
inline bool FightOver() {
  return Game::GameModeManager::instance->currentGameMode() != Game::GameMode::Combat ||
         Game::GameStateManager::instance->currentGameState() != Game::GameState::Gameplay;
}
inline bool IsAttack(const Game::GemTypeConfig& type) {
  return type.name() != "GemHeal" && type.name() != "GemDefence";
}

// The level-up popup: the one found before while it lives, else the first in the loaded scenes.
inline Game::LevelUpPanel* LevelUpPopup() {
  static engine::Ref<Game::LevelUpPanel> found;
  if (!found) found = engine::FindFirstObjectByType<Game::LevelUpPanel>();
  return found.get();
}

// A perk card can be pressed: Tappable("CardButton"), asked only while the level-up popup is
// open. Every card is a perk card: the level-up popup's can be pressed only while its group lets
// them, the owned-perks panel's never.
inline bool PerkCardTappable() {
  Game::LevelUpPanel* popup = LevelUpPopup();
  return popup && popup->IsOpen() && Tappable("CardButton");
}

// `link` dragged and released, and the turn played out until the next input step on a resting
// board, a level-up's popup or the fight's end; false when none of them came.
inline bool PlayLink(engine::testing::Harness& h, const Path& link) {
  DragAlong(h, link);
  Release(link);
  h.Step();
  return h.RunUntil(
      [] { return FightOver() || (At(Game::TurnStep::PlayerInput) && BoardFull()) || PerkCardTappable(); }, 60 * 60);
}

// One turn of the scripted player: it picks the first perk of a level-up that is offered;
// otherwise at the input step on a resting board it links the longest attack group it finds (a
// heal group when the hero is low; with `linked`, first a group of a gem kind not in it, which it
// then adds), and the turn plays out until the next input step or the fight's end. False when the
// turn did not come round again.
inline bool PlayTurn(engine::testing::Harness& h, std::set<std::string>* linked = nullptr) {
  if (PerkCardTappable()) return static_cast<bool>(TapButton(h, "CardButton"));  // a level-up's first perk
  const bool low = HeroHealth().currentHealth() * 3 < HeroHealth().maxHealth();
  Path link = low ? FindLink(6, [](auto& t) { return t.name() == "GemHeal"; }) : Path{};
  if (link.size() < 3) link.clear();
  if (link.empty() && linked) link = FindLink(12, [&](auto& t) { return !linked->count(t.name()); });
  if (link.empty()) link = FindLink(12, IsAttack);
  if (link.empty()) link = FindLink(6);
  if (link.empty()) return false;
  if (linked) linked->insert(Board()(link[0])->content()->gemType->name());
  return PlayLink(h, link);
}

// Plays turns until the fight is over; false when a turn did not come round or `maxTurns` ran out.
inline bool PlayFight(engine::testing::Harness& h, int maxTurns = 60, std::set<std::string>* linked = nullptr) {
  for (int turn = 0; turn < maxTurns && !FightOver(); ++turn) {
    if (!PlayTurn(h, linked)) return false;
  }
  return FightOver();
}

}  // namespace e2e
