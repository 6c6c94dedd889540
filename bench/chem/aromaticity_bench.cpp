// Aromaticity perception on fullerene ions, whose charged atoms close no
// 4n+2 cycle of six: the ring walk that looks for larger ones must stay short.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqaromaticwalk.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqmempool.h"

namespace {

// The conversion program runs with single-threaded unbounded pools.
const bool kPoolMode = [] {
  XqSystem::XqSetMemPoolMode(XqSystem::XqMemPoolMode::UnboundedCache);
  return true;
}();

// Kekule SMILES and name, one ion a line.
const std::vector<std::string>& Ions() {
  static const std::vector<std::string> smiles = [] {
    std::vector<std::string> out;
    std::ifstream in(NOMCRAFT_FULLERENE_IONS);
    std::string s, name;
    while (in >> s >> name) out.push_back(s);
    return out;
  }();
  return smiles;
}

void BM_PerceiveFullereneIon(benchmark::State& state) {
  const std::string& smiles = Ions().at(static_cast<std::size_t>(state.range(0)));
  XqChem::XqGraphMol mol;
  XqChem::XqReadSmilesInto(*mol, smiles);
  unsigned long steps = 0;
  for (auto _ : state) {
    XqChem::XqClearAromaticity(*mol);
    XqChem::XqPerceiveAromaticity(*mol, &XqChem::XqAromaticModelDefault, true, 0, false);
    steps = XqChem::XqLastAromaticWalkSteps();
  }
  state.counters["walk_steps"] = static_cast<double>(steps);
}

}  // namespace

// 1,2-diylium, 1,4-diylium, 1,2-diide, 1,9-diylium.
BENCHMARK(BM_PerceiveFullereneIon)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
