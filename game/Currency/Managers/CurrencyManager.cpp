/*
 * Keeps two balance maps keyed by the address of the currency asset, fills them from storage in
 * OnAwake and sends every later change except the run reset through Add. Find guards each lookup,
 * so a currency that OnAwake did not load cannot gain an entry afterwards. The default-currency
 * operations resolve element 0 and then take the ordinary path. OnAwake has to run before balances
 * are used, since both maps are empty until then.
 */
#include "game/Currency/Managers/CurrencyManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Currency/Config/CurrencyListConfig.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::CurrencyManager);

namespace Game {

namespace {

// Clamping before the narrowing cast matters: INT_MAX + 1 becomes INT_MAX instead of wrapping, and
// -5 becomes 0.
int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX)); }

}  // namespace

void CurrencyManager::Describe(engine::Fields<CurrencyManager> f) {
  Singleton::Describe(f);
  f.Add("_currenciesConfig", &CurrencyManager::_currenciesConfig);
}

void CurrencyManager::OnAwake() {
  for (const auto& currency : _currenciesConfig->currencyList) {
    if (!currency) {
      engine::Log::Error("CurrencyManager: the currency list '{}' holds an empty entry; it is skipped",
                         _currenciesConfig->name());
      continue;
    }
    const std::string& name = currency->name();
    // A currency listed twice is loaded once, and a balance already in the map is not overwritten
    // from storage.
    if (!_currencyOwned.contains(currency.get())) {
      _currencyOwned[currency.get()] = Clamped(DataManager::GetInt(SaveKeys::CurrencyAmountKey(name), 0));
    }
    if (!_runCurrency.contains(currency.get())) {
      _runCurrency[currency.get()] = Clamped(DataManager::GetInt(SaveKeys::RunCurrencyKey(name), 0));
    }
  }
  // Ready is set last, once both maps are filled, so it never stands for half-loaded balances.
  SetStatus(Status::Ready);
}

const int* CurrencyManager::Find(const Balances& balances, const CurrencyTypeConfig& currency,
                                 const char* operation) const {
  auto it = balances.find(&currency);
  if (it != balances.end()) return &it->second;
  engine::Log::Error("CurrencyManager.{}: currency '{}' is not in the currency list; it has no balance", operation,
                     currency.name());
  return nullptr;
}

// Gives null for an empty element 0 as well: OnAwake skips such an entry, but the next currency
// does not become the default in its place.
const CurrencyTypeConfig* CurrencyManager::DefaultCurrency() const {
  if (!_currenciesConfig || _currenciesConfig->currencyList.empty()) return nullptr;
  return _currenciesConfig->currencyList.front().get();
}

const CurrencyTypeConfig* CurrencyManager::Default(const char* operation) const {
  const CurrencyTypeConfig* currency = DefaultCurrency();
  if (!currency) engine::Log::Error("CurrencyManager.{}: the currency list has no default currency", operation);
  return currency;
}

int CurrencyManager::GetAmount(const CurrencyTypeConfig& currency) const {
  const int* balance = Find(_currencyOwned, currency, "GetAmount");
  return balance ? *balance : 0;
}

int CurrencyManager::GetRunAmount(const CurrencyTypeConfig& currency) const {
  const int* balance = Find(_runCurrency, currency, "GetRunAmount");
  return balance ? *balance : 0;
}

int CurrencyManager::GetDefaultRunAmount() const {
  const CurrencyTypeConfig* currency = Default("GetDefaultRunAmount");
  return currency ? GetRunAmount(*currency) : 0;
}

bool CurrencyManager::HasAmount(const CurrencyTypeConfig& currency, int amount) const {
  const int* balance = Find(_currencyOwned, currency, "HasAmount");
  // An unlisted currency answers false even for an amount of 0.
  return balance && *balance >= amount;
}

void CurrencyManager::Add(Balances& balances, const CurrencyTypeConfig& currency, int64_t amount,
                          const char* operation) {
  const int* balance = Find(balances, currency, operation);
  if (!balance) return;
  // `amount` is 64 bits wide, so the sum is too: 2147483000 + 1000 gives 2147484000, which is then
  // clamped to 2147483647.
  const int updated = Clamped(*balance + amount);
  // The map is updated before the event is raised, so a handler that calls GetAmount or
  // GetRunAmount already sees the new balance.
  balances[&currency] = updated;
  // The address of the map decides which event is raised and which key is written, so callers must
  // pass one of the two members themselves, never a copy.
  const bool run = &balances == &_runCurrency;
  (run ? RunCurrencyChanged : CurrencyChanged).Raise(currency, updated);
  DataManager::SetInt(run ? SaveKeys::RunCurrencyKey(currency.name()) : SaveKeys::CurrencyAmountKey(currency.name()),
                      updated);
}

void CurrencyManager::AddAmount(const CurrencyTypeConfig& currency, int amount) {
  Add(_currencyOwned, currency, amount, "AddAmount");
}

void CurrencyManager::AddDefaultCurrency(int amount) {
  if (const CurrencyTypeConfig* currency = Default("AddDefaultCurrency")) AddAmount(*currency, amount);
}

void CurrencyManager::AddRunAmount(const CurrencyTypeConfig& currency, int amount) {
  Add(_runCurrency, currency, amount, "AddRunAmount");
}

void CurrencyManager::AddRunDefaultCurrency(int amount) {
  if (const CurrencyTypeConfig* currency = Default("AddRunDefaultCurrency")) AddRunAmount(*currency, amount);
}

// Deleting the key is enough because OnAwake reads a missing one as 0. The entries stay in the
// map, so a later AddRunAmount still finds its currency.
void CurrencyManager::ClearRunCurrency() {
  for (auto& [currency, balance] : _runCurrency) {
    DataManager::DeleteKey(SaveKeys::RunCurrencyKey(currency->name()));
    balance = 0;
  }
}

bool CurrencyManager::TryPurchase(const CurrencyTypeConfig& currency, int amount) {
  const int* balance = Find(_currencyOwned, currency, "TryPurchase");
  // The refusal has to happen here because Add would only clamp: with 10 owned and a price of 15,
  // Add alone would leave 0, while this check returns false and keeps the 10.
  if (!balance || *balance < amount) return false;
  Add(_currencyOwned, currency, -static_cast<int64_t>(amount), "TryPurchase");
  return true;
}

}  // namespace Game
