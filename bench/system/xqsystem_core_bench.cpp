// Pooled allocation in the conversion program's pool mode (8: single
// threaded, unbounded) against plain new/delete of the same size, and typed
// generic-data access on an object with four records.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqsystem/xqbase.h"
#include "xqsystem/xqmempool.h"

namespace {

using namespace XqSystem;

// The conversion program sets the mode before any pooled object exists.
const bool modeSet = (XqSetMemPoolMode(XqMemPoolMode::SingleThreaded | XqMemPoolMode::UnboundedCache), true);

constexpr std::size_t AtomSize = sizeof(XqChem::XqAtomTmplt<XqChem::XqAtomBaseImpl>);

// Allocates a batch of blocks of the atom's size, then frees them.
void BM_PooledAtomBlocks(benchmark::State& state) {
  const auto batch = static_cast<std::size_t>(state.range(0));
  std::vector<void*> blocks(batch);
  for (auto _ : state) {
    for (auto& b : blocks) b = XqSystemAlloc<AtomSize>::New(AtomSize);
    benchmark::DoNotOptimize(blocks.data());
    for (void* b : blocks) XqSystemAlloc<AtomSize>::Delete(b, AtomSize);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * batch));
  state.SetLabel("block " + std::to_string(AtomSize) + " bytes, mode " +
                 std::to_string(XqGetMemPoolMode()));
}
BENCHMARK(BM_PooledAtomBlocks)->Arg(1)->Arg(64)->Arg(1000);

void BM_HeapAtomBlocks(benchmark::State& state) {
  const auto batch = static_cast<std::size_t>(state.range(0));
  std::vector<void*> blocks(batch);
  for (auto _ : state) {
    for (auto& b : blocks) b = ::operator new(AtomSize);
    benchmark::DoNotOptimize(blocks.data());
    for (void* b : blocks) ::operator delete(b, AtomSize);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * batch));
  state.SetLabel("block " + std::to_string(AtomSize) + " bytes");
}
BENCHMARK(BM_HeapAtomBlocks)->Arg(1)->Arg(64)->Arg(1000);

class Thing : public XqBase {
 public:
  int GetTypeId() const override { return XqTypeId<Thing>(); }
  bool IsTypeId(int id) const override { return id == XqTypeId<Thing>() || XqBase::IsTypeId(id); }
  Thing* CreateCopy() const override { return new Thing(*this); }
};

// SetData then GetData of the last of four int records.
void BM_SetGetDataFourEntries(benchmark::State& state) {
  Thing t;
  for (unsigned tag = 1; tag <= 4; ++tag) t.SetData(tag, 0);
  int i = 0;
  for (auto _ : state) {
    t.SetData(4u, ++i);
    benchmark::DoNotOptimize(t.GetData<int>(4));
  }
}
BENCHMARK(BM_SetGetDataFourEntries);

}  // namespace
