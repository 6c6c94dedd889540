// Speed of the parse entry: names turned into settled molecules, one
// molecule reused and cleared between names as the conversion loop does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/dictionaryrows.h"
#include "xqiupac/xqnametostructure.h"

namespace {

void RunNames(benchmark::State& state, const std::vector<std::string>& names) {
  XqChem::XqGraphMol mol;
  long parsed = 0;
  for (auto _ : state) {
    for (const std::string& name : names) {
      mol->Clear();
      parsed += XqIUPAC::NameToStructure(*mol, name.c_str());
    }
  }
  benchmark::DoNotOptimize(parsed);
  state.SetItemsProcessed(static_cast<long>(state.iterations() * names.size()));
}

// Every tenth key of the Dictionary: binary search, SMILES reading, append.
void BM_DictionaryNames(benchmark::State& state) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const auto rows = XqIUPAC::DictionaryRows();
    for (std::size_t i = 0; i < rows.size(); i += 10) out.emplace_back(rows[i].name);
    return out;
  }();
  RunNames(state, names);
}
BENCHMARK(BM_DictionaryNames);

// Systematic names read by the grammar rules.
void BM_SystematicNames(benchmark::State& state) {
  static const std::vector<std::string> names = {
      "2-chloro-3-methylbutane", "propan-2-ol",        "hexane-1,6-diamine",
      "but-3-enoic acid",        "pentane-2,4-dione",  "cyclohexanecarbaldehyde",
      "methyl cyclohexanecarboxylate", "ethyl acetate", "diethyl sulfide",
      "sodium chloride",         "p-xylene",           "N,N-dimethylbutanamide",
      "2,2-dichloropropane",     "succinic anhydride", "crotonic acid",
      "ethanesulfonic acid",     "4-chlorobenzoic acid", "buta-1,3-diene"};
  RunNames(state, names);
}
BENCHMARK(BM_SystematicNames);

}  // namespace
