// Bonds and bond orders from 3D coordinates (XqBondsFromDistances, ring
// perception, XqBondOrdersFromGeometry) on the 3D set, molecule by molecule,
// and on one synthetic input of all its molecules side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqrings.h"

namespace {

// One molecule as two parallel arrays: elements[i] and coords[i] belong to the same atom, so both
// must grow together. Bonds are not kept, which leaves perception nothing but elements and
// positions to work from.
struct Atoms {
  std::vector<unsigned> elements;
  std::vector<std::array<double, 3>> coords;
};

std::vector<Atoms> LoadSet() {
  std::vector<Atoms> out;
  XqChem::xqmolistream is(NOMCRAFT_SET3D);
  XqChem::XqGraphMol mol;
  // One molecule object serves every read, so its atoms are copied out before the next read.
  // Loading stops at the first read that returns false.
  while (XqChem::XqReadMolFromStream(is, mol)) {
    Atoms a;
    for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
      std::array<double, 3> p{};
      mol->GetCoords(&atom, p.data());
      a.elements.push_back(atom.GetAtomicNum());
      a.coords.push_back(p);
    }
    out.push_back(std::move(a));
  }
  return out;
}

const std::vector<Atoms>& Set() {
  static const std::vector<Atoms> set = LoadSet();
  return set;
}

// All molecules in one, on a grid 25 angstroms apart.
const Atoms& SideBySide() {
  static const Atoms all = [] {
    Atoms a;
    int k = 0;
    for (const Atoms& m : Set()) {
      // Fifteen molecules to a row: number 17, counted from 0, is shifted by dx = 50 and dy = 25.
      // The shift is added to the molecule's own coordinates, and z stays as it was.
      const double dx = 25.0 * (k % 15), dy = 25.0 * (k / 15);
      ++k;
      for (std::size_t i = 0; i < m.elements.size(); ++i) {
        a.elements.push_back(m.elements[i]);
        a.coords.push_back({m.coords[i][0] + dx, m.coords[i][1] + dy, m.coords[i][2]});
      }
    }
    return a;
  }();
  return all;
}

// The order matters: bonds come from the placed atoms, rings from those bonds, and bond orders
// last. Clear drops the previous molecule, so callers can pass the same object again and again.
void Perceive(XqChem::XqGraphMolImpl& mol, const Atoms& atoms) {
  mol.Clear();
  for (std::size_t i = 0; i < atoms.elements.size(); ++i)
    mol.SetCoords(mol.NewAtom(atoms.elements[i]), atoms.coords[i].data());
  XqChem::XqBondsFromDistances(mol, true);
  XqChem::XqPerceiveRings(mol);
  XqChem::XqBondOrdersFromGeometry(mol);
  benchmark::DoNotOptimize(mol.CountBonds());
}

void BM_Geom3DSet(benchmark::State& state) {
  XqChem::XqGraphMolImpl mol;
  std::size_t atoms = 0;
  for (auto _ : state) {
    for (const Atoms& m : Set()) {
      Perceive(mol, m);
      // Summed over all passes, since the rate counter divides the total by the elapsed time.
      atoms += m.elements.size();
    }
  }
  state.counters["atoms/s"] = benchmark::Counter(double(atoms), benchmark::Counter::kIsRate);
  state.counters["molecules"] = double(Set().size());
}
BENCHMARK(BM_Geom3DSet)->Unit(benchmark::kMillisecond);

void BM_Geom3DSideBySide(benchmark::State& state) {
  XqChem::XqGraphMolImpl mol;
  std::size_t atoms = 0;
  for (auto _ : state) {
    Perceive(mol, SideBySide());
    // The joined input has as many atoms as the whole set, so the two atoms/s figures compare
    // directly: a difference shows what one large input costs against many small ones.
    atoms += SideBySide().elements.size();
  }
  state.counters["atoms/s"] = benchmark::Counter(double(atoms), benchmark::Counter::kIsRate);
  // The size of the one input, unlike the running total behind atoms/s.
  state.counters["atoms"] = double(SideBySide().elements.size());
}
BENCHMARK(BM_Geom3DSideBySide)->Unit(benchmark::kMillisecond);

}  // namespace


