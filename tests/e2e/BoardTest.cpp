// Plays the shipped board from the main menu through the chapter map into a fight: the level's
// board fills, a scripted drag links gems, the input step ends, the gems are taken and the board
// refills; the authored board of the second level; and a screenshot of a link in progress, drawn
// by the SDL backend offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/Board/Managers/BoardManager.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Gems/Config/GemTypeConfig.h"
#include "game/Gems/Config/GemsConfig.h"
#include "game/Gems/Views/Gem.h"
#include "game/Input/Managers/GemInputController.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using e2e::Path;
using e2e::ScreenOf;
using engine::Vector2;
using engine::Vector2Int;
using Game::BoardManager;
using Game::CellState;
using Game::Gem;
using Game::TurnQueue;
using Game::TurnStep;

// Googletest makes a new fixture, and so a new harness, for each test. Booting is left out of
// SetUp because the template test only reads assets, and the screenshot test opens its screen
// before it boots.
class ShippedBoard : public ::testing::Test {
 protected:
  void SetUp() override { h.UseContent(GQ_CONTENT_DIR); }

  // Boots the shipped game with the saved level `level` (0 = the first) and plays from the start
  // (the main menu, or the second level's tutorial) into the first fight, up to its first input
  // step on a full board.
  void Boot(int level = 0) {
    // Saved before the boot, so that the boot finds this level in the saves. The function returns
    // void because the ASSERT macros need it.
    Game::DataManager::SetInt(Game::SaveKeys::currentLevel, level);
    ASSERT_TRUE(e2e::BootTheGame(h));
    ASSERT_TRUE(e2e::StartFight(h));
  }
  static bool AtInput() { return e2e::At(TurnStep::PlayerInput); }
  static bool Full() { return e2e::BoardFull(); }
  static const Game::BoardGrid& board() { return e2e::Board(); }
  // Null for a cell without a gem; the position has to lie on the board.
  static Gem* GemAt(Vector2Int p) { return board()(p)->content(); }
  // Warnings of the board and the gems.
  int Problems() const {
    // Counted by fragments of the message text, so these have to follow the wording of the
    // warnings, or the count stays at zero whatever happens.
    return h.CountLog(engine::LogLevel::Warning, "BoardManager on") +
           h.CountLog(engine::LogLevel::Warning, "GemsSpawner on");
  }

  engine::testing::Harness h;
};

TEST_F(ShippedBoard, EveryGemTypeHasATemplateOfItsOwnTypeWithAPictureAColliderAndParticles) {
  auto* gems = engine::Assets::Get<Game::GemsConfig>("GemsConfig");
  ASSERT_NE(gems, nullptr);
  // A multiset, so two gem types with the same kind of effect show up as a duplicate and fail the
  // comparison, which a plain set would hide.
  std::multiset<std::string> kinds;
  for (const Game::RandomGem& entry : gems->gems) {
    Game::GemTypeConfig* type = entry.gemConfig.get();
    ASSERT_NE(type, nullptr);
    EXPECT_GT(entry.weight, 0) << type->name();
    ASSERT_TRUE(type->prefab) << type->name();
    Gem* gem = type->prefab->GetComponent<Gem>();
    ASSERT_NE(gem, nullptr) << type->name();
    // The reference has to hold both ways: the config names the template, and the gem on the
    // template names that same config.
    EXPECT_EQ(gem->gemType.get(), type);
    auto* picture = gem->view->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr) << type->name();
    EXPECT_TRUE(picture->sprite) << type->name();
    EXPECT_NE(type->prefab->GetComponent<engine::Collider2D>(), nullptr) << type->name();
    EXPECT_TRUE(gem->connectionCicle && gem->connectionLine) << type->name();
    EXPECT_TRUE(type->destroyParticle && type->chargeParticle) << type->name();
    Game::GemEffectConfig* effect = type->effectConfig.get();
    // A type without an effect config counts as healing, and an effect of a class not listed
    // becomes "?", which fails the comparison below. The first cast that fits wins, so a class
    // derived from another listed one would have to be tested before its base.
    kinds.insert(!effect                                                   ? "heal"
                 : dynamic_cast<Game::AttackGemEffectConfig*>(effect)      ? "attack"
                 : dynamic_cast<Game::ChainAttackGemEffectConfig*>(effect) ? "chain"
                 : dynamic_cast<Game::AOEAttackGemEffectConfig*>(effect)   ? "area"
                 : dynamic_cast<Game::DOTAttackGemEffectConfig*>(effect)   ? "dot"
                 : dynamic_cast<Game::DefenceGemEffectConfig*>(effect)     ? "defence"
                                                                           : "?");
  }
  EXPECT_EQ(kinds, (std::multiset<std::string>{"attack", "chain", "area", "dot", "defence", "heal"}));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ShippedBoard, TheLevelBoardFillsAndAScriptedDragOverAPairEndsTheInputAndTheBoardRefillsToFull) {
  Boot();
  EXPECT_EQ(board().width(), 7);
  EXPECT_EQ(board().height(), 6);
  std::vector<TurnStep> heard;
  // Joined only after the boot has reached the input step, so the first step heard is the one the
  // release brings about.
  engine::EventToken t = TurnQueue::TurnStepChanged.Join([&](TurnStep s) { heard.push_back(s); });

  const Path pair = e2e::FindLink(2);
  ASSERT_EQ(pair.size(), 2u) << "the seeded board has a pair";
  e2e::DragAlong(h, pair);
  // The drag leaves the pointer held, so both gems are still picked up here; only the release
  // below hands the link over.
  EXPECT_EQ(Game::GemInputController::instance->pickedUpGems.size(), 2u);
  e2e::Release(pair);
  h.Step();
  // Fatal, because reading the front of an empty vector is undefined.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), TurnStep::ScoreCalculation) << "the release ends the input step";

  // The turn has already left the input step, so this cannot be met at once: it waits for the next
  // turn's input on a full board.
  ASSERT_TRUE(h.RunUntil([&] { return AtInput() && Full(); }, 600)) << h.LogText();
  // The event is static and the listener refers to the local vector, so it has to be taken off
  // before that vector goes.
  TurnQueue::TurnStepChanged.Leave(t);
  EXPECT_NE(std::find(heard.begin(), heard.end(), TurnStep::GemsRefill), heard.end());
  EXPECT_TRUE(Game::GemInputController::instance->pickedUpGems.empty()) << "the next turn cleared the link";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  EXPECT_EQ(Problems(), 0) << h.LogText();
}

TEST_F(ShippedBoard, TheAuthoredBoardKeepsItsHolesAndPrePlacedGemsAndFillsTheRest) {
  Boot(1);
  ASSERT_EQ(board().width(), 7);
  ASSERT_EQ(board().height(), 6);
  // The four corners of the 7 by 6 board, where x runs from 0 to 6 and y from 0 to 5.
  for (Vector2Int hole : Path{{0, 0}, {6, 0}, {0, 5}, {6, 5}}) {
    EXPECT_EQ(board().StateAt(hole.x, hole.y), CellState::None);
    EXPECT_EQ(board()(hole)->content(), nullptr);
  }
  for (Vector2Int p : Path{{1, 3}, {2, 3}, {3, 3}}) {
    ASSERT_NE(GemAt(p), nullptr);
    EXPECT_EQ(GemAt(p)->gemType->name(), "GemAttack");
    // The type alone would prove little, since a random fill could put the same gem here; the
    // parent tells the authored gem apart.
    EXPECT_EQ(GemAt(p)->transform()->parent(), BoardManager::instance->transform()) << "a pre-placed gem";
  }
  EXPECT_EQ(GemAt({3, 5})->gemType->name(), "GemHeal");
  EXPECT_EQ(GemAt({5, 2})->gemType->name(), "GemDefence");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  EXPECT_EQ(Problems(), 0) << h.LogText();
}

TEST_F(ShippedBoard, AScreenshotOfALinkInProgressShowsTheGemsTheMarkersAndTheLine) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  Boot();
  const Path link = e2e::FindLink(3);
  // Three gems are asked for, but two are enough for the checks: one pair already has markers and
  // a line.
  ASSERT_GE(link.size(), 2u);
  e2e::DragAlong(h, link);
  h.StepSeconds(0.5f);  // the pick-up grows have ended; the pointer is still held
  ASSERT_EQ(Game::GemInputController::instance->pickedUpGems.size(), link.size());

  const e2e::Image shot = screen.Shoot("board_link.png");
  ASSERT_TRUE(shot) << IMG_GetError() << h.LogText();

  auto pixel = [&](Vector2 at) { return e2e::PixelAt(shot.get(), at); };
  // Strong red and green with a middling blue. The upper limit on blue keeps white out: 245, 197,
  // 66 counts as gold, while 255, 255, 255 does not.
  auto gold = [](e2e::Rgb p) { return p.r > 220 && p.g > 190 && p.b > 60 && p.b < 160; };
  auto goldAround = [&](Vector2 c) {
    int n = 0;
    // A square of 69 by 69 pixels around the centre, 4761 in all, of which a marker must turn more
    // than 150 gold.
    for (int dy = -34; dy <= 34; ++dy)
      for (int dx = -34; dx <= 34; ++dx) n += gold(pixel({c.x + dx, c.y + dy}));
    return n;
  };
  for (Vector2Int p : link)
    EXPECT_GT(goldAround(ScreenOf(p)), 150) << "the marker of the linked gem at " << p.x << ", " << p.y;
  // A gem outside the link (and not touching it) shows no marker.
  for (int x = 0; x < board().width(); ++x)
    for (int y = 0; y < board().height(); ++y) {
      bool near = false;
      // Diagonal neighbours count as near as well: a linked gem at 2, 3 rules out x 1 to 3 with y
      // 2 to 4, where its marker or line might reach into the square being counted.
      for (Vector2Int p : link) near |= std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1;
      if (!near) {
        // The limit is 30 rather than zero, which leaves room for a few gold pixels in the gem's
        // own picture.
        EXPECT_LT(goldAround(ScreenOf(Vector2Int{x, y})), 30) << x << ", " << y;
        // One gem away from the link is enough. The break leaves only the inner loop, so x is set
        // to the width to end the outer one too.
        x = board().width();
        break;
      }
    }
  // The line: pale between the centres of two linked gems.
  for (size_t i = 1; i < link.size(); ++i) {
    Vector2 a = ScreenOf(link[i - 1]), b = ScreenOf(link[i]);
    // Halfway between the two centres: gems at 100, 200 and 160, 200 are sampled at 130, 200.
    e2e::Rgb mid = pixel({(a.x + b.x) / 2, (a.y + b.y) / 2});
    EXPECT_TRUE(mid.r > 200 && mid.g > 200 && mid.b > 150)
        << "line at " << i << ": " << mid.r << "," << mid.g << "," << mid.b;
  }
  EXPECT_GT(e2e::ColourCount(shot.get(), 3), 25u) << "a board of distinct gems";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
