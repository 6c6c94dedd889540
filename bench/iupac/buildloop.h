// The loop of the fragment benchmarks: builds into one molecule, reused as
// the conversion loop reuses it (cleared every 64 builds).
#ifndef NOMCRAFT_BENCH_IUPAC_BUILDLOOP_H
#define NOMCRAFT_BENCH_IUPAC_BUILDLOOP_H

#include <benchmark/benchmark.h>

#include "xqchem/xqmolhandle.h"

namespace XqIUPAC::Bench {

template <class Build>
void RunBuilds(benchmark::State& state, Build build) {
  XqChem::XqGraphMol mol;
  unsigned count = 0;
  for (auto _ : state) {
    build(*mol);
    if (++count % 64 == 0) mol->Clear();
  }
}

}  // namespace XqIUPAC::Bench

#endif  // NOMCRAFT_BENCH_IUPAC_BUILDLOOP_H
