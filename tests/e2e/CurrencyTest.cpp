// The coin balance of the shipped game: shown in the main menu and the game panel, and raised by
// the developer's coin button.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Currency/Views/CurrencyLabel.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/ShippedGame.h"
#include "tests/e2e/Taps.h"

namespace {

// The coin label under the object named `screen`.
Game::CurrencyLabel* CoinLabelOf(const char* screen) {
  auto* root = e2e::Find<engine::Transform>(screen);
  return root ? root->GetComponentInChildren<Game::CurrencyLabel>(true) : nullptr;
}

std::string Shown(Game::CurrencyLabel* label) { return label->GetComponent<engine::Text>()->text; }

TEST(CoinBalance, TheSavedBalanceShowsInTheMainMenuAndTheGamePanelAndTheCoinButtonRaisesIt) {
  engine::testing::Harness h;
  Game::DataManager::SetInt("currencyAmount_Coins", 250);
  ASSERT_TRUE(e2e::BootToMainMenu(h));
  Game::CurrencyLabel* menu = CoinLabelOf("MainPanel");
  Game::CurrencyLabel* game = CoinLabelOf("GamePanel");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(menu), "250");

  ASSERT_TRUE(e2e::OpenDebugOverlay(h));
  ASSERT_TRUE(e2e::TapButton(h, "TestCoinsButton"));
  EXPECT_EQ(Shown(menu), "350");
  EXPECT_EQ(Game::DataManager::GetInt("currencyAmount_Coins", 0), 350);

  Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
  h.Step();
  EXPECT_FALSE(menu->gameObject()->activeInHierarchy());
  EXPECT_TRUE(game->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(game), "350");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
