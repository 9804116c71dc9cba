#pragma once
// Game::EvolutionTreePanel — the between-runs shop of permanent hero upgrades. The tree is a list
// of ranks (EvolutionTreeConfig); each rank has three tracks (max health, damage, defence) whose
// upgrades are bought one after another with the tree's currency. When every track of a rank is
// full the player rises to the next rank, whose tracks start empty. Each purchase adds its bonus to
// the hero's permanent stat through PlayerStatsManager (which keeps the stats); the panel keeps
// which upgrades were bought.
//
// Purchase state, saved under "evolution_step" (the rank, default 0), "evolution_maxHealthLevel",
// "evolution_damageLevel", "evolution_defenceLevel" (index of the last upgrade bought on the
// current rank's track, -1 = none) and "evolution_levelSum" (upgrades bought in all, default 0).
//
// - RefreshEvolutionProgress(): when the rank is not the last and all three tracks are full, the
//   rank rises by one and the levels go back to -1 (one rank per call; the last rank stays full).
//   Then the rank label and the bar show the rank and EvolutionStepChanged(rank) is raised. Saves
//   nothing.
// - RefreshButtons(): each track's button shows its level, value (the bonuses bought on this rank)
//   and next price (-1 when full); the notification icon is on exactly when a next price is
//   covered by the balance.
// - OnMaxHealthButtonClick / OnDamageButtonClick / OnDefenceButtonClick: buy the track's next
//   upgrade. Nothing happens when the track is full or the balance does not cover the price.
//   Otherwise, in ONE preference transaction: the price is spent, the bonus is added to the
//   permanent stat, the level and the sum rise, the refreshes run (a rank-up included) and the
//   five keys are saved. A process killed at any moment thus leaves either none or all of the
//   balance, the stat bonus and the levels written. When the transaction cannot be committed the
//   purchase is undone in memory too (balance and stat given back, state restored, logged) and no
//   feedback plays. After a committed purchase: the upgrade haptic, the HeroUpgrade sound, and
//   the track's and the panel's purchase effects, switched off after `_levelUpFXTime` unscaled s.
//
// Life-cycle: the creation step loads the state (a saved rank beyond the config, or a level
// outside its track, is logged and clamped: a rank beyond the last reads as the last rank
// completed), gives the three buttons their tap handlers and joins CurrencyManager's
// CurrencyChanged (left when destroyed), so the buttons and the icon follow the balance from then
// on, shown or not. Each enabling refreshes the rank and the buttons and switches the panel's
// effect off. A config without ranks is logged; the panel then does nothing.
#include <vector>

#include <array>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class CurrencyTypeConfig;
class EvolutionProgressBar;
class EvolutionTreeConfig;
class EvolutionUpgradeButton;

class EvolutionTreePanel : public BasePanel {
 public:
  // The current rank, at every rank refresh.
  static inline engine::Event<int> EvolutionStepChanged;

  void LoadEvolution();
  void SaveEvolution() const;
  void RefreshEvolutionProgress();
  void RefreshButtons();
  void OnMaxHealthButtonClick();
  void OnDamageButtonClick();
  void OnDefenceButtonClick();
  void OnCurrencyChanged(const CurrencyTypeConfig& currency, int amnt);

  int evolutionStep() const { return _evolutionStep; }
  int maxHealthLevel() const { return _maxHealthLevel; }
  int damageLevel() const { return _damageLevel; }
  int defenceLevel() const { return _defenceLevel; }
  int evolutionLevelSum() const { return _evolutionLevelSum; }

  static void Describe(engine::Fields<EvolutionTreePanel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Track;
  static const std::array<Track, 3> kTracks;
  struct State {
    int step, maxHealth, damage, defence, sum;
  };

  bool HasRanks() const;
  void Purchase(const Track& track);
  void PlayPurchaseEffects(EvolutionUpgradeButton& button);
  State Snapshot() const { return {_evolutionStep, _maxHealthLevel, _damageLevel, _defenceLevel, _evolutionLevelSum}; }
  void Restore(const State& s);
  void ClampLoadedState();

  engine::Ref<EvolutionTreeConfig> _config;
  engine::Ref<engine::Text> _evolutionStepLabel;
  engine::Ref<EvolutionProgressBar> _evolutionBar;
  engine::Ref<EvolutionUpgradeButton> _maxHealthButton;
  engine::Ref<EvolutionUpgradeButton> _damageButton;
  engine::Ref<EvolutionUpgradeButton> _defenceButton;
  engine::Ref<engine::Image> _notificationIcon;
  engine::Ref<engine::GameObject> _levelUpFX;
  float _levelUpFXTime = 1;

  int _evolutionStep = 0;
  int _maxHealthLevel = -1;
  int _damageLevel = -1;
  int _defenceLevel = -1;
  int _evolutionLevelSum = 0;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
