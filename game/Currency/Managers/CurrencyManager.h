#pragma once
// Game::CurrencyManager — the balances of every listed currency (CurrencyListConfig): a permanent
// balance, spent in the evolution tree, and a run balance, which collects a chapter run's
// earnings until the result panels bank it. Every change is stored at once and announced.
//
// Balances never go below 0 and never above the int range: a change is summed in 64 bits and
// the result clamped to 0..INT_MAX (AddAmount(-15) at 10 leaves 0).
//
// - AddAmount(currency, amount): permanent balance += amount (clamped), raises
//   CurrencyChanged(currency, new balance), then stores it under "currencyAmount_" + the asset's
//   name. AddRunAmount likewise on the run balance, RunCurrencyChanged and "runCurrency_" + name.
//   Both raise and store also when the balance did not move.
// - TryPurchase(currency, amount): when the permanent balance is at least `amount`,
//   AddAmount(currency, -amount) and true; otherwise false and nothing changes (no event, no
//   write).
// - ClearRunCurrency(): for every listed currency, deletes its run key and sets its run balance to
//   0; no event. Unbanked run coins are lost.
// - The *Default* operations act on element 0 of the list.
//
// A currency that is not listed has no balance: every operation on it logs an error naming it;
// reads give 0, changes change nothing and store nothing, TryPurchase answers false. With an
// empty list the default operations do the same.
//
// Creation step: for each listed currency, in order, loads the stored permanent and run balances
// (default 0; a stored negative reads 0), then becomes Ready. A missing config fails the creation
// step with engine::MissingReference.
#include <cstdint>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace Game {

class CurrencyListConfig;
class CurrencyTypeConfig;

class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  // A permanent balance changed: the currency and its new balance.
  static inline engine::Event<const CurrencyTypeConfig&, int> CurrencyChanged;
  // A run balance changed: the currency and its new run balance.
  static inline engine::Event<const CurrencyTypeConfig&, int> RunCurrencyChanged;

  int GetAmount(const CurrencyTypeConfig& currency) const;
  int GetRunAmount(const CurrencyTypeConfig& currency) const;
  int GetDefaultRunAmount() const;
  bool HasAmount(const CurrencyTypeConfig& currency, int amount) const;

  void AddAmount(const CurrencyTypeConfig& currency, int amount);
  void AddDefaultCurrency(int amount);
  void AddRunAmount(const CurrencyTypeConfig& currency, int amount);
  void AddRunDefaultCurrency(int amount);
  void ClearRunCurrency();
  bool TryPurchase(const CurrencyTypeConfig& currency, int amount);

  // Element 0 of the list; null when the list is empty.
  const CurrencyTypeConfig* DefaultCurrency() const;

  static void Describe(engine::Fields<CurrencyManager> f);

 protected:
  void OnAwake() override;

 private:
  using Balances = std::map<const CurrencyTypeConfig*, int>;
  // The balance of `currency` in `balances`; null (after an error line naming `operation`) when
  // the currency is not listed.
  const int* Find(const Balances& balances, const CurrencyTypeConfig& currency, const char* operation) const;
  void Add(Balances& balances, const CurrencyTypeConfig& currency, int64_t amount, const char* operation);
  // The default currency, or null after an error line naming `operation`.
  const CurrencyTypeConfig* Default(const char* operation) const;

  engine::Ref<CurrencyListConfig> _currenciesConfig;
  Balances _currencyOwned;
  Balances _runCurrency;
};

}  // namespace Game
