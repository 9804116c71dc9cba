#include "engine/prefs/PreferenceStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Resets a statement and drops its bindings when the scope ends, whatever path it takes.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

// Binds text as TEXT even when empty (a null data pointer would bind SQL NULL).
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) { BindText(statement, 1, key); }

// Runs one statement that may return a single-text-column row (pragmas); `row` receives it.
int Exec(sqlite3* db, const char* sql, std::string* row = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (row) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *row = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const char* TypeName(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER: return "an int";
    case SQLITE_FLOAT: return "a float";
    case SQLITE_TEXT: return "a string";
    default: return "a value of no preference type";
  }
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames `file` to `<file>.corrupt-<stamp>` (a free name) and moves its WAL along, so a stale
// log is never replayed into the fresh database. Returns the new name.
fs::path SetAside(const fs::path& file, std::error_code& error) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path aside = base;
  std::error_code ignored;
  for (int n = 2; fs::exists(aside, ignored); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) return aside;
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ignored)) {
    fs::rename(wal, aside.string() + "-wal", ignored);
    if (ignored) fs::remove(wal, ignored);
  }
  fs::remove(file.string() + "-shm", ignored);
  return aside;
}

// Failures that say someone else holds the file or memory ran short: the file is not at fault.
bool FileIsAtFault(int code) {
  const int primary = code & 0xff;
  return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

}  // namespace

// ---- Opening ----

std::unique_ptr<PreferenceStore> PreferenceStore::Connect(const std::string& name, int flags, bool wal,
                                                          int& code, std::string& message) {
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  // The store owns the handle from here on, so every early return closes it.
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db));
  auto fail = [&](int rc) {
    code = rc;
    message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return nullptr;
  };
  if (code != SQLITE_OK) return fail(code);
  sqlite3_busy_timeout(db, 2000);
  std::string check;
  if (int rc = Exec(db, "PRAGMA quick_check", &check); rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    code = SQLITE_CORRUPT;
    message = "integrity check: " + check;
    return nullptr;
  }
  if (int rc = Exec(db, kSchema); rc != SQLITE_OK) return fail(rc);
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&store->select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&store->upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&store->delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&store->deleteAll_, "DELETE FROM prefs"},
  };
  for (auto& [slot, sql] : statements) {
    if (int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr); rc != SQLITE_OK) {
      return fail(rc);
    }
  }
  // The journal is switched last, so a file judged unusable above is left exactly as it was.
  if (wal) {
    std::string mode;
    if (int rc = Exec(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return fail(rc);
    if (mode != "wal") {
      Log::Warning("PreferenceStore: '{}' runs in journal mode '{}' (WAL unavailable); sets are still committed at once",
                   name, mode);
    }
    if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(rc);
  }
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  int code = SQLITE_OK;
  std::string message;
  if (auto store = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false, code, message)) {
    return store;
  }
  // Only memory exhaustion gets here; the store then fails every call with an error line.
  Log::Error("PreferenceStore: could not make an in-memory store ({}); preferences are unavailable", message);
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const fs::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::error_code ignored;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);

  int code = SQLITE_OK;
  std::string message;
  if (auto store = Connect(file.string(), flags, true, code, message)) return store;

  if (!fs::exists(file, ignored) || !FileIsAtFault(code)) {
    Log::Error("PreferenceStore: could not open '{}' ({}); using an in-memory store, preferences will not be kept",
               file.string(), message);
    return OpenInMemory();
  }
  std::error_code moveError;
  const fs::path aside = SetAside(file, moveError);
  if (moveError) {
    Log::Error("PreferenceStore: '{}' is not a usable preference database ({}) and could not be moved aside ({}); "
               "using an in-memory store, preferences will not be kept",
               file.string(), message, moveError.message());
    return OpenInMemory();
  }
  const std::string reason = message;
  if (auto store = Connect(file.string(), flags, true, code, message)) {
    Log::Warning("PreferenceStore: '{}' is not a usable preference database ({}); moved it to '{}' and started a fresh store",
                 file.string(), reason, aside.string());
    return store;
  }
  Log::Error("PreferenceStore: '{}' is not a usable preference database ({}); moved it to '{}', but a fresh store "
             "could not be made there ({}); using an in-memory store, preferences will not be kept",
             file.string(), reason, aside.string(), message);
  return OpenInMemory();
}

fs::path PreferenceStore::DefaultDataDir() {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    if (!home || !*home) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (home && *home) {
      base = fs::path(home) / ".local" / "share";
    } else {
      Log::Warning("PreferenceStore: neither XDG_DATA_HOME nor a home folder is known; keeping data in the current folder");
      base = ".";
    }
  }
  fs::path dir = base / "gemroad";
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) Log::Error("PreferenceStore: could not create the data folder '{}' ({})", dir.string(), error.message());
  return dir;
}

PreferenceStore::~PreferenceStore() {
  for (sqlite3_stmt* statement : {select_, upsert_, delete_, deleteAll_}) sqlite3_finalize(statement);
  sqlite3_close_v2(db_);
}

// ---- The current store ----

namespace {

struct CurrentSlot {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
};

CurrentSlot& Slot() {
  static CurrentSlot slot;
  return slot;
}

}  // namespace

PreferenceStore& PreferenceStore::Current() {
  CurrentSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (!slot.store) {
    Log::Warning("PreferenceStore: no store installed; using an in-memory store, preferences will not be kept");
    slot.store = OpenInMemory();
  }
  return *slot.store;
}

void PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  CurrentSlot& slot = Slot();
  {
    std::lock_guard lock(slot.mutex);
    std::swap(slot.store, store);
  }
  // `store` now holds the previous one; it closes here, outside the lock.
}

// ---- Reading ----

bool PreferenceStore::Lookup(std::string_view key, int sqliteType, const char* getter) const {
  BindKey(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    Log::Error("PreferenceStore.{}('{}'): read failed ({}); returning the default", getter, key, sqlite3_errmsg(db_));
    return false;
  }
  const int stored = sqlite3_column_type(select_, 0);
  if (stored != sqliteType) {
    Log::Warning("PreferenceStore.{}('{}'): the key holds {}, not {}; returning the default", getter, key,
                 TypeName(stored), TypeName(sqliteType));
    return false;
  }
  return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  ResetOnExit reset{select_};
  if (!Lookup(key, SQLITE_INTEGER, "GetInt")) return defaultValue;
  const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
  if (value < INT_MIN || value > INT_MAX) {
    Log::Warning("PreferenceStore.GetInt('{}'): the stored {} does not fit an int; returning the default", key, value);
    return defaultValue;
  }
  return static_cast<int>(value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  ResetOnExit reset{select_};
  if (!Lookup(key, SQLITE_FLOAT, "GetFloat")) return defaultValue;
  return static_cast<float>(sqlite3_column_double(select_, 0));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  ResetOnExit reset{select_};
  if (!Lookup(key, SQLITE_TEXT, "GetString")) return std::string(defaultValue);
  const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 0));
  return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  ResetOnExit reset{select_};
  BindKey(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("PreferenceStore.HasKey('{}'): read failed ({}); returning false", key, sqlite3_errmsg(db_));
  }
  return rc == SQLITE_ROW;
}

// ---- Writing ----

void PreferenceStore::Run(sqlite3_stmt* statement, const char* what, std::string_view key) {
  ResetOnExit reset{statement};
  if (sqlite3_step(statement) != SQLITE_DONE) {
    FailTransaction();
    Log::Error("PreferenceStore.{}('{}'): write failed ({}); the stored value is unchanged", what, key,
               sqlite3_errmsg(db_));
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  BindKey(upsert_, key);
  sqlite3_bind_int64(upsert_, 2, value);
  Run(upsert_, "SetInt", key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    std::lock_guard lock(mutex_);
    FailTransaction();
    Log::Error("PreferenceStore.SetFloat('{}'): NaN cannot be stored; the stored value is unchanged", key);
    return;
  }
  std::lock_guard lock(mutex_);
  BindKey(upsert_, key);
  sqlite3_bind_double(upsert_, 2, value);
  Run(upsert_, "SetFloat", key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  BindKey(upsert_, key);
  BindText(upsert_, 2, value);
  Run(upsert_, "SetString", key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  BindKey(delete_, key);
  Run(delete_, "DeleteKey", key);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  Run(deleteAll_, "DeleteAll", "");
}

// ---- Transactions ----

void PreferenceStore::RollBack() {
  transactionDepth_ = 0;
  transactionFailed_ = false;
  if (int rc = Exec(db_, "ROLLBACK"); rc != SQLITE_OK) {
    Log::Error("PreferenceStore.Transaction: rollback failed ({})", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  }
}

bool PreferenceStore::Transaction(const std::function<void()>& writes) {
  if (!writes) return true;
  {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ > 0) {
      ++transactionDepth_;
    } else {
      if (int rc = Exec(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        Log::Error("PreferenceStore.Transaction: could not begin ({}); nothing was written",
                   db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return false;
      }
      transactionDepth_ = 1;
      transactionFailed_ = false;
    }
  }
  try {
    writes();
  } catch (...) {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ == 1) {
      RollBack();
    } else {
      --transactionDepth_;
      transactionFailed_ = true;
    }
    throw;
  }
  std::lock_guard lock(mutex_);
  if (transactionDepth_ > 1) {
    // A nested transaction: the outer one commits or rolls back the lot.
    --transactionDepth_;
    return !transactionFailed_;
  }
  if (transactionFailed_) {
    RollBack();
    Log::Error("PreferenceStore.Transaction: a write failed; every write of the transaction was rolled back");
    return false;
  }
  transactionDepth_ = 0;
  if (int rc = Exec(db_, "COMMIT"); rc != SQLITE_OK) {
    Log::Error("PreferenceStore.Transaction: commit failed ({}); every write of the transaction was rolled back",
               sqlite3_errmsg(db_));
    RollBack();
    return false;
  }
  return true;
}

}  // namespace engine
