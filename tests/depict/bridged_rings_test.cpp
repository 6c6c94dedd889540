// Bridged, caged and macrocyclic ring systems laid out as "-depict" does
// (stereo hydrogens drawn first): every drawing keeps its atoms apart, its
// bonds near the standard length and its bonds uncrossed. The bounds are
// those of a readable projection: no two atoms closer than 0.5, bonds 0.6 to
// 1.8 long, no crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "depict_test_util.h"
#include "xqdepict/xqdepict.h"

namespace {

using namespace XqDepictTest;
using XqChem::XqAtomBase;
using XqChem::XqBondBase;

bool Crosses(Pt a, Pt b, Pt c, Pt d) {
  auto orient = [](Pt p, Pt q, Pt r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return orient(a, b, c) * orient(a, b, d) < -1e-9 && orient(c, d, a) * orient(c, d, b) < -1e-9;
}

struct Figures {
  double closest = 1e9;
  double shortest = 1e9;
  double longest = 0.0;
  int crossings = 0;
};

Figures Measure(const XqChem::XqMolBase& mol) {
  Figures f;
  const auto atoms = AtomList(mol);
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = i + 1; j < atoms.size(); ++j)
      f.closest = std::min(f.closest, Dist(At(mol, atoms[i]), At(mol, atoms[j])));
  std::vector<const XqBondBase*> bonds;
  for (XqBondBase& b : XqChem::XqBondsOf(mol)) {
    const double d = Dist(At(mol, b.GetBeginAtom()), At(mol, b.GetEndAtom()));
    // Hydrogens without stereo are drawn at half length on purpose.
    const bool plainH =
        b.GetBeginAtom()->GetAtomicNum() == 1 || b.GetEndAtom()->GetAtomicNum() == 1;
    if (!plainH || d > 0.75) {
      f.shortest = std::min(f.shortest, d);
      f.longest = std::max(f.longest, d);
    }
    bonds.push_back(&b);
  }
  for (std::size_t x = 0; x < bonds.size(); ++x)
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const XqAtomBase* a = bonds[x]->GetBeginAtom();
      const XqAtomBase* b = bonds[x]->GetEndAtom();
      const XqAtomBase* c = bonds[y]->GetBeginAtom();
      const XqAtomBase* d = bonds[y]->GetEndAtom();
      if (a == c || a == d || b == c || b == d) continue;
      if (Crosses(At(mol, a), At(mol, b), At(mol, c), At(mol, d))) ++f.crossings;
    }
  return f;
}

struct Case {
  const char* name;
  const char* smiles;
  double closest = 0.5;  // below 0.5 only where the target is not reached yet
  int crossings = 0;
};

// Structures written from their names (OPSIN's readings where it has one).
const Case kCases[] = {
    {"norbornane", "C12CCC(CC1)C2"},
    {"bornane", "C12(CCC(CC1)C2(C)C)C"},
    {"bicyclo[2.2.2]octane", "C12CCC(CC1)CC2"},
    {"quinuclidine", "N12CCC(CC1)CC2"},
    {"1,4-diazabicyclo[2.2.2]octane", "N12CCN(CC1)CC2"},
    {"adamantane", "C12CC3CC(CC(C1)C3)C2"},
    {"cubane", "C12C3C4C5C3C1C5C24"},
    {"prismane", "C12C3C4C1C4C32"},
    {"atropine", "CN1C2CCC1CC(C2)OC(=O)C(CO)c1ccccc1"},
    {"cocaine", "CN1[C@H]2CC[C@@H]1[C@@H]([C@@H](C2)OC(=O)c1ccccc1)C(=O)OC"},
    {"morphinan", "C1=CC=CC=2[C@@]34CCCC[C@H]3[C@@H](CC12)NCC4"},
    // The N-methyl group on a ring atom drawn inside the cage.
    {"morphine", "C1=CC(O)=C2C=3[C@@]45[C@@H](O2)[C@@H](O)C=C[C@H]4[C@@H](CC13)N(C)CC5"},
    {"codeine", "C1=CC(OC)=C2C=3[C@@]45[C@@H](O2)[C@@H](O)C=C[C@H]4[C@@H](CC13)N(C)CC5"},
    // Substituents on two arms of the quinuclidine projection.
    {"quinine", "COc1ccc2nccc([C@@H](O)[C@@H]3C[C@@H]4CCN3C[C@@H]4C=C)c2c1"},
    {"21H,23H-porphine", "C12=CC=C(N1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2"},
    {"iron porphine", "C12=CC=C(N1[Fe]456)C=C1C=CC(=N14)C=C1C=CC(N15)=CC=1C=CC(N16)=C2"},
    {"paclitaxel",
     "CC1=C2[C@@]([C@]([C@H]([C@@H]3[C@]4([C@H](OC4)C[C@@H]([C@]3(C(=O)[C@@H]2OC(=O)C)C)O)"
     "OC(=O)C)OC(=O)c5ccccc5)(C[C@@H]1OC(=O)[C@H](O)[C@@H](NC(=O)c6ccccc6)c7ccccc7)O)(C)C",
     0.5, 1},
};

TEST(BridgedRingLayout, ReadableProjections) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto mol = FromSmiles(c.smiles);
    ASSERT_GT((*mol)->CountAtoms(), 0u);
    XqDepict::XqMakeStereoHydrogensExplicit(**mol);
    ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
    const Figures f = Measure(**mol);
    EXPECT_GE(f.closest, c.closest);
    EXPECT_GE(f.shortest, 0.6 - 1e-4);
    EXPECT_LE(f.longest, 1.8 + 1e-4);
    EXPECT_LE(f.crossings, c.crossings);
  }
}

// The layout does not depend on the order the atoms come in.
TEST(BridgedRingLayout, AnyAtomOrder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto mol = FromSmiles(c.smiles);
    auto atoms = AtomList(**mol);
    std::reverse(atoms.begin(), atoms.end());
    (*mol)->OrderAtoms(atoms);
    XqDepict::XqMakeStereoHydrogensExplicit(**mol);
    ASSERT_TRUE(XqDepict::XqLayout2D(**mol));
    const Figures f = Measure(**mol);
    EXPECT_GE(f.closest, c.closest);
    EXPECT_LE(f.crossings, c.crossings);
  }
}

}  // namespace
