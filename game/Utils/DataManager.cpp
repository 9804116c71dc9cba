/*
 * Forwards the game's saved values to the engine's preference store and holds no state itself.
 * Store() is asked again on every call instead of being cached, so each call acts on whichever
 * store is current at that moment. Booleans are the one type converted on the way.
 */
#include "game/Utils/DataManager.h"

#include "engine/prefs/PreferenceStore.h"

namespace Game {
namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

void DataManager::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int DataManager::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void DataManager::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float DataManager::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void DataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
// The entry's type is int, so GetBool must read it with GetInt; asking for another type would
// yield the default.
void DataManager::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
bool DataManager::GetBool(std::string_view key, bool defaultValue) {
  // The default is converted before the comparison: for a missing key with default true the store
  // returns 1, and 1 == 1 gives true.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool DataManager::HasKey(std::string_view key) { return Store().HasKey(key); }
void DataManager::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DataManager::DeleteAll() { Store().DeleteAll(); }
bool DataManager::Transaction(const std::function<void()>& writes) { return Store().Transaction(writes); }
void DataManager::Save() { Store().Save(); }
bool DataManager::ValuesKept() { return Store().valuesKept(); }

}  // namespace Game
