// StructureToName over the acyclic round-trip set of the structure-to-name
// tests (chains with their characteristic groups, inorganic and acyclic
// table keys), under the default and the systematic style, and over the
// fixed sample of 1,200 real structures (ChEMBL drugs and Global-Chem rows,
// rings of every kind) under the default and the "iupac" style.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqstructuretoname.h"

namespace {

using Molecules = std::vector<std::unique_ptr<XqChem::XqGraphMol>>;

// The SMILES of each line that is neither empty nor a comment: the whole
// line, or its field after the last tab of a tab-separated file.
Molecules LoadMolecules(const char* path) {
  Molecules out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.rfind('\t');
    auto mol = std::make_unique<XqChem::XqGraphMol>();
    if (XqChem::XqReadSmilesInto(**mol, tab == std::string::npos ? line : line.substr(tab + 1)))
      out.push_back(std::move(mol));
  }
  return out;
}

void NameSet(benchmark::State& state, const char* path, const char* style) {
  const Molecules molecules = LoadMolecules(path);
  const unsigned char* record = XqIUPAC::XqGetIUPACNamStyle(style);
  std::size_t named = 0;
  for (auto _ : state) {
    for (const auto& mol : molecules) {
      std::string name;
      benchmark::DoNotOptimize(XqIUPAC::StructureToName(**mol, record, name));
      ++named;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(named));
  state.counters["structures"] = static_cast<double>(molecules.size());
}

void BM_StructureToNameCorvane(benchmark::State& state) {
  NameSet(state, NOMCRAFT_S2N_SET, "corvane");
}
void BM_StructureToNameSystematic(benchmark::State& state) {
  NameSet(state, NOMCRAFT_S2N_SET, "systematic");
}
void BM_RealStructuresCorvane(benchmark::State& state) {
  NameSet(state, NOMCRAFT_S2N_REAL_SET, "corvane");
}
void BM_RealStructuresIupac(benchmark::State& state) {
  NameSet(state, NOMCRAFT_S2N_REAL_SET, "iupac");
}

}  // namespace

BENCHMARK(BM_StructureToNameCorvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureToNameSystematic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealStructuresCorvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealStructuresIupac)->Unit(benchmark::kMillisecond);
