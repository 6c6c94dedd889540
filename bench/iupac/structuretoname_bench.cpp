// StructureToName over the acyclic round-trip set of the structure-to-name
// tests (chains with their characteristic groups, inorganic and acyclic
// table keys), under the default and the systematic style, and over the
// fixed sample of 1,200 real structures (ChEMBL drugs and Global-Chem rows,
// rings of every kind) under the default and the "iupac" style, and over the
// oligonucleotide drugs of the ChEMBL set (long phosphodiester chains).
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
// line, or its field after the last tab of a tab-separated file. With
// oligonucleotidesOnly, just the SMILES of more than 400 characters with a
// phosphorus branch.
Molecules LoadMolecules(const char* path, bool oligonucleotidesOnly = false) {
  Molecules out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.rfind('\t');
    const std::string smiles = tab == std::string::npos ? line : line.substr(tab + 1);
    if (oligonucleotidesOnly && (smiles.size() <= 400 || smiles.find("P(") == std::string::npos))
      continue;
    auto mol = std::make_unique<XqChem::XqGraphMol>();
    if (XqChem::XqReadSmilesInto(**mol, smiles))
      out.push_back(std::move(mol));
  }
  return out;
}

void NameSet(benchmark::State& state, const char* path, const char* style,
             bool oligonucleotidesOnly = false) {
  const Molecules molecules = LoadMolecules(path, oligonucleotidesOnly);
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

void BM_OligonucleotidesCorvane(benchmark::State& state) {
  NameSet(state, NOMCRAFT_CHEMBL_SET, "corvane", true);
}

}  // namespace

BENCHMARK(BM_StructureToNameCorvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureToNameSystematic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealStructuresCorvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealStructuresIupac)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OligonucleotidesCorvane)->Unit(benchmark::kMillisecond);
