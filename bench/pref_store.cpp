// Cost of one preference write, one read and one checkpoint on the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temp folder that is removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (fs::temp_directory_path() / "starvault-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_ = sv::OpenSqlitePrefStore(folder_ / "prefs.db", &log_);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  sv::PrefStore& operator*() { return *store_; }

 private:
  fs::path folder_;
  sv::Log log_;
  std::unique_ptr<sv::PrefStore> store_;
};

void BM_SetFloat(benchmark::State& state) {
  BenchStore store;
  float coins = 500.0f;
  for (auto _ : state) (*store).SetFloat("Coins", coins += 1.0f);
}
BENCHMARK(BM_SetFloat);

void BM_GetFloat(benchmark::State& state) {
  BenchStore store;
  (*store).SetFloat("Coins", 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize((*store).GetFloat("Coins"));
}
BENCHMARK(BM_GetFloat);

// A checkpoint after one fresh write (the write itself is not timed).
void BM_FlushAfterWrite(benchmark::State& state) {
  BenchStore store;
  float coins = 500.0f;
  for (auto _ : state) {
    state.PauseTiming();
    (*store).SetFloat("Coins", coins += 1.0f);
    state.ResumeTiming();
    (*store).Flush();
  }
}
BENCHMARK(BM_FlushAfterWrite);

}  // namespace
