// XqLayout2D on 10,000 varied molecules: the Dictionary's structures (salts,
// chains, drugs, fused and bridged ring systems) in their own atom order,
// reversed and rotated, so that every ring system and chain is met several
// ways round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqdepict/xqdepict.h"
#include "xqsystem/xqerror.h"

namespace {

using namespace XqChem;

constexpr std::size_t kMolecules = 10000;

// Makes passes over the rows until kMolecules structures are collected, each pass using another
// atom order. With 4,000 usable rows, passes 0 and 1 are taken whole and pass 2 supplies the last
// 2,000.
std::vector<std::unique_ptr<XqGraphMol>> LoadMolecules() {
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::vector<std::string> smiles;
  std::ifstream in(NOMCRAFT_DICTIONARY_FIXTURE);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // The SMILES is the second tab-separated field: in a row "x", tab, "CCO", tab, "y", a is 1 and
    // b is 5, so substr(2, 3) gives "CCO". Without a tab, a + 1 wraps to 0, the second search also
    // fails, and the row is skipped.
    const std::size_t a = line.find('\t');
    const std::size_t b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    smiles.push_back(line.substr(a + 1, b - a - 1));
  }
  std::vector<std::unique_ptr<XqGraphMol>> out;
  for (int variant = 0; out.size() < kMolecules && !smiles.empty(); ++variant) {
    for (const std::string& s : smiles) {
      if (out.size() == kMolecules) break;
      auto mol = std::make_unique<XqGraphMol>(1);
      // Rows that fail to read or give no atoms do not count towards kMolecules.
      if (!XqReadSmilesInto(**mol, s) || (*mol)->CountAtoms() == 0) continue;
      std::vector<XqAtomBase*> atoms;
      for (XqAtomBase& a : XqAtomsOf(**mol)) atoms.push_back(&a);
      // Pass 0 keeps the file's order. Six atoms 0 to 5 become 5 4 3 2 1 0 in pass 1 and 3 4 5 0 1
      // 2 in pass 2; pass 3 starts the cycle again.
      if (variant % 3 == 1) std::reverse(atoms.begin(), atoms.end());
      if (variant % 3 == 2) std::rotate(atoms.begin(), atoms.begin() + atoms.size() / 2, atoms.end());
      (*mol)->OrderAtoms(atoms);
      out.push_back(std::move(mol));
    }
  }
  return out;
}

void BM_Layout2D(benchmark::State& state) {
  // Static, so the molecules are loaded once even when the library enters this function several
  // times to settle the iteration count.
  static const auto molecules = LoadMolecules();
  std::vector<std::unique_ptr<XqGraphMol>> work;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration lays out new copies, so it never starts from the result of an earlier layout.
    // Freeing the old copies and making the new ones both happen while the clock is stopped.
    work.clear();
    for (const auto& m : molecules) work.push_back(std::make_unique<XqGraphMol>(**m));
    state.ResumeTiming();
    for (auto& m : work) benchmark::DoNotOptimize(XqDepict::XqLayout2D(**m));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(molecules.size()));
  state.counters["molecules"] = static_cast<double>(molecules.size());
}
BENCHMARK(BM_Layout2D)->Unit(benchmark::kMillisecond);

}  // namespace
