// Fuzz target: the saved list of owned perks ("3;0;7"), as the perk manager loads it from a
// save: any text gives owned perks that are real, distinct perks of the list, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectReader.h"
#include "engine/testing/Harness.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::testing::Harness* h = [] {
    auto* harness = new engine::testing::Harness;
    harness->UseContent(GQ_TEST_DATA_DIR "/game");
    return harness;
  }();
  h->ClearLog();
  Game::DataManager::SetString(Game::SaveKeys::perksOwned, std::string(reinterpret_cast<const char*>(data), size));
  auto tree = engine::LoadObjectTree(R"({"name": "Perks", "components": [
    {"type": "PerkManager", "fields": {"_perksConfig": "TestPerks"}}]})",
                                     "fuzz perks");
  engine::GameObject* perks = engine::GameObject::Place(std::move(tree), nullptr, h->scene());
  const auto& owned = perks->GetComponent<Game::PerkManager>()->perksOwned;
  if (std::set<const Game::PerkConfig*>(owned.begin(), owned.end()).size() != owned.size()) std::abort();
  engine::Object::Destroy(perks);
  h->Step();
  return 0;
}
