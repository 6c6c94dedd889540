// Building and clearing a graph molecule, as the per-name loop does.
// This file replaces the global allocation functions to count heap use; the
// replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqmempool.h"

namespace {

std::atomic<unsigned long> g_heapAllocs{0};

// 30 atoms: a chain of 30 carbons (29 bonds) closed into three rings.
void Build(XqChem::XqMolBase& mol) {
  XqChem::XqAtomBase* atoms[30];
  for (int i = 0; i < 30; ++i) {
    atoms[i] = mol.NewAtom(i % 7 == 3 ? 7 : 6);
    if (i) mol.NewBond(atoms[i - 1], atoms[i], 1);
  }
  mol.NewBond(atoms[0], atoms[5], 1);
  mol.NewBond(atoms[10], atoms[15], 2);
  mol.NewBond(atoms[20], atoms[29], 1);
}

void BM_BuildAndClear(benchmark::State& state) {
  XqChem::XqGraphMol handle(1);
  XqChem::XqMolBase& mol = handle;
  for (int i = 0; i < 100; ++i) {  // warm the pools and the sequences
    mol.Clear();
    Build(mol);
  }
  const unsigned long before = g_heapAllocs.load();
  for (auto _ : state) {
    mol.Clear();
    Build(mol);
    benchmark::DoNotOptimize(mol.CountBonds());
  }
  state.counters["heap_allocs_per_iter"] =
      double(g_heapAllocs.load() - before) / double(state.iterations());
  state.counters["atoms"] = mol.CountAtoms();
  state.counters["bonds"] = mol.CountBonds();
}
BENCHMARK(BM_BuildAndClear)->Iterations(1000000)->Unit(benchmark::kNanosecond);

void BM_IterateNeighbours(benchmark::State& state) {
  XqChem::XqGraphMol handle(1);
  XqChem::XqMolBase& mol = handle;
  Build(mol);
  for (auto _ : state) {
    unsigned n = 0;
    for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      for ([[maybe_unused]] XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) ++n;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_IterateNeighbours);

// The commonest loop of the perception code: every atom's bonds.
void BM_IterateAtomBonds(benchmark::State& state) {
  XqChem::XqGraphMol handle(1);
  XqChem::XqMolBase& mol = handle;
  Build(mol);
  for (auto _ : state) {
    unsigned n = 0;
    for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) n += bond.GetOrder();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_IterateAtomBonds);

}  // namespace

// Counts every heap allocation made through the global allocation functions.
void* operator new(std::size_t size) {
  g_heapAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  XqSystem::XqSetMemPoolMode(8);  // single-threaded, unbounded caches
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
