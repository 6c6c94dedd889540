// Speed of the parent ring builders: one molecule per name, as the parser
// uses them (the molecule is cleared between names).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"

namespace {

using XqChem::XqGraphMol;

// Common parents: pyridine, quinoline, naphthalene, indole, piperidine,
// thiophene, purine, anthracene, phenothiazine, 2(1H)-pyridone.
constexpr std::uint32_t kCommonParents[] = {1953, 1984, 1536, 1292, 1889,
                                             2456, 1943, 340,  1794, 92};

void BM_BuildCommonParents(benchmark::State& state) {
  XqGraphMol mol;
  for (auto _ : state) {
    for (std::uint32_t code : kCommonParents) {
      mol->Clear();
      XqIUPAC::FragmentPtr f = XqIUPAC::BuildParentRing(*mol, code, 0);
      benchmark::DoNotOptimize(f.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kCommonParents));
}
BENCHMARK(BM_BuildCommonParents);

void BM_BuildFullerene(benchmark::State& state) {
  XqGraphMol mol;
  for (auto _ : state) {
    mol->Clear();
    XqIUPAC::FragmentPtr f = XqIUPAC::BuildParentRing(*mol, 239, 0);
    benchmark::DoNotOptimize(f.get());
  }
}
BENCHMARK(BM_BuildFullerene);

// Every code below 2634, rows and misses alike.
void BM_DispatchAllCodes(benchmark::State& state) {
  XqGraphMol mol;
  for (auto _ : state) {
    for (std::uint32_t code = 0; code < 2634; ++code) {
      mol->Clear();
      XqIUPAC::FragmentPtr f = XqIUPAC::BuildParentRing(*mol, code, 0);
      benchmark::DoNotOptimize(f.get());
    }
  }
}
BENCHMARK(BM_DispatchAllCodes);

}  // namespace
