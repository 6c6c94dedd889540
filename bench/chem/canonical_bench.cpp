// Canonical SMILES of large regular molecules: carbon chains and honeycomb
// grids of fused six-membered rings, 1,000 to 100,000 atoms, with their rings
// perceived as every molecule the program writes has them. The time per atom
// should stay nearly flat as the molecule grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqmempool.h"

namespace {

// The conversion program runs with single-threaded unbounded pools.
const bool kPoolMode = [] {
  XqSystem::XqSetMemPoolMode(XqSystem::XqMemPoolMode::UnboundedCache);
  return true;
}();

void FillHydrogensAndRings(XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(mol)) XqChem::XqSetDefaultImplicitHCount(a);
  XqChem::XqPerceiveRings(mol);
}

void BuildChain(XqChem::XqMolBase& mol, unsigned n) {
  XqChem::XqAtomBase* prev = nullptr;
  for (unsigned i = 0; i < n; ++i) {
    XqChem::XqAtomBase* a = mol.NewAtom(6);
    if (prev) mol.NewBond(prev, a, 1);
    prev = a;
  }
  FillHydrogensAndRings(mol);
}

// A brick-wall honeycomb: rows of 10 carbons joined along each row, and to
// the next row at every other column, so that every ring has six atoms. An
// odd number of rows makes the grid symmetric under a half turn, so that
// ranking must break ties. The width is fixed, so that the walk, which
// closes rings as it sweeps along the strip, keeps few ring closures open
// (SMILES has 99 digits).
void BuildGrid(XqChem::XqMolBase& mol, unsigned n) {
  const unsigned width = 10;
  const unsigned rows = (n / width) | 1;
  std::vector<XqChem::XqAtomBase*> atoms(rows * width);
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned c = 0; c < width; ++c) {
      XqChem::XqAtomBase* a = mol.NewAtom(6);
      atoms[r * width + c] = a;
      if (c) mol.NewBond(atoms[r * width + c - 1], a, 1);
      if (r && (r + c) % 2 == 0) mol.NewBond(atoms[(r - 1) * width + c], a, 1);
    }
  FillHydrogensAndRings(mol);
}

void RunCanonical(benchmark::State& state, void (*build)(XqChem::XqMolBase&, unsigned)) {
  XqChem::XqGraphMol mol;
  build(*mol, static_cast<unsigned>(state.range(0)));
  std::string out;
  for (auto _ : state) {
    // A refused write (more than 99 ring closures open) would time less
    // than the whole work.
    if (!XqChem::XqSmilesOf(out, *mol, XqChem::XqSmilesWriteFlag::CanonicalIsomericMapped)) {
      state.SkipWithError("the canonical SMILES was not written");
      break;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * mol->CountAtoms());
  state.counters["atoms"] = mol->CountAtoms();
  state.counters["ns_per_atom"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * mol->CountAtoms(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CanonicalChain(benchmark::State& state) { RunCanonical(state, BuildChain); }
void BM_CanonicalRingGrid(benchmark::State& state) { RunCanonical(state, BuildGrid); }

}  // namespace

BENCHMARK(BM_CanonicalChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanonicalRingGrid)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
