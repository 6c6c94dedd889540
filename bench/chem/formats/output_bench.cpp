// The molecule output road: molecules written through an output molecule
// stream in the formats the conversion program writes, and SD read back.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqmempool.h"

namespace {

using namespace XqChem;

// The conversion program runs with single-threaded unbounded pools.
const bool kPoolMode = [] {
  // Runs while the constant is initialised, so the mode is set before a benchmark here builds its
  // first molecule.
  XqSystem::XqSetMemPoolMode(XqSystem::XqMemPoolMode::UnboundedCache);
  return true;
}();

// Parsed once, on the first call, and shared by the write and read benchmarks. Empty lines and
// lines that do not parse are left out; each molecule kept has its input line as title.
const std::vector<XqGraphMol>& Molecules() {
  static const std::vector<XqGraphMol> mols = [] {
    XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
    std::vector<XqGraphMol> out;
    std::ifstream in(NOMCRAFT_SMILES_FIXTURE);
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      XqGraphMol mol;
      if (XqReadSmilesInto(*mol, line)) {
        mol->SetTitle(line);
        out.push_back(mol);
      }
    }
    return out;
  }();
  return mols;
}

// Writes every fixture molecule (one copy each, as the program writes its
// one molecule in place) into a string-backed stream of the format.
void WriteAll(benchmark::State& state, unsigned format, bool gzip) {
  // Fetched before the loop, so that parsing the fixture is not timed.
  const std::vector<XqGraphMol>& mols = Molecules();
  xqmolostream os;
  os.SetFormat(format);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Each pass opens the string again on the same stream object, whose format was set once above.
    os.openstring(gzip);
    for (const XqGraphMol& mol : mols) {
      // The copy is made inside the timed loop, so its cost is part of the result. Writing from it
      // keeps the shared molecule as it was loaded for later passes and benchmarks.
      XqGraphMol copy(mol);
      XqWriteMolToStream(os, *copy);
    }
    // Adds the output size of every pass, so the total goes to SetBytesProcessed as it is, while
    // the items have to be multiplied by the iterations.
    bytes += os.GetString().size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * mols.size()));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// The write benchmarks differ only in the format and the gzip flag, so the SD pair shows what
// compression adds.
void BM_WriteSmiles(benchmark::State& state) { WriteAll(state, XqFormat::SMILES, false); }
void BM_WriteIsomericSmiles(benchmark::State& state) {
  WriteAll(state, XqFormat::IsomericSMILES, false);
}
void BM_WriteSD(benchmark::State& state) { WriteAll(state, XqFormat::SDF, false); }
void BM_WriteSDGzip(benchmark::State& state) { WriteAll(state, XqFormat::SDF, true); }

void BM_ReadSD(benchmark::State& state) {
  const std::vector<XqGraphMol>& mols = Molecules();
  xqmolostream os;
  os.SetFormat(XqFormat::SDF);
  os.openstring(false);
  // The SD text is prepared once, uncompressed and outside the timing; the loop only reads it.
  for (const XqGraphMol& mol : mols) XqWriteMolToStream(os, *mol);
  const std::string text = os.GetString();
  XqGraphMol mol;
  for (auto _ : state) {
    // A new stream for each pass starts again at the beginning of the text, while the molecule
    // read into is reused throughout.
    xqmolistream is;
    is.SetFormat(XqFormat::SDF);
    is.openstring(text);
    while (XqReadMolFromStream(is, mol)) benchmark::DoNotOptimize(mol->CountAtoms());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * mols.size()));
}

BENCHMARK(BM_WriteSmiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteIsomericSmiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSDGzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSD)->Unit(benchmark::kMillisecond);

}  // namespace
