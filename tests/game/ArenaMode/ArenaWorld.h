#pragma once
// The arena's fight world over tests/data/game/levels: the enemy world (EnemyWorld.h) with an
// arena manager over one of the TestArena* configs, starting at a stored wave index, and the
// arena's end-of-fight controller, and coins (ArenaTestCurrencies).
#include <string>

#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Health/Health.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace ArenaWorld {

class Fixture : public EnemyWorld::Fixture {
 protected:
  void MakeArena(const std::string& config, int storedWave) {
    Game::DataManager::SetInt(Game::SaveKeys::arenaWaveID, storedWave);
    arenaConfig = config;
    Make(0);
    Build(R"({"name": "ArenaEnd", "components": [{"type": "FinishArenaController"},
      {"type": "CurrencyManager", "fields": {"_currenciesConfig": "ArenaTestCurrencies"}}]})");
  }
  // Into an arena fight of the current wave, walked in and waiting for the first link.
  void Fight() {
    arena().SetIsArenaMode(true);
    EnterGameplay();
    StartCombat();
    h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
  }
  void KillWave() {
    for (auto& e : wave().enemies) e->health().SetCurrentHealth(0);
  }
  void HeroHealth(int v) { hero->GetComponent<Game::Health>()->SetCurrentHealth(v); }
  Game::ArenaModeManager& arena() { return *Game::ArenaModeManager::instance; }
  int coins() {
    return Game::CurrencyManager::instance->GetAmount(*Game::CurrencyManager::instance->DefaultCurrency());
  }
};

}  // namespace ArenaWorld
