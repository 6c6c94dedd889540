// StructureToName over the acyclic round-trip set of the structure-to-name
// tests (chains with their characteristic groups, inorganic and acyclic
// table keys), under the default and the systematic style.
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

std::vector<std::unique_ptr<XqChem::XqGraphMol>> LoadMolecules() {
  std::vector<std::unique_ptr<XqChem::XqGraphMol>> out;
  std::ifstream in(NOMCRAFT_S2N_SET);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    auto mol = std::make_unique<XqChem::XqGraphMol>();
    if (XqChem::XqReadSmilesInto(**mol, line)) out.push_back(std::move(mol));
  }
  return out;
}

void NameSet(benchmark::State& state, const char* style) {
  const auto molecules = LoadMolecules();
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
}

void BM_StructureToNameCorvane(benchmark::State& state) { NameSet(state, "corvane"); }
void BM_StructureToNameSystematic(benchmark::State& state) { NameSet(state, "systematic"); }

}  // namespace

BENCHMARK(BM_StructureToNameCorvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureToNameSystematic)->Unit(benchmark::kMillisecond);
