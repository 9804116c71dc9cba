// A run grows: the scripted player wins fights of the shipped campaign, their gold reaches the run
// balance and their experience the bar, the level-up popup offers perk cards, a card pressed
// through the pointer takes its perk, and the perk changes the next fight's numbers. Screenshots
// of the experience bar and of the popup, drawn by the SDL backend offscreen; the owned perks
// opened from the game panel's button and closed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Experience/Config/ExperienceConfig.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Experience/Views/ExperienceBar.h"
#include "game/Experience/Views/LevelUpPanel.h"
#include "game/Perks/Config/PerkConfig.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/OwnedPerksPanel.h"
#include "game/Perks/Views/PerkPickButton.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Views/PlayerStatDamageLabel.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::ExperienceManager;

struct Pay {
  int gold = 0, exp = 0;
};

class RunProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e2e::BootToMainMenu(h));
    won_ = Game::EnemiesManager::CombatWon.Join([this](const Game::EnemyList& wave) {
      lastPay = {};
      for (const auto& e : wave) lastPay.gold += e->enemyConfig.gold, lastPay.exp += e->enemyConfig.exp;
      ++wins;
    });
  }
  void TearDown() override { Game::EnemiesManager::CombatWon.Leave(won_); }

  static int RunCoins() { return Game::CurrencyManager::instance->GetDefaultRunAmount(); }
  static Game::LevelUpPanel& Popup() { return *engine::FindFirstObjectByType<Game::LevelUpPanel>(); }
  static float BarFill() { return engine::FindFirstObjectByType<Game::ExperienceBar>()->filledImage->fillAmount(); }
  // The cards the popup shows, in order.
  static std::vector<Game::PerkPickButton*> Cards() {
    std::vector<Game::PerkPickButton*> shown;
    for (auto* card : Popup().GetComponentsInChildren<Game::PerkPickButton>()) shown.push_back(card);
    return shown;
  }
  // A press and release at the centre of the card, routed by the UI like a finger's tap.
  void TapCard(Game::PerkPickButton& card) {
    const engine::Vector2 at = e2e::CentreOf(*card.gameObject());
    engine::Input::InjectPointerDown(at);
    engine::Input::InjectPointerUp(at);
    h.Step();
  }
  // From the map: the next fight day, the fight, played until it is won, and the count-up's time.
  ::testing::AssertionResult WinNextFight() {
    if (auto day = e2e::MapToFightDay(h); !day) return day;
    return WinThisFight();
  }
  ::testing::AssertionResult WinThisFight() {
    const int before = wins;
    if (auto in = e2e::EnterFight(h); !in) return in;
    if (!e2e::PlayFight(h)) return ::testing::AssertionFailure() << "the fight did not end\n" << h.LogText();
    if (wins != before + 1) return ::testing::AssertionFailure() << "the fight was not won\n" << h.LogText();
    h.StepSeconds(2.5f);
    return ::testing::AssertionSuccess();
  }

  engine::testing::Harness h;
  int wins = 0;
  Pay lastPay;

 private:
  engine::EventToken won_ = 0;
};

TEST_F(RunProgress, WonFightsFillTheBarTheLevelUpOffersCardsAndThePickedPerkActsInTheNextFight) {
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  const auto& thresholds = ExperienceManager::instance->config->levelUpExperience;
  int coins = RunCoins();
  int experience = 0;
  // Fights until the first level-up (the shipped thresholds give it within two fights).
  for (int fight = 0; fight < 2 && !Popup().IsOpen(); ++fight) {
    SCOPED_TRACE("fight " + std::to_string(fight + 1));
    ASSERT_TRUE(fight == 0 ? WinThisFight() : WinNextFight());
    coins += lastPay.gold;
    experience += lastPay.exp;
    EXPECT_GT(lastPay.gold, 0);
    EXPECT_EQ(RunCoins(), coins) << "the wave's gold is in the run balance";
    EXPECT_EQ(ExperienceManager::instance->experience(), experience) << "the wave's experience is counted in";
    if (ExperienceManager::instance->level() == 0) {
      EXPECT_FLOAT_EQ(BarFill(), static_cast<float>(experience) / static_cast<float>(thresholds[0]));
    }
  }
  ASSERT_TRUE(Popup().IsOpen()) << "no level-up after two fights of " << experience << " experience";
  EXPECT_EQ(ExperienceManager::instance->level(), 1);
  ASSERT_EQ(Cards().size(), 3u);

  // The card of the damage perk, pressed through the pointer.
  Game::PerkPickButton* attack = nullptr;
  for (auto* card : Cards())
    if (card->perk()->effectType == Game::PerkEffectType::ATK) attack = card;
  ASSERT_NE(attack, nullptr) << "the offer holds no damage perk";
  const Game::PerkConfig& perk = *attack->perk();
  const int damageBefore = Game::PlayerStatsManager::instance->GetDamage();
  const int bonus =
      engine::RoundToInt(perk.value * static_cast<float>(Game::PlayerStatsManager::instance->GetPermanentDamage()));
  ASSERT_GT(bonus, 0);
  h.StepSeconds(1.1f);  // the popup has scaled in
  TapCard(*attack);
  EXPECT_FALSE(Popup().IsOpen());
  ASSERT_EQ(Game::PerkManager::instance->perksOwned.size(), 1u);
  EXPECT_EQ(Game::PerkManager::instance->perksOwned[0], &perk);

  // The next fight: the hero hits harder, and its fight screen says so.
  ASSERT_TRUE(e2e::MapToFightDay(h));
  ASSERT_TRUE(e2e::EnterFight(h));
  EXPECT_EQ(Game::PlayerStatsManager::instance->GetDamage(), damageBefore + bonus);
  EXPECT_EQ(engine::FindFirstObjectByType<Game::PlayerStatDamageLabel>()->GetComponent<engine::Text>()->text,
            std::to_string(damageBefore + bonus));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(RunProgress, TheGameShowsTheExperienceBarAndTheLevelUpPopupWithItsCards) {
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  ASSERT_TRUE(WinThisFight());
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  h.Step(2);
  const float fill = BarFill();
  ASSERT_GT(fill, 0.2f);
  ASSERT_LT(fill, 0.8f);
  {
    e2e::Image shot = screen.Shoot("run_experience_bar.png");
    ASSERT_TRUE(shot);
    const engine::Rect bar = e2e::FindActive("Track")->GetComponent<engine::RectTransform>()->screenRect();
    const float y = bar.y + bar.height * 0.5f;
    EXPECT_EQ(e2e::PixelAt(shot.get(), {bar.x + bar.width * 0.1f, y}), (e2e::Rgb{0x7F, 0xD4, 0xFF})) << "filled";
    EXPECT_EQ(e2e::PixelAt(shot.get(), {bar.x + bar.width * 0.95f, y}), (e2e::Rgb{0x1A, 0x1F, 0x33})) << "not yet";
  }
  for (int fight = 0; fight < 2 && !Popup().IsOpen(); ++fight) ASSERT_TRUE(WinNextFight());
  ASSERT_TRUE(Popup().IsOpen());
  h.StepSeconds(1.2f);
  e2e::Image shot = screen.Shoot("run_level_up_popup.png");
  ASSERT_TRUE(shot);
  ASSERT_EQ(Cards().size(), 3u);
  for (auto* card : Cards()) {
    const engine::Rect r = card->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_EQ(e2e::PixelAt(shot.get(), {r.x + r.width * 0.08f, r.y + r.height * 0.5f}), (e2e::Rgb{0x3B, 0x44, 0x68}))
        << card->perk()->name;
  }
  const engine::Rect body = e2e::FindActive("Body")->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_EQ(e2e::PixelAt(shot.get(), {body.x + body.width * 0.03f, body.y + body.height * 0.03f}),
            (e2e::Rgb{0x2E, 0x35, 0x50}));
  EXPECT_GT(e2e::ColourCount(shot.get(), 8), 20u);
}

TEST_F(RunProgress, TheOwnedPerksOpenFromTheGamePanelAsCardsThatCannotBeTakenAgainAndClose) {
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  ASSERT_TRUE(WinThisFight());
  for (int fight = 0; fight < 2 && !Popup().IsOpen(); ++fight) ASSERT_TRUE(WinNextFight());
  ASSERT_TRUE(Popup().IsOpen());
  ASSERT_TRUE(e2e::TapButton(h, "CardButton"));
  ASSERT_EQ(Game::PerkManager::instance->perksOwned.size(), 1u);
  const Game::PerkConfig& owned = *Game::PerkManager::instance->perksOwned[0];
  auto& panel = *e2e::Find<Game::OwnedPerksPanel>("OwnedPerksPanel");
  EXPECT_FALSE(panel.gameObject()->activeSelf()) << "hidden until asked for";

  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  h.StepSeconds(0.3f);
  {
    e2e::Image map = screen.Shoot("run_owned_perks_button.png");
    ASSERT_TRUE(map);
    const engine::Vector2 star = e2e::CentreOf(*e2e::FindActive("OwnedPerksButton"));
    EXPECT_EQ(e2e::PixelAt(map.get(), star), (e2e::Rgb{0xF5, 0xC5, 0x42})) << "the opener's gold star";
    EXPECT_EQ(e2e::PixelAt(map.get(), star + engine::Vector2{-12, 12}), (e2e::Rgb{0x2E, 0x35, 0x50})) << "on its plate";
  }
  ASSERT_TRUE(e2e::TapButton(h, "OwnedPerksButton"));
  ASSERT_TRUE(panel.gameObject()->activeInHierarchy());
  h.StepSeconds(0.3f);
  e2e::Image shot = screen.Shoot("run_owned_perks.png");
  ASSERT_TRUE(shot);
  ASSERT_EQ(panel.buttons().size(), 1u);
  Game::PerkPickButton& card = *panel.buttons()[0];
  EXPECT_EQ(card.perk(), &owned);
  EXPECT_EQ(card.transform()->Find("Name")->gameObject()->GetComponent<engine::Text>()->text,
            engine::Localization::Get().Translate(owned.name));
  const engine::Rect r = card.GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_EQ(e2e::PixelAt(shot.get(), {r.x + r.width * 0.08f, r.y + r.height * 0.5f}), (e2e::Rgb{0x2D, 0x34, 0x4F}))
      << "the card, dimmed: it cannot be taken";
  const engine::Rect body = e2e::FindActive("OwnedPerksBody")->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_EQ(e2e::PixelAt(shot.get(), {body.x + body.width * 0.03f, body.y + body.height * 0.5f}),
            (e2e::Rgb{0x2E, 0x35, 0x50}));
  const engine::Vector2 close = e2e::CentreOf(*e2e::FindActive("OwnedPerksCloseButton"));
  EXPECT_EQ(e2e::PixelAt(shot.get(), close), (e2e::Rgb{0xFF, 0xFF, 0xFF})) << "the close button's cross";

  // A tap on an owned card takes nothing; the close button hides the panel and the map is back.
  TapCard(card);
  EXPECT_EQ(Game::PerkManager::instance->perksOwned.size(), 1u);
  EXPECT_TRUE(panel.gameObject()->activeSelf());
  ASSERT_TRUE(e2e::TapButton(h, "OwnedPerksCloseButton"));
  EXPECT_FALSE(panel.gameObject()->activeSelf());
  EXPECT_TRUE(h.RunUntil([] { return e2e::Tappable("NextDayButton") || e2e::Tappable("FightButton"); }, 120));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// The scripted player asks for a perk card only while the level-up popup is open: that answer is
// the search's own in every frame, through fights, the popup's opening and pick, and the owned
// perks opened over the map.
TEST_F(RunProgress, ThePlayersCheapPerkCardCheckAnswersAsItsSearchInEveryFrame) {
  int frames = 0, pressable = 0;
  std::vector<long long> disagreed;
  const int hook = h.runtime().AddHook(engine::FramePhase::Render, [&] {
    const bool searched = e2e::Tappable("CardButton");
    ++frames;
    pressable += searched;
    if (e2e::PerkCardTappable() != searched) disagreed.push_back(engine::Time::frameCount());
  });
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  ASSERT_TRUE(WinThisFight());
  for (int fight = 0; fight < 2 && !Popup().IsOpen(); ++fight) ASSERT_TRUE(WinNextFight());
  ASSERT_TRUE(Popup().IsOpen());
  ASSERT_TRUE(e2e::TapButton(h, "CardButton"));
  ASSERT_TRUE(e2e::TapButton(h, "OwnedPerksButton"));
  h.StepSeconds(0.3f);
  ASSERT_TRUE(e2e::TapButton(h, "OwnedPerksCloseButton"));
  h.runtime().RemoveHook(hook);
  EXPECT_GT(pressable, 0) << "the popup's cards were pressable in some frames";
  EXPECT_LT(pressable, frames);
  EXPECT_TRUE(disagreed.empty()) << disagreed.size() << " frames disagreed, the first " << disagreed.front();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
