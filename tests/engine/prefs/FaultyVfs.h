#pragma once
// A SQLite VFS over the default one that fails what a test asks for, so that environments a test
// cannot make for real (a full disk, permissions that root ignores) can be reproduced: refused
// opens of files whose names end in a suffix, the main database opened read-only, shared memory
// that cannot be mapped, and writes that find the disk full. Installed as the default VFS for the
// lifetime of the object; not thread-safe (tests set the faults between calls).
#include <sqlite3.h>

#include <string>
#include <vector>

namespace prefstest {

struct Faults {
  std::vector<std::string> refuseOpen;  // file name suffixes: opening gives SQLITE_CANTOPEN
  bool readOnlyMain = false;            // the main database opens read-only (as for a 0444 file)
  bool refuseShm = false;               // mapping the -shm file gives SQLITE_CANTOPEN
  bool diskFull = false;                // every write gives SQLITE_FULL
};

class FaultyVfs {
 public:
  FaultyVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &Open;
    instance_ = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    instance_ = nullptr;
  }
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  Faults faults;

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static const Faults& Now() { return instance_->faults; }

  static bool EndsWith(const char* name, const std::string& suffix) {
    const std::string n = name ? name : "";
    return n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0;
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* shim = reinterpret_cast<File*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    file->pMethods = nullptr;
    for (const std::string& suffix : Now().refuseOpen) {
      if (EndsWith(name, suffix)) return SQLITE_CANTOPEN;
    }
    if (Now().readOnlyMain && (flags & SQLITE_OPEN_MAIN_DB)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    sqlite3_vfs* real = instance_->real_;
    const int rc = real->xOpen(real, name, shim->real, flags, outFlags);
    if (shim->real->pMethods) file->pMethods = &kMethods;
    return rc;
  }

  static inline const sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return Now().diskFull ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), b, n, o);
      },
      [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); },
      [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); },
      [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); },
      [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); },
      [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); },
      [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Now().refuseShm ? SQLITE_CANTOPEN : Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
      [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); },
      [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); },
  };

  static inline FaultyVfs* instance_ = nullptr;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

}  // namespace prefstest
