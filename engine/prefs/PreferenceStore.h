#pragma once
// engine::PreferenceStore — typed key-value preferences kept in one SQLite database.
//
// Durability: a file store runs in WAL mode with synchronous=NORMAL and writes through: every
// Set/Delete is its own committed transaction before the call returns, whenever the database
// allows it (see Refused writes). A value set before the process crashes or is killed is there
// when the file is opened again. (NORMAL does not fsync each commit, so a power cut or an OS
// crash may lose the last commits; the file itself stays consistent.)
//
// Types: each key holds an int, a float or a string, and keeps the type of its last Set. A
// getter of another type than the stored one returns the caller's default and logs a warning;
// it never converts (GetInt of a key holding "12" is the default, not 12). Missing keys give
// the default silently. Floats are kept exactly; SetFloat of NaN is refused with an error line.
//
// Opening a file (OpenFile) tells a damaged file from a hostile environment:
// - A damaged file — SQLite reports it as not a database or as malformed, its integrity check
//   fails, or it holds a foreign `prefs` table — is renamed to `<file>.corrupt-<UTC timestamp>`
//   (its -wal beside it) and a fresh store starts at the same path with every row of the old one
//   that can still be read, salvaged row by row. One warning says how many were salvaged and how
//   many were lost.
// - Any other failure leaves the file exactly as it is: no permission, a read-only file, a full
//   disk, -wal or -shm files that cannot be opened (another user's, a folder in their place),
//   another process holding the file past the 2 s the opening waits. The store then runs in
//   memory on a copy of the file's values (when they can be read), logs one error, and
//   valuesKept() is false until the game ends. WAL is switched on only after the file has been
//   judged usable.
//
// Refused writes: a write the database refuses at run time (another process holds it, the disk
// is full, an I/O error) neither blocks nor is dropped. The value waits in memory — every read
// sees it at once — and all waiting writes are committed together, as one transaction (so in
// effect in order), at the next write, at RetryPending (at most once a second, called by the
// main loop after every frame, which wakes for it while writes wait), at Save, and once more when
// the store closes (then waiting up to 2 s for a busy database; what still cannot be written is
// logged as lost). The first refusal logs one warning; while writes wait for a reason other than a
// busy database, valuesKept() is false.
//
// Transactions: Transaction(writes) runs `writes` and commits every Set/Delete it made together,
// or none of them: a process killed at any moment leaves either the old values or all the new
// ones. A write refused inside (an error line, such as for NaN) rolls the whole transaction back
// and Transaction returns false. An exception from `writes` rolls back and propagates. A
// Transaction inside another joins it: the outer one commits or rolls back the lot. Reads inside
// see the transaction's own writes. A transaction the database refuses (busy, full) joins the
// waiting writes as a whole: it returns true, reads see its values, and it is committed all at
// once with them later.
//
// Keys and values are arbitrary byte strings; all SQL takes them as bound parameters.
// One store may be used from several threads (calls are serialised; writes made by another
// thread while a transaction is open join that transaction).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // Opens (or creates) the store at `file`, creating missing parent folders. Never null: see
  // Opening a file above for what happens when the file is unusable.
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
  // committed or waits to be committed whole. A null `writes` commits nothing and returns true.
  bool Transaction(const std::function<void()>& writes);

  // Commits the waiting writes now, if the database allows it; true when none wait afterwards.
  bool Save();
  // The same, at most once a second: cheap enough for every frame. True while writes still wait
  // (a main loop that sleeps wakes to retry them).
  bool RetryPending();

  // False when values set now may not be there next time: the store runs in memory in place of
  // a file that could not be used, or writes to its file are failing (see above).
  bool valuesKept() const;
  // Why values are not kept, one line for the log (empty while they are).
  std::string problem() const;

 private:
  using Value = std::variant<std::int64_t, double, std::string>;
  // One write: a value set, a key deleted (no value), or every key deleted (`all`).
  struct Op {
    std::string key;
    std::optional<Value> value;
    bool all = false;
  };
  // Writes that wait for the database: the last value of each key (null: deleted), after a
  // deletion of every key when `all`.
  struct Waiting {
    std::map<std::string, std::optional<Value>, std::less<>> values;
    bool all = false;
    bool empty() const { return values.empty() && !all; }
  };
  enum class Verdict { Usable, Damaged, Environment };

  explicit PreferenceStore(sqlite3* db) : db_(db) {}
  // Opens `name`, checks the database, prepares the statements and then switches to WAL (when
  // `wal`). Null on failure, with the sqlite message and whether the file is to blame.
  static std::unique_ptr<PreferenceStore> Connect(const std::string& name, bool wal, Verdict& verdict,
                                                  std::string& message);

  // The value `key` reads as (its waiting write, else the database's row) when it has `type`'s
  // index in Value; false (after a warning on a type mismatch, an error on failure) otherwise.
  // Caller holds mutex_.
  bool Lookup(std::string_view key, std::size_t type, const char* getter, Value& out) const;
  // Applies one write: to the database, or to the waiting writes when it refuses. Caller holds mutex_.
  void Write(Op op);
  int Execute(const Op& op);  // one statement; the sqlite result code
  void Wait(const Op& op);
  // Notes a refusal by the database (`rc`), warning once. Caller holds mutex_.
  void Refused(int rc);
  // Commits the waiting writes in one transaction; true when none wait afterwards. Caller holds mutex_.
  bool Flush();
  // Inside a transaction that writes to the database: the database refused (`rc`), so what it
  // wrote so far is rolled back there and waits instead, with the rest of the transaction.
  void TransactionToWaiting(int rc);
  // Ends the open transaction without committing anything of it. Caller holds mutex_.
  void Abort();

  sqlite3* db_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  mutable std::mutex mutex_;

  std::string file_;          // for messages; empty for memory stores
  std::string openProblem_;   // why a memory store stands in for the file
  std::string writeProblem_;  // why writes are failing now (not for a busy database)
  bool warned_ = false;       // the current run of refusals has been reported
  Waiting waiting_;
  std::chrono::steady_clock::time_point nextRetry_{};

  int transactionDepth_ = 0;
  bool transactionFailed_ = false;  // a write inside was refused: roll back
  bool transactionWaits_ = false;   // the transaction's writes go to waiting_
  std::vector<Op> journal_;         // its writes to the database so far
  Waiting before_;                  // waiting_ when it began
};

}  // namespace engine
