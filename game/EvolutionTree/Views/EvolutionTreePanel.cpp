/*
 * Sells the upgrades of the current rank and moves the player on once all three tracks are full.
 * Awake loads and clamps the saved state, which the later indexing relies on. A click leads to
 * Purchase, which pays, raises the stat, refreshes the display and saves in one transaction, or
 * undoes it all if saving fails. A track level is the index of the last upgrade bought, -1 for
 * none, and restarts with each rank, while `_evolutionLevelSum` counts on across ranks.
 */
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"
#include "game/EvolutionTree/Views/EvolutionProgressBar.h"
#include "game/EvolutionTree/Views/EvolutionUpgradeButton.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Haptics/Managers/HapticsManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/SoundManager.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::EvolutionTreePanel);

namespace Game {

// One upgrade track: its level in the panel, its upgrades in a rank, its stat and its button.
struct EvolutionTreePanel::Track {
  const char* name;
  // Member pointers, here and below, let clamping, drawing and buying run the same code for each
  // track; they are applied to the panel, a rank or the stats manager at the point of use.
  int EvolutionTreePanel::*level;
  std::vector<EvolutionUpgrade> EvolutionStep::*upgrades;
  void (PlayerStatsManager::*upgrade)(bool, int);
  engine::Ref<EvolutionUpgradeButton> EvolutionTreePanel::*button;
};

// The order matters: the click handlers pick their track by index 0, 1 or 2.
const std::array<EvolutionTreePanel::Track, 3> EvolutionTreePanel::kTracks{{
    {"max health", &EvolutionTreePanel::_maxHealthLevel, &EvolutionStep::maxHealthUpgrades,
     &PlayerStatsManager::UpgradeMaxHealth, &EvolutionTreePanel::_maxHealthButton},
    {"damage", &EvolutionTreePanel::_damageLevel, &EvolutionStep::damageUpgrades, &PlayerStatsManager::UpgradeDamage,
     &EvolutionTreePanel::_damageButton},
    {"defence", &EvolutionTreePanel::_defenceLevel, &EvolutionStep::defenceUpgrades,
     &PlayerStatsManager::UpgradeDefence, &EvolutionTreePanel::_defenceButton},
}};

namespace {

int Length(const std::vector<EvolutionUpgrade>& track) { return static_cast<int>(track.size()); }

}  // namespace

void EvolutionTreePanel::Describe(engine::Fields<EvolutionTreePanel> f) {
  BasePanel::Describe(f);
  f.Add("_config", &EvolutionTreePanel::_config);
  f.Add("_evolutionStepLabel", &EvolutionTreePanel::_evolutionStepLabel);
  f.Add("_evolutionBar", &EvolutionTreePanel::_evolutionBar);
  f.Add("_maxHealthButton", &EvolutionTreePanel::_maxHealthButton);
  f.Add("_damageButton", &EvolutionTreePanel::_damageButton);
  f.Add("_defenceButton", &EvolutionTreePanel::_defenceButton);
  f.Add("_notificationIcon", &EvolutionTreePanel::_notificationIcon);
  f.Add("_levelUpFX", &EvolutionTreePanel::_levelUpFX);
  f.Add("_levelUpFXTime", &EvolutionTreePanel::_levelUpFXTime);
}

// Guards the methods that index `evolutionSteps` with the current rank, since an empty list has no
// valid rank.
bool EvolutionTreePanel::HasRanks() const { return !_config->evolutionSteps.empty(); }

void EvolutionTreePanel::Awake() {
  if (!HasRanks())
    engine::Log::Error("EvolutionTreePanel: the tree '{}' has no ranks; nothing can be bought", _config->name());
  // Loading comes before the subscriptions, because a currency change redraws the buttons from
  // these levels.
  LoadEvolution();
  _subscriptions.push_back(_maxHealthButton->GetComponent<engine::Button>()->onClick.Subscribe(
      this, &EvolutionTreePanel::OnMaxHealthButtonClick));
  _subscriptions.push_back(
      _damageButton->GetComponent<engine::Button>()->onClick.Subscribe(this, &EvolutionTreePanel::OnDamageButtonClick));
  _subscriptions.push_back(_defenceButton->GetComponent<engine::Button>()->onClick.Subscribe(
      this, &EvolutionTreePanel::OnDefenceButtonClick));
  _subscriptions.push_back(CurrencyManager::CurrencyChanged.Subscribe(this, &EvolutionTreePanel::OnCurrencyChanged));
}

void EvolutionTreePanel::OnEnable() {
  // Progress goes first: it may move to the next rank, and RefreshButtons must draw that rank's
  // tracks.
  RefreshEvolutionProgress();
  RefreshButtons();
  // An effect still showing when the panel was hidden must not reappear with it.
  if (_levelUpFX) _levelUpFX->SetActive(false);
}

void EvolutionTreePanel::LoadEvolution() {
  _evolutionStep = DataManager::GetInt(SaveKeys::evolutionStep, 0);
  // The default is -1, because 0 would mean that the first upgrade is already owned.
  _maxHealthLevel = DataManager::GetInt(SaveKeys::evolutionMaxHealthLevel, -1);
  _damageLevel = DataManager::GetInt(SaveKeys::evolutionDamageLevel, -1);
  _defenceLevel = DataManager::GetInt(SaveKeys::evolutionDefenceLevel, -1);
  _evolutionLevelSum = DataManager::GetInt(SaveKeys::evolutionLevelSum, 0);
  ClampLoadedState();
}

void EvolutionTreePanel::ClampLoadedState() {
  const auto& steps = _config->evolutionSteps;
  if (steps.empty()) return;
  const int last = static_cast<int>(steps.size()) - 1;
  if (_evolutionStep > last) {
    engine::Log::Warning(
        "EvolutionTreePanel: saved rank {} is beyond the {} ranks of '{}'; reading it as the last rank "
        "completed",
        _evolutionStep, steps.size(), _config->name());
    _evolutionStep = last;
    // With 5 ranks, a saved rank 6 becomes rank 4 and a track of 3 upgrades gets level 2, its last
    // index. The range check below then finds nothing to correct.
    for (const Track& t : kTracks) this->*t.level = Length(steps.back().*t.upgrades) - 1;
  } else if (_evolutionStep < 0) {
    engine::Log::Warning("EvolutionTreePanel: saved rank {} is negative; reading rank 0", _evolutionStep);
    _evolutionStep = 0;
  }
  const EvolutionStep& rank = steps[static_cast<size_t>(_evolutionStep)];
  for (const Track& t : kTracks) {
    int& level = this->*t.level;
    // An empty track has top -1, so -1 is its only valid level and the clamp range stays well
    // formed.
    const int top = Length(rank.*t.upgrades) - 1;
    if (level < -1 || level > top) {
      engine::Log::Warning("EvolutionTreePanel: saved {} level {} is outside the track of rank {} (-1 to {}); clamped",
                           t.name, level, _evolutionStep, top);
      level = std::clamp(level, -1, top);
    }
  }
  if (_evolutionLevelSum < 0) {
    engine::Log::Warning("EvolutionTreePanel: saved upgrade count {} is negative; reading 0", _evolutionLevelSum);
    _evolutionLevelSum = 0;
  }
}

// Writes the same five keys that LoadEvolution reads, so the two must change together. Purchase
// calls it inside a transaction, so that the values are stored together with the payment.
void EvolutionTreePanel::SaveEvolution() const {
  DataManager::SetInt(SaveKeys::evolutionStep, _evolutionStep);
  DataManager::SetInt(SaveKeys::evolutionMaxHealthLevel, _maxHealthLevel);
  DataManager::SetInt(SaveKeys::evolutionDamageLevel, _damageLevel);
  DataManager::SetInt(SaveKeys::evolutionDefenceLevel, _defenceLevel);
  DataManager::SetInt(SaveKeys::evolutionLevelSum, _evolutionLevelSum);
}

void EvolutionTreePanel::RefreshEvolutionProgress() {
  if (!HasRanks()) return;
  const auto& steps = _config->evolutionSteps;
  const int count = static_cast<int>(steps.size());
  const EvolutionStep& rank = steps[static_cast<size_t>(_evolutionStep)];
  // An empty track passes at once, since its level -1 equals its length minus 1.
  const bool full = std::all_of(kTracks.begin(), kTracks.end(),
                                [&](const Track& t) { return this->*t.level >= Length(rank.*t.upgrades) - 1; });
  // The last rank is never left, so its tracks stay full. One call advances by one rank at most.
  // An advance made from OnEnable is not saved here, but the same saved levels lead to it again
  // after the next load.
  if (_evolutionStep < count - 1 && full) {
    ++_evolutionStep;
    for (const Track& t : kTracks) this->*t.level = -1;
  }
  // The rank is looked up again because `rank` still refers to the one just completed.
  _evolutionStepLabel->text = engine::Localization::Get().Translate(steps[static_cast<size_t>(_evolutionStep)].rank);
  _evolutionBar->UpdateProgress(_evolutionLevelSum, _evolutionStep, *_config);
  // Raised on each refresh, even when the rank is unchanged. During a purchase this happens before
  // the save, so listeners should use the id they are given rather than the stored one.
  EvolutionStepChanged.Raise(_evolutionStep);
}

void EvolutionTreePanel::RefreshButtons() {
  if (!HasRanks()) return;
  const EvolutionStep& rank = _config->evolutionSteps[static_cast<size_t>(_evolutionStep)];
  const CurrencyTypeConfig& currency = *_config->upgradeCurrency;
  const int balance = CurrencyManager::instance->GetAmount(currency);
  bool affordable = false;
  for (const Track& t : kTracks) {
    const auto& upgrades = rank.*t.upgrades;
    const int level = this->*t.level;
    int value = 0;
    // The value is the total bonus bought in this rank alone: with bonuses 10, 15 and 20, level 1
    // gives 25 and the price shown is that of upgrade 2. At level -1 the loop does not run and the
    // value is 0.
    for (int i = 0; i <= level; ++i) value += upgrades[static_cast<size_t>(i)].bonus;
    const int price = level < Length(upgrades) - 1 ? upgrades[static_cast<size_t>(level + 1)].price : -1;
    (this->*t.button)->UpdateButton(level, value, price, currency);
    // The price -1 marks a full track and must be excluded, or it would pass as affordable with
    // any balance of 0 or more.
    if (price != -1 && price <= balance) affordable = true;
  }
  _notificationIcon->SetEnabled(affordable);
}

// The arguments are ignored because RefreshButtons reads the balance itself; a change in another
// currency merely redraws the same state.
void EvolutionTreePanel::OnCurrencyChanged(const CurrencyTypeConfig&, int) { RefreshButtons(); }

void EvolutionTreePanel::OnMaxHealthButtonClick() { Purchase(kTracks[0]); }
void EvolutionTreePanel::OnDamageButtonClick() { Purchase(kTracks[1]); }
void EvolutionTreePanel::OnDefenceButtonClick() { Purchase(kTracks[2]); }

void EvolutionTreePanel::Purchase(const Track& track) {
  if (!HasRanks()) return;
  const auto& upgrades = _config->evolutionSteps[static_cast<size_t>(_evolutionStep)].*track.upgrades;
  int& level = this->*track.level;
  if (level + 1 >= Length(upgrades)) return;  // the track is full
  // Chosen before `level` changes, so an undo refunds and reverses this same upgrade even if the
  // purchase completes the rank and resets the levels.
  const EvolutionUpgrade upgrade = upgrades[static_cast<size_t>(level + 1)];
  const CurrencyTypeConfig& currency = *_config->upgradeCurrency;
  CurrencyManager& coins = *CurrencyManager::instance;
  PlayerStatsManager& stats = *PlayerStatsManager::instance;
  if (!coins.HasAmount(currency, upgrade.price)) return;

  // Taken before anything changes: a rank advance resets all three levels, which could not be
  // undone by subtracting one.
  const State before = Snapshot();
  bool bought = false;
  const bool committed = DataManager::Transaction([&] {
    // Payment comes first, so a refused one leaves the stat, the levels and the rank untouched.
    if (!coins.TryPurchase(currency, upgrade.price)) return;
    bought = true;
    (stats.*track.upgrade)(true, upgrade.bonus);
    ++level;
    ++_evolutionLevelSum;
    // Must run before SaveEvolution, since it may advance the rank. If this upgrade fills the last
    // open track of rank 0, what gets saved is rank 1 with all levels at -1.
    RefreshEvolutionProgress();
    RefreshButtons();
    SaveEvolution();
  });
  // A refused payment ends here whatever the transaction returned, as there is nothing to undo.
  if (!bought) return;
  if (!committed) {
    engine::Log::Error("EvolutionTreePanel: the {} upgrade could not be saved; the purchase is undone", track.name);
    // The levels go back before the refund, so buttons redrawn by a currency change show the
    // restored state.
    Restore(before);
    // The stat is reversed by adding the negative bonus: +15 is followed by -15. The refreshes
    // after it redraw the panel and tell listeners the old rank.
    coins.AddAmount(currency, upgrade.price);
    (stats.*track.upgrade)(true, -upgrade.bonus);
    RefreshEvolutionProgress();
    RefreshButtons();
    return;
  }
  // Reached only after a successful commit, so an undone purchase gives no haptics, sound or
  // effects.
  HapticsManager::instance->PlayHaptics(HapticsManager::instance->hapticsConfig->heroUpgradeHaptic);
  SoundManager::instance->PlaySound(SoundEffectsEnum::HeroUpgrade);
  PlayPurchaseEffects(*(this->*track.button));
}

void EvolutionTreePanel::Restore(const State& s) {
  _evolutionStep = s.step;
  _maxHealthLevel = s.maxHealth;
  _damageLevel = s.damage;
  _defenceLevel = s.defence;
  _evolutionLevelSum = s.sum;
}

void EvolutionTreePanel::PlayPurchaseEffects(EvolutionUpgradeButton& button) {
  engine::Ref<engine::GameObject> trackFX = button.upgradeFX;
  engine::Ref<engine::GameObject> panelFX = _levelUpFX;
  if (trackFX) trackFX->SetActive(true);
  if (panelFX) panelFX->SetActive(true);
  // The delayed call holds its own references and tests them again, since either object may be
  // gone by then. It is tied to the panel and runs on unscaled time, so stopping the game's time
  // scale does not leave the effects on.
  engine::Tween::DelayedCall(
      _levelUpFXTime,
      [trackFX, panelFX] {
        if (trackFX) trackFX->SetActive(false);
        if (panelFX) panelFX->SetActive(false);
      },
      this)
      .SetUnscaled();
}

}  // namespace Game
