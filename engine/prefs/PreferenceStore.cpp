/*
 * Keeps typed preferences in an SQLite table, with a queue in memory for writes the database
 * refuses. Opening checks the file: a damaged one is moved aside and its readable rows go into a
 * fresh store, while other trouble leads to an in-memory copy. Each set or delete becomes an Op
 * for Write, which executes it, inside the open transaction if there is one, or parks it in
 * waiting_. Readers consult waiting_ before the table, so parked values show at once. Public value
 * methods take mutex_; the private ones they call rely on it being held.
 */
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

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with: a float 2.0 stays a float. Lookup's type check depends on that.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr int kOpenWaitMs = 2000;  // how long opening and closing wait for a busy database
// Spaces out the attempts made by Write, Transaction and RetryPending; Save and the destructor try
// without regard to it.
constexpr auto kRetryEvery = std::chrono::seconds(1);

// Resets a statement and drops its bindings when the scope ends, whatever path it takes.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    // Bound text is SQLITE_STATIC, so the statement holds only a pointer to the caller's
    // characters and must let go before they disappear. The reset also ends a read that would
    // otherwise stay open on the database.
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
  // Steps to the end even when rows are not wanted. With several rows the last one stays in row,
  // and SQLITE_DONE is reported as SQLITE_OK so callers have one success code to test.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (row) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *row = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Value's alternatives in order: int, float, string.
const char* TypeName(std::size_t type) {
  switch (type) {
    case 0: return "an int";
    case 1: return "a float";
    case 2: return "a string";
    default: return "a value of no preference type";
  }
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the local struct, whereas gmtime would share one between threads.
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
  // Two files set aside within the same second would get the same name, so the second becomes
  // base-2, the next base-3 and so on.
  for (int n = 2; fs::exists(aside, ignored); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, error);
  // When the file itself could not be renamed, its WAL must stay beside it, so nothing more is
  // touched.
  if (error) return aside;
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ignored)) {
    // The log takes the new name plus -wal, the pairing SQLite looks for when the moved file is
    // opened. If it cannot be moved it is deleted, since the old name is about to be reused.
    fs::rename(wal, aside.string() + "-wal", ignored);
    if (ignored) fs::remove(wal, ignored);
  }
  // The -shm file is only an index of the WAL, which SQLite rebuilds when needed, so it can go.
  fs::remove(file.string() + "-shm", ignored);
  return aside;
}

// Codes by which SQLite says the file itself is damaged (rather than unreachable).
bool IsDamage(int code) {
  // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int code) {
  // Masked for the same reason: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A file URI for `file` with `query` (sqlite3_open_v2 with SQLITE_OPEN_URI).
std::string FileUri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (char c : fs::absolute(file).string()) {
    // These three characters have a meaning in a URI and would cut or change the path. '#' is
    // 0x23, so /a#1 with mode=ro becomes file:/a%231?mode=ro.
    if (c == '%' || c == '?' || c == '#') {
      const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// The rows of `file` that can still be read, whatever state it is in, read one by one: from the
// first key up to the first damaged page, then from the last key back down to one. `total` is
// the number of rows the table claims (-1 when that cannot be read either).
struct Salvage {
  std::vector<std::pair<std::string, std::variant<std::int64_t, double, std::string>>> rows;
  long long total = -1;
  bool opened = false;
};

Salvage ReadWhatCanBeRead(const fs::path& file) {
  Salvage out;
  // The ordinary read-only open goes first because it respects locks and sees the WAL. With
  // immutable=1 SQLite skips both, which can still work where the side files cannot be used.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileUri(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it has to be closed as
      // well.
      sqlite3_close_v2(db);
      continue;
    }
    sqlite3_busy_timeout(db, kOpenWaitMs);
    std::map<std::string, std::variant<std::int64_t, double, std::string>> found;
    bool readAny = false;
    // If a page in the middle holding keys c and d is damaged, the forward pass collects a and b,
    // and the backward pass f and e. In an undamaged table the backward pass stops at its first
    // row.
    for (const char* sql :
         {"SELECT key, value FROM prefs ORDER BY key", "SELECT key, value FROM prefs ORDER BY key DESC"}) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) break;
      readAny = true;
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* keyBytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // The byte count is passed explicitly so that keys containing a zero byte survive whole.
        std::string key(keyBytes ? keyBytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        if (found.count(key)) break;  // the backward pass met the forward one
        switch (sqlite3_column_type(statement, 1)) {
          case SQLITE_INTEGER: found.emplace(std::move(key), sqlite3_column_int64(statement, 1)); break;
          case SQLITE_FLOAT: found.emplace(std::move(key), sqlite3_column_double(statement, 1)); break;
          case SQLITE_TEXT: {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            found.emplace(std::move(key),
                          std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))));
            break;
          }
          default: break;  // no preference type: nothing to keep
        }
      }
      sqlite3_finalize(statement);
    }
    std::string count;
    // The count may itself run into the damage; total then stays -1, which OpenFile reports as an
    // unknown loss.
    if (readAny && Exec(db, "SELECT count(*) FROM prefs", &count) == SQLITE_OK) out.total = std::atoll(count.c_str());
    sqlite3_close_v2(db);
    // If not even a SELECT could be prepared, the next way of opening is tried; otherwise the rows
    // found so far are final, even if there are none.
    if (!readAny) continue;
    out.opened = true;
    out.rows.assign(found.begin(), found.end());
    return out;
  }
  return out;
}

// Whether the -wal and -shm files beside `file` can be made or opened for writing (through the
// VFS SQLite itself uses), so that switching to WAL never touches a file it then cannot use.
// What the probe creates it removes again.
bool WalFilesUsable(const std::string& file, std::string& why) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  // Each VFS defines its own file structure, larger than sqlite3_file, and states the size needed
  // in szOsFile.
  std::vector<char> handle(static_cast<std::size_t>(vfs->szOsFile));
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string name = file + suffix;
    std::error_code ignored;
    if (fs::is_directory(name, ignored)) {
      why = "'" + name + "' is a folder";
      return false;
    }
    const bool existed = fs::exists(name, ignored);
    auto* f = reinterpret_cast<sqlite3_file*>(handle.data());
    // xOpen sets pMethods when the handle needs closing, which can be so even after a failure;
    // clearing it first makes the test below reliable.
    f->pMethods = nullptr;
    int out = 0;
    const int rc = vfs->xOpen(vfs, name.c_str(), f, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL, &out);
    if (f->pMethods) f->pMethods->xClose(f);
    if (rc == SQLITE_OK && !existed) vfs->xDelete(vfs, name.c_str(), 0);
    // An open that asked for writing may succeed with read-only access instead, which only the
    // output flags reveal.
    if (rc != SQLITE_OK || (out & SQLITE_OPEN_READONLY)) {
      why = "'" + name + "' cannot be opened for writing";
      return false;
    }
  }
  return true;
}

}  // namespace

// ---- Opening ----

std::unique_ptr<PreferenceStore> PreferenceStore::Connect(const std::string& name, bool wal, Verdict& verdict,
                                                          std::string& message) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The store owns the handle from here on, so every early return closes it.
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db));
  // The file is to blame only when SQLite says it is damaged; anything else is the environment.
  auto fail = [&](int rc, bool damaged = false) {
    verdict = damaged || IsDamage(rc) ? Verdict::Damaged : Verdict::Environment;
    message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return nullptr;
  };
  if (code != SQLITE_OK) return fail(code);
  sqlite3_busy_timeout(db, kOpenWaitMs);
  std::string check;
  // Opening does not read the file, so a file that is no database is first noticed here, as an
  // error code. Damage inside a real database comes back as text other than "ok", handled next.
  if (int rc = Exec(db, "PRAGMA quick_check", &check); rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    verdict = Verdict::Damaged;
    message = "integrity check: " + check;
    return nullptr;
  }
  // SQLite quietly falls back to read-only when a file cannot be written, so the successful open
  // above does not prove that values can be saved.
  if (sqlite3_db_readonly(db, "main") == 1) {
    verdict = Verdict::Environment;
    message = "the file is read-only";
    return nullptr;
  }
  // IF NOT EXISTS leaves a table already named prefs alone, whatever its columns; preparing the
  // statements below is what reveals a foreign one.
  if (int rc = Exec(db, kSchema); rc != SQLITE_OK) return fail(rc);
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&store->select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&store->upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&store->delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&store->deleteAll_, "DELETE FROM prefs"},
  };
  for (auto& [slot, sql] : statements) {
    if (int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr); rc != SQLITE_OK) {
      // The database reads, but its prefs table is not ours (a plain SQL error on our columns).
      return fail(rc, (rc & 0xff) == SQLITE_ERROR);
    }
  }
  // The journal is switched last, so a file judged unusable above is left exactly as it was.
  if (wal) {
    if (std::string why; !WalFilesUsable(name, why)) {
      verdict = Verdict::Environment;
      message = why;
      return nullptr;
    }
    std::string mode;
    if (int rc = Exec(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) return fail(rc);
    // When the switch is not possible, SQLite returns the mode still in force rather than an
    // error, so the returned text has to be compared.
    if (mode != "wal") {
      Log::Warning(
          "PreferenceStore: '{}' runs in journal mode '{}' (WAL unavailable); sets are still committed at once", name,
          mode);
    }
    // In WAL mode NORMAL skips the sync at each commit: a crash of the program loses nothing,
    // while a power cut may undo the latest commits without damaging the file.
    if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(rc);
  }
  // From here on a busy database never stalls the game: refused writes wait instead.
  sqlite3_busy_timeout(db, 0);
  verdict = Verdict::Usable;
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  Verdict verdict;
  std::string message;
  // WAL is not requested, as an in-memory database has no files to keep a log in.
  if (auto store = Connect(":memory:", false, verdict, message)) return store;
  // Only memory exhaustion gets here; the store then fails every call with an error line.
  Log::Error("PreferenceStore: could not make an in-memory store ({}); preferences are unavailable", message);
  // A store with a null handle spares callers a null check: lookups return defaults for keys not
  // waiting, and Execute answers SQLITE_CANTOPEN.
  auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr));
  store->openProblem_ = "no store could be made (" + message + ")";
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const fs::path& file) {
  std::error_code ignored;
  // A failure here is not reported by itself; Connect then cannot open the file and supplies the
  // message.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);

  Verdict verdict = Verdict::Usable;
  std::string message;
  if (auto store = Connect(file.string(), true, verdict, message)) {
    store->file_ = file.string();
    return store;
  }
  // Rows are read before anything is moved, because both outcomes need them: the in-memory copy
  // and the fresh file.
  const Salvage salvage = ReadWhatCanBeRead(file);
  auto memoryCopy = [&](const std::string& why) {
    auto store = OpenInMemory();
    for (auto& [key, value] : salvage.rows) store->Write(Op{key, value});
    // Set after the copying, this marks the store as not keeping its values; valuesKept() is false
    // from here on, as nothing in these methods clears openProblem_.
    store->openProblem_ = "'" + file.string() + "' could not be used: " + why;
    Log::Error(
        "PreferenceStore: {}; the file is left as it is and the game runs on an in-memory copy of its {} "
        "value(s): progress will not be kept until this is solved",
        store->openProblem_, salvage.rows.size());
    return store;
  };
  // Only a file SQLite calls damaged may be moved. One that is locked, read-only or unreachable
  // can hold good data, so it stays in place.
  if (verdict != Verdict::Damaged || !fs::exists(file, ignored)) return memoryCopy(message);

  std::error_code moveError;
  const fs::path aside = SetAside(file, moveError);
  if (moveError) {
    return memoryCopy("it is not a usable preference database (" + message + ") and could not be moved aside (" +
                      moveError.message() + ")");
  }
  // The second Connect reuses message, so the original cause is saved for the texts below.
  const std::string reason = message;
  auto store = Connect(file.string(), true, verdict, message);
  if (!store) {
    return memoryCopy("it is not a usable preference database (" + reason + "); it was moved to '" + aside.string() +
                      "', but a fresh store could not be made there (" + message + ")");
  }
  store->file_ = file.string();
  // One transaction puts the rows in with a single commit, so the new file does not end up holding
  // only part of them.
  store->Transaction([&] {
    for (auto& [key, value] : salvage.rows) store->Write(Op{key, value});
  });
  // With a total of 10 and 7 rows read, 3 are lost; -1 stands for a total that could not be read.
  // The clamp keeps the result from going negative.
  const long long lost =
      salvage.total >= 0 ? std::max<long long>(0, salvage.total - static_cast<long long>(salvage.rows.size())) : -1;
  Log::Warning(
      "PreferenceStore: '{}' is not a usable preference database ({}); moved it to '{}' and started a fresh "
      "store with the {} value(s) that could still be read ({})",
      file.string(), reason, aside.string(), salvage.rows.size(),
      lost >= 0        ? std::to_string(lost) + " lost"
      : salvage.opened ? "how many were lost cannot be read"
                       : "the rest is lost");
  return store;
}

fs::path PreferenceStore::DefaultDataDir() {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask; it would otherwise
  // depend on the current folder.
  if (xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    if (!home || !*home) {
      // An unset or empty HOME is replaced by the home folder in the user database, which may have
      // no entry either.
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (home && *home) {
      base = fs::path(home) / ".local" / "share";
    } else {
      Log::Warning(
          "PreferenceStore: neither XDG_DATA_HOME nor a home folder is known; keeping data in the current folder");
      base = ".";
    }
  }
  fs::path dir = base / "gemroad";
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) Log::Error("PreferenceStore: could not create the data folder '{}' ({})", dir.string(), error.message());
  // The path is returned even if the folder could not be made; opening a store in it then reports
  // the trouble and falls back to memory.
  return dir;
}

PreferenceStore::~PreferenceStore() {
  {
    std::lock_guard lock(mutex_);
    if (!waiting_.empty() && db_) {
      // Connect left the timeout at 0 so that play never stalls. At closing this is the last
      // chance for the waiting values, so a wait of up to kOpenWaitMs per lock is accepted.
      sqlite3_busy_timeout(db_, kOpenWaitMs);
      if (!Flush()) {
        Log::Error(
            "PreferenceStore: {} waiting value(s) could not be written to '{}' before closing ({}); they are lost",
            waiting_.values.size() + (waiting_.all ? 1 : 0), file_,
            writeProblem_.empty() ? "the database stayed busy" : writeProblem_);
      }
    }
  }
  // Statements are finalized before the connection they belong to. Both calls accept null, which
  // covers a store without a handle.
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
  // A local static is constructed on first use, and C++ guarantees that this happens once even
  // with several threads.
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
  // The reference outlives the lock but not the store: SetCurrent destroys the replaced one, so
  // callers should fetch it anew rather than keep it.
  return *slot.store;
}

void PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  CurrentSlot& slot = Slot();
  {
    std::lock_guard lock(slot.mutex);
    // The old store's destructor may wait for a busy database, and holding the slot's mutex during
    // that would block every call to Current().
    std::swap(slot.store, store);
  }
  // `store` now holds the previous one; it closes here, outside the lock.
}

// ---- Status ----

bool PreferenceStore::valuesKept() const {
  std::lock_guard lock(mutex_);
  // A merely busy database does not count as a problem here, because Refused sets writeProblem_
  // only for other errors.
  return openProblem_.empty() && writeProblem_.empty();
}

std::string PreferenceStore::problem() const {
  std::lock_guard lock(mutex_);
  return !openProblem_.empty() ? openProblem_ : writeProblem_;
}

// ---- Reading ----

bool PreferenceStore::Lookup(std::string_view key, std::size_t type, const char* getter, Value& out) const {
  auto mismatch = [&](std::size_t stored) {
    Log::Warning("PreferenceStore.{}('{}'): the key holds {}, not {}; returning the default", getter, key,
                 TypeName(stored), TypeName(type));
    return false;
  };
  // A waiting value is newer than the row in the table, so it decides the answer, including the
  // type check.
  if (auto it = waiting_.values.find(key); it != waiting_.values.end()) {
    // An entry without a value is a delete that has yet to reach the database; the key already
    // reads as missing.
    if (!it->second) return false;
    if (it->second->index() != type) return mismatch(it->second->index());
    out = *it->second;
    return true;
  }
  // After a waiting DeleteAll the rows still in the table are obsolete and must not show through.
  if (waiting_.all || !db_) return false;
  ResetOnExit reset{select_};
  BindKey(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    Log::Error("PreferenceStore.{}('{}'): read failed ({}); returning the default", getter, key, sqlite3_errmsg(db_));
    return false;
  }
  switch (sqlite3_column_type(select_, 0)) {
    case SQLITE_INTEGER: out = static_cast<std::int64_t>(sqlite3_column_int64(select_, 0)); break;
    case SQLITE_FLOAT: out = sqlite3_column_double(select_, 0); break;
    case SQLITE_TEXT: {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 0));
      out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
      break;
    }
    // A NULL or a blob matches none of Value's alternatives; index 3 selects TypeName's default
    // text.
    default: return mismatch(3);
  }
  if (out.index() != type) return mismatch(out.index());
  return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  Value value;
  if (!Lookup(key, 0, "GetInt", value)) return defaultValue;
  const std::int64_t stored = std::get<0>(value);
  // Integers are stored as 64 bits, so a file may hold 3000000000, above INT_MAX at 2147483647; a
  // plain cast would return a different number.
  if (stored < INT_MIN || stored > INT_MAX) {
    Log::Warning("PreferenceStore.GetInt('{}'): the stored {} does not fit an int; returning the default", key, stored);
    return defaultValue;
  }
  return static_cast<int>(stored);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  Value value;
  if (!Lookup(key, 1, "GetFloat", value)) return defaultValue;
  // SetFloat widened the value to double, which is exact, so narrowing it again gives back the
  // same float.
  return static_cast<float>(std::get<1>(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  Value value;
  if (!Lookup(key, 2, "GetString", value)) return std::string(defaultValue);
  return std::get<2>(std::move(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // Follows the same order as Lookup: waiting entry, waiting DeleteAll, then the table. The type
  // does not matter here.
  if (auto it = waiting_.values.find(key); it != waiting_.values.end()) return it->second.has_value();
  if (waiting_.all || !db_) return false;
  ResetOnExit reset{select_};
  BindKey(select_, key);
  const int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("PreferenceStore.HasKey('{}'): read failed ({}); returning false", key, sqlite3_errmsg(db_));
  }
  return rc == SQLITE_ROW;
}

// ---- Writing ----

int PreferenceStore::Execute(const Op& op) {
  if (!db_) return SQLITE_CANTOPEN;
  // An Op has three forms: all set clears the table, a value stores it, and neither deletes the
  // one key.
  sqlite3_stmt* statement = op.all ? deleteAll_ : op.value ? upsert_ : delete_;
  ResetOnExit reset{statement};
  if (!op.all) BindKey(statement, op.key);
  if (op.value) {
    if (auto* i = std::get_if<0>(&*op.value))
      sqlite3_bind_int64(statement, 2, *i);
    else if (auto* d = std::get_if<1>(&*op.value))
      sqlite3_bind_double(statement, 2, *d);
    else
      BindText(statement, 2, std::get<2>(*op.value));
  }
  const int rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
}

void PreferenceStore::Wait(const Op& op) {
  if (op.all) {
    // Clearing everything makes earlier waiting entries pointless. After a=1, DeleteAll and b=2,
    // what remains is all plus b=2, so Flush can run the delete first and then the values.
    waiting_.values.clear();
    waiting_.all = true;
  } else {
    // Only the newest entry per key is kept, so repeated sets during a long refusal do not make
    // the queue grow.
    waiting_.values.insert_or_assign(op.key, op.value);
  }
}

void PreferenceStore::Refused(int rc) {
  const bool busy = IsBusy(rc);
  // Being busy passes by itself, so it is only logged; other errors also show in problem() until a
  // Flush succeeds.
  if (!busy) writeProblem_ = "'" + file_ + "' refuses writes (" + sqlite3_errstr(rc) + ")";
  // One warning per spell of refusals; Flush rearms it after success.
  if (warned_) return;
  warned_ = true;
  Log::Warning(
      "PreferenceStore: '{}' refused a write ({}); the values wait in memory and are written as soon as it "
      "allows",
      file_.empty() ? std::string(":memory:") : file_, busy ? "busy: another process holds it" : sqlite3_errstr(rc));
}

bool PreferenceStore::Flush() {
  if (waiting_.empty()) return true;
  // Set before trying, so a failed attempt already starts the pause before the next one.
  nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
  // IMMEDIATE takes the write lock at once, so a busy database is noticed before any value has
  // been written.
  int rc = db_ ? Exec(db_, "BEGIN IMMEDIATE") : SQLITE_CANTOPEN;
  if (rc == SQLITE_OK) {
    if (waiting_.all) rc = Execute(Op{{}, {}, true});
    for (auto it = waiting_.values.begin(); rc == SQLITE_OK && it != waiting_.values.end(); ++it) {
      rc = Execute(Op{it->first, it->second});
    }
    if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
    // The rollback makes the batch all or nothing, and waiting_ is still complete for the next
    // try.
    if (rc != SQLITE_OK) Exec(db_, "ROLLBACK");
  }
  if (rc != SQLITE_OK) {
    Refused(rc);
    return false;
  }
  Log::Info("PreferenceStore: the {} waiting value(s) are written to '{}'", waiting_.values.size(), file_);
  waiting_ = {};
  writeProblem_.clear();
  warned_ = false;
  return true;
}

void PreferenceStore::Write(Op op) {
  if (transactionDepth_ > 0) {
    if (transactionWaits_) return Wait(op);
    // Recorded before it is executed, so that if it is refused, TransactionToWaiting finds this op
    // in the journal along with the earlier ones.
    journal_.push_back(op);
    if (int rc = Execute(op); rc != SQLITE_OK) TransactionToWaiting(rc);
    return;
  }
  if (!waiting_.empty()) {
    // Later writes queue behind the waiting ones; they all go in together when the database
    // allows it (not more often than once a second while it refuses).
    if (std::chrono::steady_clock::now() < nextRetry_ || !Flush()) return Wait(op);
  }
  if (int rc = Execute(op); rc != SQLITE_OK) {
    // The value is parked rather than lost; as waiting_ is now non-empty, later writes queue
    // behind it and keep their order.
    Wait(op);
    nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
    Refused(rc);
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  Write(Op{std::string(key), Value(std::int64_t{value})});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  if (std::isnan(value)) {
    // SQLite stores NaN as NULL, which would not read back as a float. Inside a transaction the
    // refusal also dooms the whole group, which Transaction then rolls back.
    if (transactionDepth_ > 0) transactionFailed_ = true;
    Log::Error("PreferenceStore.SetFloat('{}'): NaN cannot be stored; the stored value is unchanged", key);
    return;
  }
  Write(Op{std::string(key), Value(static_cast<double>(value))});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  Write(Op{std::string(key), Value(std::string(value))});
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  Write(Op{std::string(key), std::nullopt});
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  Write(Op{{}, std::nullopt, true});
}

bool PreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  // Flush begins its own SQL transaction and cannot run inside an open one, so this only tells
  // whether anything is waiting.
  if (transactionDepth_ > 0) return waiting_.empty();
  return Flush();
}

bool PreferenceStore::RetryPending() {
  std::lock_guard lock(mutex_);
  if (waiting_.empty()) return false;
  // True means values are still waiting, so a caller can go on calling this until it returns
  // false.
  if (transactionDepth_ > 0 || std::chrono::steady_clock::now() < nextRetry_) return true;
  Flush();
  return !waiting_.empty();
}

// ---- Transactions ----

void PreferenceStore::TransactionToWaiting(int rc) {
  // The rollback removes the part already executed; the journal then replays every op into
  // waiting_ in order, so the transaction stays whole and its later writes go there as well.
  Exec(db_, "ROLLBACK");
  for (const Op& op : journal_) Wait(op);
  journal_.clear();
  transactionWaits_ = true;
  nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
  Refused(rc);
}

void PreferenceStore::Abort() {
  if (transactionWaits_) {
    // A waiting transaction has put nothing in the database, so undoing it means restoring the
    // queue instead of a SQL rollback.
    waiting_ = std::move(before_);
  } else if (int rc = Exec(db_, "ROLLBACK"); rc != SQLITE_OK) {
    Log::Error("PreferenceStore.Transaction: rollback failed ({})", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  }
  transactionDepth_ = 0;
  transactionFailed_ = false;
  transactionWaits_ = false;
  journal_.clear();
  before_ = {};
}

bool PreferenceStore::Transaction(const std::function<void()>& writes) {
  if (!writes) return true;
  {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ > 0) {
      // SQLite does not nest BEGIN, so inner transactions are merely counted and share the outer
      // one's fate.
      ++transactionDepth_;
    } else {
      transactionDepth_ = 1;
      transactionFailed_ = false;
      journal_.clear();
      before_ = waiting_;
      // Behind waiting writes, or refused at the start, the transaction waits as a whole.
      int rc = SQLITE_OK;
      if (!waiting_.empty() && (std::chrono::steady_clock::now() < nextRetry_ || !Flush()))
        rc = SQLITE_BUSY;
      else
        rc = db_ ? Exec(db_, "BEGIN IMMEDIATE") : SQLITE_CANTOPEN;
      transactionWaits_ = rc != SQLITE_OK;
      // An empty queue means BEGIN itself was refused; with a non-empty one, Flush has already
      // reported or the pause is still running.
      if (transactionWaits_ && waiting_.empty()) {
        nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
        Refused(db_ ? sqlite3_extended_errcode(db_) : rc);
      }
    }
  }
  try {
    // Runs without the lock, because the setters called inside take mutex_ themselves.
    writes();
  } catch (...) {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ == 1) {
      Abort();
    } else {
      --transactionDepth_;
      // The mark outlives the exception: even if the outer callback catches it and returns
      // normally, the outer transaction still rolls back.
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
    Abort();
    Log::Error("PreferenceStore.Transaction: a write failed; every write of the transaction was rolled back");
    return false;
  }
  if (!transactionWaits_) {
    // A refused commit does not fail the transaction; its writes move to waiting_ and the result
    // is still true. True therefore means accepted as a whole, not yet necessarily on disk.
    if (int rc = Exec(db_, "COMMIT"); rc != SQLITE_OK) TransactionToWaiting(sqlite3_extended_errcode(db_));
  }
  transactionDepth_ = 0;
  transactionWaits_ = false;
  journal_.clear();
  before_ = {};
  return true;
}

}  // namespace engine
