#pragma once
// Game::BoardCell — one cell of the board, on each cell object: its state, its place in the grid
// (boardID) and the gem it holds (content).
//
// Invariant kept by SetContent: a cell is Full exactly when it holds a gem and Empty when it holds
// none; None cells (holes) hold none. Other code changes a cell only through SetContent and
// SetState.
//
// - SetState(s): stores s; `_view` is shown exactly when s is not None. `editor` has no effect.
// - SetContent(gem): stores the gem (or none), then SetState(Full) with a gem, SetState(Empty)
//   without one — also on a None cell, which then shows and counts as Full.
// - Init(s, x, y): boardID = (x, y), then SetState(s).
// - Render(on): shows or hides `_view` without touching the state.
// - When the cell object is enabled, `_view` is shown exactly when the state is not None.
// `_view` is required: a cell without one fails these calls with engine::MissingReference.
//
//   {"type": "BoardCell", "fields": {"_cellState": "None", "_view": {"object": "view"}}}
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/Board/CellState.h"

namespace Game {

class Gem;

class BoardCell : public engine::Behaviour {
 public:
  // (column, row) in the board's grid; set by Init and by the board manager.
  engine::Vector2Int boardID;

  Gem* content() const { return _content.get(); }

  void SetState(CellState newState, bool editor = false);
  void SetContent(Gem* gem);
  void Init(CellState newState, int x, int y);
  CellState GetState() const { return _cellState; }
  void Render(bool on);

  static void Describe(engine::Fields<BoardCell> f);

 protected:
  void OnEnable() override;

 private:
  CellState _cellState = CellState::Empty;
  engine::Ref<engine::GameObject> _view;
  engine::Ref<Gem> _content;
};

}  // namespace Game
