// Texts per second of each translator from English over a fixed list of
// English names.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "xqiupac/xqfromenglish.h"

namespace {

// Reads the list once and keeps it for all the language codes. Empty lines and lines that begin
// with '#' are left out.
const std::vector<std::string>& EnglishNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    std::ifstream in(NOMCRAFT_BENCH_NAMES);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') list.push_back(line);
    return list;
  }();
  return names;
}

void BM_TranslateFromEnglish(benchmark::State& state) {
  // DenseRange below registers the codes 1 to 20, both ends included, each as a benchmark of its
  // own.
  const int code = static_cast<int>(state.range(0));
  const std::vector<std::string>& names = EnglishNames();
  // An empty list would time a loop that does nothing, so the run is reported as an error instead.
  if (names.empty()) {
    state.SkipWithError("no names");
    return;
  }
  // Counts the English input, not the translated text, so byte rates compare between codes.
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& name : names) {
      std::string out = XqIUPAC::TranslateFromEnglish(name.c_str(), code);
      bytes += name.size();
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TranslateFromEnglish)->DenseRange(1, 20)->Unit(benchmark::kMicrosecond);

}  // namespace
