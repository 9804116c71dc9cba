/*
 * Builds a small scene for tests of the evolution tree and reads back what the tree's panel
 * displays. A test first calls BuildManagers, which creates the managers and runs one frame, then
 * BuildPanel, which keeps the panel in a shared field. The readers walk from that panel to named
 * children, so they need BuildPanel to have succeeded, while Coins and stats ask the manager
 * singletons instead. ShownOn packs one track's button into a single value that can be compared
 * and printed as a whole.
 */
#pragma once
// The evolution tree's test world: feedback (sounds and haptics), the hero's stats, the coins and
// the test tree's panel (tests/data/game/templates/evolution) with the test translations.
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/EvolutionTree/Views/EvolutionUpgradeButton.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace EvolutionWorld {

// What one track's button shows.
struct Shown {
  std::string level, value, price;
  bool red, interactable;
  bool operator==(const Shown&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison of two Shown values lists
// the texts, colour and lock state in readable form.
inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{" << s.level << ", " << s.value << ", " << s.price << (s.red ? ", red" : ", white")
            << (s.interactable ? ", interactable}" : ", locked}");
}

class Fixture : public GameTest::Fixture {
 protected:
  Fixture() { engine::Localization::Get().Load(GameTest::ContentRoot()); }

  // The managers the panel uses, with `coins` of TestCoins saved beforehand, past their first frame.
  void BuildManagers(int coins) {
    // With 0 no key is written, so on an empty save the currency manager meets a missing entry,
    // not a stored 0.
    if (coins) Game::DataManager::SetInt("currencyAmount_TestCoins", coins);
    Build(R"({"name": "Feedback", "components": [{"type": "AudioSource"},
      {"type": "SoundManager", "fields": {"_soundConfig": "TestEvolutionSounds", "_settingsConfig": "TestSettings"}},
      {"type": "HapticsManager", "fields": {"hapticsConfig": "TestHaptics", "_settingsConfig": "TestSettings"}}]})");
    Build(R"({"name": "Stats", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "TestHeroes"}},
      {"type": "PlayerStatsManager"}]})");
    Build(R"({"name": "Currency", "components": [
      {"type": "CurrencyManager", "fields": {"_currenciesConfig": "TestCurrencies"}}]})");
    h.Step();  // the sound manager plays from its first frame on
  }

  Game::EvolutionTreePanel* BuildPanel() {
    engine::GameObject* root = Build(R"({"name": "Tree", "children": [{"template": "TestEvolutionPanel"}]})");
    panel = root ? root->GetComponentInChildren<Game::EvolutionTreePanel>(true) : nullptr;
    return panel;
  }

  // Destroys every object of the test scene (the managers included).
  void ClearWorld() {
    for (auto& root : h.scene()->roots()) engine::Object::Destroy(root.get());
    // The panel field is not reset here, so a test must call BuildPanel again before it uses the
    // readers below.
    h.Step();
  }

  // The panel's descendant at `path` ("Bar/Fill"); fails the test when missing.
  engine::GameObject* Child(const std::string& path) const {
    engine::Transform* t = panel->transform();
    size_t from = 0;
    // Each round looks up one path segment below the last hit. For "Bar/Fill" the first slash is
    // at 3, giving "Bar" and from = 4; the next search finds none, so min() cuts at the length 8,
    // giving "Fill" and from = 9, which ends the loop. A missing segment ends it early with null.
    while (t && from <= path.size()) {
      const size_t slash = std::min(path.find('/', from), path.size());
      t = t->Find(std::string_view(path).substr(from, slash - from));
      from = slash + 1;
    }
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  std::string TextOf(const std::string& path) const { return Child(path)->GetComponent<engine::Text>()->text; }
  engine::Button* ButtonOf(const std::string& track) const {
    return Child(track + "Button")->GetComponent<engine::Button>();
  }
  Shown ShownOn(const std::string& track) const {
    const std::string b = track + "Button/";
    const engine::Color price = Child(b + "Price")->GetComponent<engine::Text>()->color;
    // Only green and blue are examined: the price counts as red when both are exactly 0, while
    // white has both at full.
    return {TextOf(b + "Level"), TextOf(b + "Value"), TextOf(b + "Price"), price.g == 0 && price.b == 0,
            ButtonOf(track)->interactable};
  }
  bool NoticeOn() const { return Child("Notice")->GetComponent<engine::Image>()->enabled(); }
  float Fill() const { return Child("Bar/Fill")->GetComponent<engine::Image>()->fillAmount(); }
  int Coins() const {
    return Game::CurrencyManager::instance->GetAmount(*engine::Assets::Get<Game::CurrencyTypeConfig>("TestCoins"));
  }
  Game::PlayerStatsManager& stats() const { return *Game::PlayerStatsManager::instance; }

  Game::EvolutionTreePanel* panel = nullptr;
};

}  // namespace EvolutionWorld
