// Speed of the fragment builders and of locant lookups, the work done for
// every token of every name.
#include <benchmark/benchmark.h>

#include "buildloop.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"

namespace {

using namespace XqIUPAC;

using Bench::RunBuilds;

void BM_BenzeneRing(benchmark::State& state) {
  RunBuilds(state, [](XqMolBase& mol) { benchmark::DoNotOptimize(BuildBenzeneRing(mol, 0)); });
}
BENCHMARK(BM_BenzeneRing);

void BM_CarbonChain6(benchmark::State& state) {
  RunBuilds(state, [](XqMolBase& mol) { benchmark::DoNotOptimize(BuildCarbonChain(mol, 6, false)); });
}
BENCHMARK(BM_CarbonChain6);

// Common prefixes: amino, chloro, hydroxy, nitro, phenyl, sulfo, carboxy.
void BM_Substituents(benchmark::State& state) {
  static const unsigned kTokens[] = {304, 829, 1230, 1579, 1776, 2232, 798};
  unsigned i = 0;
  RunBuilds(state, [&](XqMolBase& mol) {
    benchmark::DoNotOptimize(BuildSubstituent(mol, kTokens[i++ % 7]));
  });
}
BENCHMARK(BM_Substituents);

void BM_SuffixGroup(benchmark::State& state) {
  RunBuilds(state, [](XqMolBase& mol) {
    XqAtomBase* parent = mol.NewAtom(6);
    parent->SetImplicitHCount(4);
    Fragment given(0);
    benchmark::DoNotOptimize(BuildSuffixGroup(mol, 2242, parent, &given));
  });
}
BENCHMARK(BM_SuffixGroup);

// Numbered positions come from the slot array, the rest from the map.
void BM_LocantLookups(benchmark::State& state) {
  XqChem::XqGraphMol mol;
  FragmentPtr ring = BuildBenzeneRing(*mol, 0);
  ring->SetLocant(NumericLocant(4, 1), ring->Slot(4));
  ring->SetLocant(MakeLocant(LocantFamily::N), ring->Slot(1));
  const LocantCode codes[] = {NumericLocant(1), NumericLocant(4), NumericLocant(4, 1),
                              MakeLocant(LocantFamily::Para), MakeLocant(LocantFamily::N),
                              NumericLocant(6)};
  for (auto _ : state) {
    for (LocantCode code : codes) benchmark::DoNotOptimize(ring->GetAtom(code));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_LocantLookups);

}  // namespace
