#pragma once
// Game::DataManager — the game's static pass-through over the engine's preference store
// (engine::PreferenceStore::Current()). Every call acts on the store at once and every write is
// committed before it returns, so there is no save step; keys are used as given (no prefix).
//
// Booleans are stored as the ints 1 (true) and 0 (false); GetBool reads the int with the default
// 1 or 0 and is true exactly when the stored value is 1 (a stored 2 reads false).
// A missing key yields the caller's default; a key of another type than asked yields the default
// too (the store logs a warning).
#include <functional>
#include <string>
#include <string_view>

namespace Game {

class DataManager {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Runs `writes` as one all-or-nothing transaction of the store: every write inside commits
  // together or none does (see engine::PreferenceStore::Transaction). True when it committed.
  static bool Transaction(const std::function<void()>& writes);
  // Every write is already committed (or waits for a busy or failing database, see
  // engine::PreferenceStore); this commits what waits, if it can.
  static void Save();
  // False while saves are not being kept (the save file cannot be used or written): what the
  // player sets now may be gone next time.
  static bool ValuesKept();
};

}  // namespace Game
