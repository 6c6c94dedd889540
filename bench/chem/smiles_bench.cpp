// SMILES reading and canonical writing over the round-trip fixture.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqmempool.h"

namespace {

namespace F = XqChem::XqSmilesWriteFlag;

// The conversion program runs with single-threaded unbounded pools.
const bool kPoolMode = [] {
  // This initialiser of a namespace-scope constant runs before the benchmarks start, so the
  // molecules made in RunOver meet the pools already in this mode. The value returned only gives
  // the constant something to hold.
  XqSystem::XqSetMemPoolMode(XqSystem::XqMemPoolMode::UnboundedCache);
  return true;
}();

const std::vector<std::string>& Fixture() {
  // The file is read on the first call only, and RunOver calls this ahead of its timed loop, so
  // file reading stays out of the measurement. A file that cannot be opened gives an empty list.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    std::ifstream in(NOMCRAFT_SMILES_FIXTURE);
    std::string line;
    while (std::getline(in, line))
      if (!line.empty()) out.push_back(line);
    return out;
  }();
  return lines;
}

// One iteration is a pass over the whole fixture, so the time reported is per pass while the item
// rate is per SMILES. With write false, flags has no effect and out stays empty, which leaves
// reading alone to be timed.
void RunOver(benchmark::State& state, unsigned flags, bool write) {
  const std::vector<std::string>& lines = Fixture();
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqChem::XqGraphMol mol;
  std::string out;
  std::size_t n = 0;
  for (auto _ : state) {
    for (const std::string& smiles : lines) {
      // The one molecule serves every line, so the previous line's structure has to go first; the
      // clearing is part of the measured time.
      mol->Clear();
      XqChem::XqReadSmilesInto(*mol, smiles);
      if (write) XqChem::XqSmilesOf(out, *mol, flags);
      benchmark::DoNotOptimize(out.data());
    }
    n += lines.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(n));
}

void BM_ReadSmiles(benchmark::State& state) { RunOver(state, 0, false); }
void BM_ReadWriteCanonical(benchmark::State& state) { RunOver(state, F::Canonical, true); }
void BM_ReadWriteCanonicalStereo(benchmark::State& state) {
  RunOver(state, F::CanonicalIsomeric, true);
}
void BM_ReadWriteInputOrder(benchmark::State& state) { RunOver(state, 0, true); }

}  // namespace

BENCHMARK(BM_ReadSmiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteInputOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteCanonical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteCanonicalStereo)->Unit(benchmark::kMillisecond);
