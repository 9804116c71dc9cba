#pragma once
// engine::PreferenceStore — typed key-value preferences kept in one SQLite database.
//
// Durability: a file store runs in WAL mode with synchronous=NORMAL and every Set/Delete is its
// own committed transaction before the call returns. A value set before the process crashes or
// is killed is there when the file is opened again. (NORMAL does not fsync each commit, so a
// power cut or an OS crash may lose the last commits; the file itself stays consistent.)
//
// Types: each key holds an int, a float or a string, and keeps the type of its last Set. A
// getter of another type than the stored one returns the caller's default and logs a warning;
// it never converts (GetInt of a key holding "12" is the default, not 12). Missing keys give
// the default silently. Floats are kept exactly; SetFloat of NaN is refused with an error line.
//
// Failures: a file that is not a readable preference database (garbage, corrupt pages, a foreign
// schema, no permission) is renamed to `<file>.corrupt-<UTC timestamp>` (its -wal file beside it
// likewise), one warning is logged, and a fresh store starts at the same path. A file that another
// process holds locked is left alone. If no file store can be had at all, an error is logged and
// the store is in memory (values are not kept). A
// failed Set or Get logs an error; a Get then returns the default.
//
// Transactions: Transaction(writes) runs `writes` and commits every Set/Delete it made together,
// or none of them: a process killed at any moment leaves either the old values or all the new
// ones. A write that fails inside (an error line, or a refused value such as NaN) or a failed
// commit rolls the whole transaction back and Transaction returns false. An exception from
// `writes` rolls back and propagates. A Transaction inside another joins it: the outer one
// commits or rolls back the lot. Reads inside see the transaction's own writes.
//
// Keys and values are arbitrary byte strings; all SQL takes them as bound parameters.
// One store may be used from several threads (calls are serialised; writes made by another
// thread while a transaction is open join that transaction).
#include <functional>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // Opens (or creates) the store at `file`, creating missing parent folders. Never null: see
  // Failures above for what happens when the file is unusable.
  static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);
  // A store that lives only as long as the object (tests, fallbacks).
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  // The user's data folder for the game: $XDG_DATA_HOME/gemroad when XDG_DATA_HOME is an absolute
  // path, else $HOME/.local/share/gemroad (the account's home folder when HOME is unset). Created
  // when missing (a failure is logged, the path is still returned). The app's --data-dir option
  // replaces it.
  static std::filesystem::path DefaultDataDir();

  // The process-wide store game code uses. When none is installed, the first call makes an
  // in-memory store and logs a warning. The reference stays valid until the next SetCurrent.
  static PreferenceStore& Current();
  // Installs `store` as the current one (destroying the previous); null uninstalls.
  static void SetCurrent(std::unique_ptr<PreferenceStore> store);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // True when `key` holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Removes `key` (nothing happens when it is missing).
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();
  // Runs `writes` as one all-or-nothing transaction (see Transactions above); true when it
  // committed. A null `writes` commits nothing and returns true.
  bool Transaction(const std::function<void()>& writes);

  // Flush point for callers that expect one. Every change is already committed, so it does nothing.
  void Save() {}

 private:
  explicit PreferenceStore(sqlite3* db) : db_(db) {}
  // Opens `name` with the sqlite open `flags`, checks the database, prepares the statements and
  // then switches to WAL (when `wal`). Null on failure, with the sqlite code and message.
  static std::unique_ptr<PreferenceStore> Connect(const std::string& name, int flags, bool wal,
                                                  int& code, std::string& message);
  // Looks `key` up with select_ and leaves its row current when it holds `sqliteType`; false
  // (after a warning on a type mismatch, an error on failure) otherwise. Caller holds mutex_ and
  // resets select_.
  bool Lookup(std::string_view key, int sqliteType, const char* getter) const;
  // Steps a bound write statement, logs a failure, and resets it. Caller holds mutex_.
  void Run(sqlite3_stmt* statement, const char* what, std::string_view key);
  // Inside a transaction, marks it to roll back. Caller holds mutex_.
  void FailTransaction() {
    if (transactionDepth_ > 0) transactionFailed_ = true;
  }
  // Ends the open transaction with ROLLBACK. Caller holds mutex_.
  void RollBack();

  sqlite3* db_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  mutable std::mutex mutex_;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
};

}  // namespace engine
