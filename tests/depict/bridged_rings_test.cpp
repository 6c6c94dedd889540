// Bridged, caged and macrocyclic ring systems laid out as "-depict" does
// (stereo hydrogens drawn first): every drawing keeps its atoms apart, its
// bonds near the standard length and its bonds uncrossed. The bounds are
// those of a readable projection: no two atoms closer than 0.5, bonds 0.6 to
// 1.8 long, no crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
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

// The molecule of `smiles` laid out as "-depict" does (stereo hydrogens
// first), its atoms in reverse order when `reversed`; null when the layout
// fails.
std::unique_ptr<XqChem::XqGraphMol> LaidOut(const char* smiles, bool reversed) {
  auto mol = FromSmiles(smiles);
  if ((*mol)->CountAtoms() == 0) return nullptr;
  if (reversed) {
    auto atoms = AtomList(**mol);
    std::reverse(atoms.begin(), atoms.end());
    (*mol)->OrderAtoms(atoms);
  }
  XqDepict::XqMakeStereoHydrogensExplicit(**mol);
  if (!XqDepict::XqLayout2D(**mol)) return nullptr;
  return mol;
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
     "OC(=O)C)OC(=O)c5ccccc5)(C[C@@H]1OC(=O)[C@H](O)[C@@H](NC(=O)c6ccccc6)c7ccccc7)O)(C)C"},
};

TEST(BridgedRingLayout, ReadableProjections) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto mol = LaidOut(c.smiles, false);
    ASSERT_TRUE(mol);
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
    auto mol = LaidOut(c.smiles, true);
    ASSERT_TRUE(mol);
    const Figures f = Measure(**mol);
    EXPECT_GE(f.closest, c.closest);
    EXPECT_LE(f.crossings, c.crossings);
  }
}

// Skeletons and drugs as "-depict" draws them, measured in units of the
// median bond length: crossing bonds, the closest pair of atoms and the
// nearest approach of an atom to a bond not its own (an atom on a bond
// reads as bonded to it). The target is no crossing, no pair closer than 0.5
// and no atom within 0.3 of a bond; rows with other limits have not reached
// it yet. Structures: OPSIN's readings of the names (the bicycles, cubane,
// camphor, bornane, morphine, codeine, the cryptand, the methylcubanes); the
// other drugs and the cyclophanes written by hand (their formulas checked
// with RDKit). Bonds are drawn 0.55 to 1.8 median bonds long, or up to the
// row's own bound.
struct DrawnCase {
  const char* name;
  const char* smiles;
  int crossings;
  double closest;
  double onBond;
  double longest = 1.8;
};

// A cube cage drawn without crossings has two corners on no common face
// (1 and 4), so a substituent goes into a face inside the drawing, which
// must hold it 0.5 from its corners and 0.3 from its bonds: a square about
// two bonds across for a carboxyl group or four methyl groups, 1.4 for a
// single methyl. The outer square around it, spokes of 0.6 to 0.85 bonds
// further out, has bonds of 2.9 median bonds (1.85 with one methyl); plain
// cubane, drawn with a small inner square, has 2.0.
constexpr double kCageLongest = 2.95;
constexpr double kCageLongestMethyl = 1.9;

const DrawnCase kDrawnCases[] = {
    {"bicyclo[3.3.1]nonane", "C1CC2CCCC(C1)C2", 0, 0.5, 0.3},
    {"9-borabicyclo[3.3.1]nonane", "B1C2CCCC1CCC2", 0, 0.5, 0.3},
    {"naloxone", "C=CCN1CC[C@]23c4c5ccc(O)c4O[C@H]2C(=O)CC[C@@]3(O)[C@H]1C5", 0, 0.5, 0.3},
    {"naltrexone", "O=C1CC[C@@]2(O)[C@H]3Cc4ccc(O)c5c4[C@@]2(CCN3CC2CC2)[C@H]1O5", 0, 0.5, 0.3},
    {"nalorphine", "C=CCN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5", 0, 0.5, 0.3},
    {"levallorphan", "C=CCN1CC[C@]23CCCC[C@H]2[C@H]1Cc1ccc(O)cc13", 0, 0.5, 0.3},
    {"paclitaxel",
     "CC(=O)O[C@H]1C(=O)[C@@]2(C)[C@H]([C@H](OC(=O)c3ccccc3)[C@]3(O)C[C@H](OC(=O)[C@H](O)[C@@H](NC("
     "=O)c4ccccc4)c4ccccc4)C(C)=C1C3(C)C)[C@]1(OC(C)=O)CO[C@@H]1C[C@@H]2O",
     0, 0.5, 0.3},
    {"docetaxel",
     "CC(=O)O[C@@]12CO[C@@H]1C[C@H](O)[C@@]1(C)C(=O)[C@H](O)C3=C(C)[C@@H](OC(=O)[C@H](O)[C@@H](NC(="
     "O)OC(C)(C)C)c4ccccc4)C[C@@](O)([C@@H](OC(=O)c4ccccc4)[C@H]21)C3(C)C",
     0, 0.5, 0.3},
    {"cubane-1,4-dicarboxylic acid", "O=C(O)C12C3C4C1C1C2C3C41C(=O)O", 0, 0.5, 0.3, kCageLongest},
    {"1,4-dimethylcubane", "CC12C3C4C5(C3C1C5C24)C", 0, 0.5, 0.3, kCageLongestMethyl},
    {"octamethylcubane", "CC12C3(C4(C5(C3(C2(C5(C41C)C)C)C)C)C)C", 0, 0.5, 0.3, kCageLongest},
    {"tetrodotoxin",
     "N=C1N[C@H](O)[C@H]2[C@H]3O[C@]4(O)O[C@@H]([C@@H](O)[C@@]2(N1)[C@@H]4O)[C@]3(O)CO", 0, 0.5,
     0.3},
    {"morphine", "CN1CC[C@]23c4c5ccc(O)c4O[C@H]2[C@@H](O)C=C[C@H]3[C@H]1C5", 0, 0.5, 0.3},
    {"codeine", "COc1ccc2c3c1O[C@H]1[C@@H](O)C=C[C@H]4[C@@H](C2)N(C)CC[C@@]341", 0, 0.5, 0.3},
    {"camphor", "CC12CCC(CC1=O)C2(C)C", 0, 0.5, 0.3},
    {"bornane", "CC12CCC(CC1)C2(C)C", 0, 0.5, 0.3},
    {"bicyclo[3.2.2]nonane", "C1CC2CCC(C1)CC2", 0, 0.5, 0.3},
    {"bicyclo[4.4.1]undecane", "C1CCC2CCCCC(C1)C2", 0, 0.5, 0.3},
    {"bicyclo[8.2.1]tridecane", "C1CCCCC2CCC(CCC1)C2", 0, 0.5, 0.3},
    {"4,7,13,16,21,24-hexaoxa-1,10-diazabicyclo[8.8.8]hexacosane",
     "C1COCCN2CCOCCOCCN(CCO1)CCOCCOCC2", 0, 0.5, 0.3},
    {"dextromethorphan", "COc1ccc2c(c1)[C@]13CCCC[C@@H]1[C@H](C2)N(C)CC3", 0, 0.5, 0.3},
    {"calix[4]arene", "c1cc2cc(c1)Cc1cccc(c1)Cc1cccc(c1)Cc1cccc(c1)C2", 0, 0.5, 0.3},
    {"[8]paracyclophane", "c1cc2ccc1CCCCCCCC2", 0, 0.5, 0.3},
    {"[2.2]metacyclophane", "c1cc2cc(c1)CCc1cccc(c1)CC2", 0, 0.5, 0.3},
    // Six rings fused in a helix: drawn with regular hexagons its end rings
    // share an edge, two atoms on each other; the ends are drawn apart.
    // Both the name's atom order (the program's SMILES of "hexahelicene")
    // and OPSIN's.
    {"hexahelicene", "c12c(c3c(cc1)ccc4c3c5c(cc4)ccc6c5cccc6)cccc2", 0, 0.3, 0.3},
    // Cages drawn as their Schlegel diagrams (one face outside, the others
    // inside it). Dodecahedrane as the program reads the name; the others
    // written by hand (the prisms as two rings joined atom to atom,
    // diamantane two adamantanes sharing a ring, formulas checked with
    // RDKit); the last the cage of seven atoms written "C12C3C4C1C1C2C31"
    // with its open ring bond, a methyl group where that bond stood. One CH2
    // group of diamantane comes nearer a bond than the target.
    {"dodecahedrane", "C12C3C4C5C1C6C7C2C8C3C9C4C1C5C6C2C1C9C8C27", 0, 0.5, 0.3, 3.2},
    {"hexaprismane", "C12C3C4C1C1C4C4C5C3C2C5C14", 0, 0.5, 0.3, 2.1},
    {"pentaprismane", "C12C3C4C5C1C1C2C3C4C51", 0, 0.5, 0.3, 2.1},
    {"diamantane", "C1C2CC3C4C1C5CC(C4)CC3C5C2", 0, 0.5, 0.25, 2.0},
    {"cage of seven atoms", "CC1C2C3C1C1C2C31", 0, 0.5, 0.3},
    {"hexahelicene (OPSIN)", "C1=CC=CC2=CC=C3C=CC4=CC=C5C=CC6=CC=CC=C6C5=C4C3=C12", 0, 0.3, 0.3},
    // A benzo ring fused onto each bridge of bicyclo[2.2.2]octane, written
    // by hand: its graph is planar, so a drawing without crossings exists
    // (RDKit's has none, though it draws two benzo rings on each other).
    {"triptycene", "c1ccc2c(c1)C1c3ccccc3C2c2ccccc12", 0, 0.5, 0.3},
};

double SegmentDistance(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t =
      l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

struct DrawnMeasures {
  int crossings = 0;
  double closest = 1e9;
  double onBond = 1e9;
  double shortest = 1e9, longest = 0.0;  // heavy-atom bonds
};

DrawnMeasures MeasureDrawn(const XqChem::XqMolBase& mol) {
  DrawnMeasures f;
  const auto atoms = AtomList(mol);
  std::vector<std::pair<const XqAtomBase*, const XqAtomBase*>> bonds;
  std::vector<double> heavy;
  for (XqBondBase& b : XqChem::XqBondsOf(mol)) {
    bonds.emplace_back(b.GetBeginAtom(), b.GetEndAtom());
    if (b.GetBeginAtom()->GetAtomicNum() != 1 && b.GetEndAtom()->GetAtomicNum() != 1)
      heavy.push_back(Dist(At(mol, b.GetBeginAtom()), At(mol, b.GetEndAtom())));
  }
  std::vector<double> sorted = heavy;
  std::sort(sorted.begin(), sorted.end());
  const double unit = sorted.empty() ? 1.0 : sorted[sorted.size() / 2];
  for (double l : heavy) {
    f.shortest = std::min(f.shortest, l / unit);
    f.longest = std::max(f.longest, l / unit);
  }
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = i + 1; j < atoms.size(); ++j)
      f.closest = std::min(f.closest, Dist(At(mol, atoms[i]), At(mol, atoms[j])) / unit);
  for (std::size_t x = 0; x < bonds.size(); ++x) {
    const auto [a, b] = bonds[x];
    for (const XqAtomBase* atom : atoms)
      if (atom != a && atom != b)
        f.onBond =
            std::min(f.onBond, SegmentDistance(At(mol, atom), At(mol, a), At(mol, b)) / unit);
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const auto [c, d] = bonds[y];
      if (a == c || a == d || b == c || b == d) continue;
      if (Crosses(At(mol, a), At(mol, b), At(mol, c), At(mol, d))) ++f.crossings;
    }
  }
  return f;
}

// Each drawing in both atom orders.
TEST(BridgedRingLayout, NoCrossingsCloseAtomsOrAtomsOnBonds) {
  for (const DrawnCase& c : kDrawnCases)
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? " (atoms reversed)" : ""));
      auto mol = LaidOut(c.smiles, reversed);
      ASSERT_TRUE(mol);
      const DrawnMeasures f = MeasureDrawn(**mol);
      EXPECT_LE(f.crossings, c.crossings);
      EXPECT_GE(f.closest, c.closest);
      EXPECT_GE(f.onBond, c.onBond);
      EXPECT_GE(f.shortest, 0.55);
      EXPECT_LE(f.longest, c.longest);
    }
}

}  // namespace
