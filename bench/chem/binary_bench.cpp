// Writing and reading molecules in the binary format, over the SMILES
// round-trip fixture with coordinates on every atom.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpackedmol.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace {

// Handler and registration are both function-local statics: the first call registers the
// functions, and later calls return the same ready handler. Writing and reading therefore go
// through one table.
XqSystem::XqBinaryIOHandler& Handler() {
  static XqSystem::XqBinaryIOHandler h;
  static const bool loaded = XqChem::XqRegisterXqBFunctions(h, false);
  (void)loaded;
  return h;
}

const std::vector<XqChem::XqGraphMol>& Molecules() {
  // Built on the first call and then shared by all benchmarks here. Blank lines and lines that
  // give no molecule are skipped, so the item counts use the size of this vector, not the number
  // of lines.
  static const std::vector<XqChem::XqGraphMol> mols = [] {
    std::vector<XqChem::XqGraphMol> out;
    std::ifstream in(NOMCRAFT_SMILES_FIXTURE);
    std::string line;
    XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
    while (std::getline(in, line)) {
      XqChem::XqGraphMol mol;
      if (line.empty() || !XqChem::XqReadSmilesInto(*mol, line)) continue;
      // k restarts at 0 for each molecule and grows by one per atom, so the third atom gets (2, 1,
      // -2) and no two atoms of a molecule share a position.
      float k = 0;
      for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) {
        const float p[3] = {k, 0.5f * k, -k};
        mol->SetCoords(&a, p);
        k += 1;
      }
      mol->SetTitle(line);
      out.push_back(mol);
    }
    return out;
  }();
  return mols;
}

// Puts the records one after another in a single stream without adding a count, so the reader has
// to find the end from the stream itself.
std::string WriteAll() {
  XqPlatform::xqosstream os;
  for (const XqChem::XqGraphMol& mol : Molecules())
    XqSystem::XqBWriteTypedObject<XqChem::XqMolBase>(os, *mol, Handler());
  return os.str();
}

void BM_BinaryWrite(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteAll());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Molecules().size()));
}
BENCHMARK(BM_BinaryWrite)->Unit(benchmark::kMillisecond);

void BM_BinaryRead(benchmark::State& state) {
  // Written before the loop, so that the timing covers reading alone.
  const std::string bytes = WriteAll();
  int64_t count = 0;
  for (auto _ : state) {
    XqPlatform::xqisstream is(bytes);
    XqChem::XqGraphMol mol;
    // A pass ends when the stream is no longer good or a read returns non-zero. The count rises
    // only after a read that returned 0 and runs on over all passes, so it is not multiplied by
    // the iterations below.
    while (is.good()) {
      mol->Clear();
      if (XqSystem::XqBReadTypedObject<XqChem::XqMolBase>(is, *mol, Handler()) != 0) break;
      ++count;
    }
  }
  state.SetItemsProcessed(count);
}
BENCHMARK(BM_BinaryRead)->Unit(benchmark::kMillisecond);

// Packing every molecule of the fixture into a packed molecule, then
// unpacking them all.
void BM_PackUnpack(benchmark::State& state) {
  // This function owns the packed molecules through plain pointers and deletes them after the
  // loop. They are constructed before timing starts.
  std::vector<XqChem::XqPackedMol*> packed;
  for (const XqChem::XqGraphMol& mol : Molecules()) packed.push_back(new XqChem::XqPackedMol(*mol));
  for (auto _ : state) {
    for (XqChem::XqPackedMol* mol : packed) {
      mol->SetDimension(3);  // a change, so that every Compress writes
      mol->Compress();
    }
    // Unpacks only after the whole set has been packed, and leaves every molecule unpacked for the
    // next pass. One item is thus a pack and an unpack.
    for (XqChem::XqPackedMol* mol : packed) mol->UnCompress();
  }
  for (XqChem::XqPackedMol* mol : packed) delete mol;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Molecules().size()));
}
BENCHMARK(BM_PackUnpack)->Unit(benchmark::kMillisecond);

}  // namespace
