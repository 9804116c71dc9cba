// Preference store costs. A file-store set is one committed WAL transaction (the durable path the
// game takes on every change); a transaction of several sets commits once. Per-call latencies are collected so the
// median and the 99th percentile (which carries the periodic WAL checkpoints) are reported next to the mean.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// A store in a fresh temporary folder, removed afterwards.
struct TempFileStore {
  fs::path dir;
  std::unique_ptr<PreferenceStore> store;

  TempFileStore() {
    std::string pattern = (fs::temp_directory_path() / "gemroad-bench-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    store = PreferenceStore::OpenFile(dir / "prefs.db");
  }
  ~TempFileStore() {
    store.reset();
    fs::remove_all(dir);
  }
};

// Keys shaped like the game's per-item keys; made up front so the timing holds no allocation.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("currencyAmount_Item" + std::to_string(i));
  return keys;
}

// Times each call of `op` and reports the median and 99th percentile in microseconds.
template <typename Op>
void RunTimed(benchmark::State& state, Op op) {
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    op(i++);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

void BM_FileSetInt(benchmark::State& state) {
  TempFileStore temp;
  const auto keys = Keys();
  RunTimed(state, [&](int i) { temp.store->SetInt(keys[i % keys.size()], i); });
}
BENCHMARK(BM_FileSetInt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FileSetString(benchmark::State& state) {
  TempFileStore temp;
  const auto keys = Keys();
  const std::string value(64, 'x');
  RunTimed(state, [&](int i) { temp.store->SetString(keys[i % keys.size()], value); });
}
BENCHMARK(BM_FileSetString)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Ten ints written as one all-or-nothing transaction (an evolution purchase writes eight), the
// figure to set beside ten single sets.
void BM_FileTransactionOfTenInts(benchmark::State& state) {
  TempFileStore temp;
  const auto keys = Keys();
  RunTimed(state, [&](int i) {
    temp.store->Transaction([&] {
      for (int k = 0; k < 10; ++k) temp.store->SetInt(keys[static_cast<size_t>(i * 10 + k) % keys.size()], i);
    });
  });
}
BENCHMARK(BM_FileTransactionOfTenInts)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FileGetInt(benchmark::State& state) {
  TempFileStore temp;
  const auto keys = Keys();
  for (size_t i = 0; i < keys.size(); ++i) temp.store->SetInt(keys[i], static_cast<int>(i));
  RunTimed(state, [&](int i) { benchmark::DoNotOptimize(temp.store->GetInt(keys[i % keys.size()])); });
}
BENCHMARK(BM_FileGetInt)->Unit(benchmark::kMicrosecond);

void BM_MemorySetInt(benchmark::State& state) {
  auto store = PreferenceStore::OpenInMemory();
  const auto keys = Keys();
  RunTimed(state, [&](int i) { store->SetInt(keys[i % keys.size()], i); });
}
BENCHMARK(BM_MemorySetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
