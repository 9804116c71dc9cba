#pragma once
// A small board world for the board, gem and input tests: the game's managers built in code over
// the test content (tests/data/game: BoardTest* assets and templates), a main camera over a board
// at the origin, an authored board from a picture of letters, and pointer drags over its cells.
//
// Board pictures list rows top first, one character per column:
//   'A' 'B' 'C'  an Empty cell holding a pre-placed gem of type BoardTestGemA/B/C
//   '_'          an Empty cell          'x'  a hole (a None cell)          '.'  no cell at all
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/game/GameTest.h"

namespace BoardTest {

using Rows = std::vector<std::string>;

// The JSON of an authored board object: a BoardManager with its cells and pre-placed gems as
// children, `extraChildren` (objects, comma-separated) after them.
inline std::string AuthoredBoardJson(const Rows& rowsTopFirst, const std::string& extraChildren = {}) {
  std::string children;
  auto add = [&](const std::string& object) { children += (children.empty() ? "" : ",\n") + object; };
  const int height = static_cast<int>(rowsTopFirst.size());
  for (int r = 0; r < height; ++r) {
    const int y = height - 1 - r;
    for (int x = 0; x < static_cast<int>(rowsTopFirst[r].size()); ++x) {
      const char c = rowsTopFirst[r][x];
      if (c == '.') continue;
      const std::string at = "[" + std::to_string(x) + ", " + std::to_string(y) + ", 0]";
      const std::string view = "v" + std::to_string(x) + "_" + std::to_string(y);
      add(R"({"name": "Cell", "position": )" + at +
          R"(, "components": [{"type": "BoardCell", "fields": {"_cellState": ")" + (c == 'x' ? "None" : "Empty") +
          R"(", "_view": {"object": ")" + view + R"("}}}], "children": [{"name": "View", "id": ")" + view + R"("}]})");
      if (c >= 'A' && c <= 'C') add(std::string(R"({"template": "BoardTestGem)") + c + R"(", "position": )" + at + "}");
    }
  }
  if (!extraChildren.empty()) add(extraChildren);
  return R"({"name": "Board", "components": [{"type": "BoardManager", "fields": {"_boardConfig": "BoardTestConfig"}}],
    "children": [)" +
         children + "]}";
}

class World : public GameTest::Fixture {
 protected:
  // The managers a board needs, and a camera looking at (1.5, 1.5) with 120 pixels per unit.
  void BuildManagers(const std::string& gemsConfig = "BoardTestGems") {
    Build(R"({"name": "Camera", "position": [1.5, 1.5, -10],
      "components": [{"type": "Camera", "fields": {"orthographicSize": 4, "isMain": true}}]})");
    Build(R"({"name": "Managers", "children": [
      {"name": "GameStateManager", "components": [{"type": "GameStateManager"}]},
      {"name": "GameModeManager", "components": [{"type": "GameModeManager"}]},
      {"name": "ArenaModeManager", "components": [{"type": "ArenaModeManager"}]},
      {"name": "TurnQueue", "components": [{"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}]},
      {"name": "Pools", "components": [{"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}}]},
      {"name": "Sound", "components": [{"type": "AudioSource"},
        {"type": "SoundManager", "fields": {"_soundConfig": "BoardTestSounds", "_settingsConfig": "TestSettings"}}]},
      {"name": "Haptics", "components": [
        {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]},
      {"name": "Gems", "components": [{"type": "GemsSpawner", "fields": {"gemsConfig": ")" +
          gemsConfig + R"("}},
        {"type": "GemInputController", "fields": {"config": ")" +
          gemsConfig + R"("}},
        {"type": "IdleHintGemsController", "fields": {"_minIdleTime": 1}}]}
    ]})");
  }

  Game::BoardManager* BuildGeneratedBoard() {
    return BuildComponent<Game::BoardManager>(
        R"({"name": "Board", "components": [{"type": "BoardManager", "fields": {"_boardConfig": "BoardTestConfig"}}]})");
  }
  Game::BoardManager* BuildAuthoredBoard(const Rows& rowsTopFirst) {
    return BuildComponent<Game::BoardManager>(AuthoredBoardJson(rowsTopFirst));
  }

  // Gameplay, then Combat, then the walk-in: the queue rests at PlayerInput.
  void StartFight() {
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
    Game::GameModeManager::instance->ChangeGameMode(Game::GameMode::Combat);
    ASSERT_TRUE(h.RunUntil([] { return Game::TurnQueue::instance->CurrentStep() == Game::TurnStep::PlayerInput; }))
        << h.LogText();
  }

  // Empties the cells that `picture` shows as '_' (the first fill of Gameplay filled them), as the
  // scoring leaves cells: their gems go back to their pools.
  void EmptyAsIn(const Rows& picture) {
    const int height = static_cast<int>(picture.size());
    for (int r = 0; r < height; ++r)
      for (int x = 0; x < static_cast<int>(picture[r].size()); ++x)
        if (picture[r][x] == '_' && GemAt(x, height - 1 - r)) {
          Game::Gem* gem = GemAt(x, height - 1 - r);
          Cell(x, height - 1 - r)->SetContent(nullptr);
          gem->SetParent(nullptr);
          Game::ObjectPoolManager::instance->Despawn(*gem->gameObject());
        }
  }

  const Game::BoardGrid& board() const { return Game::BoardManager::instance->board; }
  Game::BoardCell* Cell(int x, int y) const { return board()(x, y); }
  Game::Gem* GemAt(int x, int y) const { return Cell(x, y) ? Cell(x, y)->content() : nullptr; }

  // The board as a picture (rows top first): the type letter of each Full cell's gem, '_' Empty,
  // 'x' None, '.' no cell; '!' a Full cell without a gem or a gem whose parent is another cell.
  Rows Picture() const {
    Rows out;
    for (int y = board().height() - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < board().width(); ++x) {
        Game::BoardCell* cell = Cell(x, y);
        if (!cell) {
          row += '.';
          continue;
        }
        switch (cell->GetState()) {
          case Game::CellState::None: row += 'x'; break;
          case Game::CellState::Empty: row += cell->content() ? '!' : '_'; break;
          case Game::CellState::Full: {
            Game::Gem* gem = cell->content();
            row += gem && gem->parent() == cell ? gem->gemType->name().back() : '!';
            break;
          }
        }
      }
      out.push_back(row);
    }
    return out;
  }

  engine::Vector2 ScreenOf(int x, int y) const {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(Cell(x, y)->transform()->position());
    return {s.x, s.y};
  }
  // One frame per pointer sample, as a player's drag arrives.
  void Press(int x, int y) {
    engine::Input::InjectPointerDown(ScreenOf(x, y));
    h.Step();
  }
  void MoveTo(int x, int y) {
    engine::Input::InjectPointerMove(ScreenOf(x, y));
    h.Step();
  }
  void Release() {
    engine::Input::InjectPointerUp(engine::Input::pointerPosition());
    h.Step();
  }
  // The link as board positions, in order ((-1, -1) for a gem no cell holds).
  std::vector<engine::Vector2Int> Link() const {
    std::vector<engine::Vector2Int> out;
    for (auto& gem : Game::GemInputController::instance->pickedUpGems) {
      out.push_back(gem && gem->parent() ? gem->parent()->boardID : engine::Vector2Int{-1, -1});
    }
    return out;
  }

  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (auto& p : engine::Audio::Get().recorder()->played()) out.push_back(p.clip);
    return out;
  }
  const std::vector<engine::HapticPreset>& Haptics() { return engine::Haptics::Get().played(); }
};

}  // namespace BoardTest
