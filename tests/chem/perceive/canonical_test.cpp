// Canonical SMILES: independence of the input atom order, the ring
// skeleton keys of the numbering table, canonical stereo, ring profiles and
// large ring systems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsmileswriterstate.h"

using namespace XqChem;
namespace F = XqSmilesWriteFlag;
using XqTest::AtomAt;
using XqTest::Read;
using XqTest::ShuffleAtoms;
using XqTest::Write;

namespace {

std::vector<std::string> ReadLines(const std::string& relative) {
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/" + relative);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// A ring of n carbons: "C1" then n - 1 more "C" and the closure.
std::string RingSmiles(unsigned n) { return "C1" + std::string(n - 1, 'C') + "1"; }

// The ring profile of the molecule's first atom.
std::vector<int> FirstAtomProfile(const XqMolBase& mol) {
  XqSmilesWriterState state(mol, 0);
  std::vector<int> profile;
  state.RingProfile(*AtomAt(mol, 0), profile);
  return profile;
}

// A strip of fused six-membered rings, `width` carbons across and `rows`
// long (bricks: rows joined at every other column), rings perceived.
XqGraphMol Honeycomb(unsigned width, unsigned rows) {
  XqGraphMol mol;
  std::vector<XqAtomBase*> atoms(width * rows);
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned c = 0; c < width; ++c) {
      XqAtomBase* a = mol->NewAtom(6);
      atoms[r * width + c] = a;
      if (c) mol->NewBond(atoms[r * width + c - 1], a, 1);
      if (r && (r + c) % 2 == 0) mol->NewBond(atoms[(r - 1) * width + c], a, 1);
    }
  for (XqAtomBase& a : XqAtomsOf(*mol)) XqSetDefaultImplicitHCount(a);
  XqPerceiveRings(*mol);
  return mol;
}

}  // namespace

TEST(CanonicalSmiles, SimpleMoleculesIndependentOfInputOrder) {
  const struct {
    const char* a;
    const char* b;
    const char* expected;
  } cases[] = {
      {"C(C)(C)(C)C", "CC(C)(C)C", "CC(C)(C)C"},
      {"O=C(C)C", "CC(=O)C", "CC(=O)C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Write(*Read(c.a), F::Canonical), c.expected) << c.a;
    EXPECT_EQ(Write(*Read(c.b), F::Canonical), c.expected) << c.b;
  }
}

TEST(CanonicalSmiles, NaphthaleneSkeleton) {
  EXPECT_EQ(Write(*Read("*12*****1****2"), F::Canonical), "*1***2*****2*1");
}

TEST(CanonicalSmiles, RingSkeletonKeysReproduceThemselves) {
  std::vector<std::string> keys = ReadLines("tests/chem/perceive/data/ring_skeleton_keys.txt");
  ASSERT_EQ(keys.size(), 151u);
  unsigned failures = 0;
  for (const std::string& key : keys) {
    XqGraphMol mol = Read(key);
    std::string out = Write(*mol, F::Canonical);
    EXPECT_EQ(out, key);
    if (out != key) ++failures;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      XqGraphMol shuffled = Read(key);
      ShuffleAtoms(*shuffled, seed * 7919 + key.size());
      std::string s = Write(*shuffled, F::Canonical);
      EXPECT_EQ(s, key) << "seed " << seed;
      if (s != key) {
        ++failures;
        break;
      }
    }
  }
  EXPECT_EQ(failures, 0u);
}

TEST(CanonicalSmiles, ShuffleReallyReordersAtoms) {
  // The non-canonical writer follows the input order, so shuffles show up.
  std::string key = "*1***2*****2*1";
  unsigned different = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    XqGraphMol m = Read("CC(=O)Nc1ccc(O)cc1");
    ShuffleAtoms(*m, seed);
    if (Write(*m, 0) != "CC(=O)Nc1ccc(O)cc1") ++different;
  }
  EXPECT_GT(different, 5u);
}

TEST(CanonicalStereo, EnantiomersDifferOnlyInMark) {
  std::string l = Write(*Read("C[C@@H](N)C(=O)O"), F::CanonicalIsomeric);
  std::string d = Write(*Read("C[C@H](N)C(=O)O"), F::CanonicalIsomeric);
  EXPECT_NE(l, d);
  ASSERT_EQ(l.size() + (l.find("@@") != std::string::npos ? 0 : 1),
            d.size() + (d.find("@@") != std::string::npos ? 0 : 1));
  std::string strippedL = l, strippedD = d;
  for (std::string* s : {&strippedL, &strippedD}) {
    std::string out;
    for (char c : *s)
      if (c != '@') out.push_back(c);
    *s = out;
  }
  EXPECT_EQ(strippedL, strippedD);
  // Same text from other spellings of the same enantiomer.
  EXPECT_EQ(Write(*Read("N[C@H](C)C(=O)O"), F::CanonicalIsomeric), l);
  EXPECT_EQ(Write(*Read("OC(=O)[C@H](N)C"), F::CanonicalIsomeric), l);
}

TEST(CanonicalStereo, InputOrderIndependence) {
  const char* groups[][3] = {
      {"C[C@@H](Br)[C@@H](Br)C", "C[C@H](Br)[C@H](Br)C", "Br[C@@H](C)[C@@H](C)Br"},  // meso
      {"C/C=C/C", "C(\\C)=C/C", "C/C=C/C"},                                             // trans
      {"C/C=C\\C", "C(/C)=C/C", "C/C=C\\C"},                                            // cis
      {"C[C@H]1CC[C@@H](C)CC1", "C[C@@H]1CC[C@H](C)CC1", "C1C[C@@H](C)CC[C@H]1C"},  // cis-1,4
      {"C[C@H]1CC[C@H](C)CC1", "C[C@@H]1CC[C@@H](C)CC1", "C1C[C@H](C)CC[C@H]1C"},    // trans-1,4
  };
  std::vector<std::string> texts;
  for (const auto& group : groups) {
    std::string first = Write(*Read(group[0]), F::CanonicalIsomeric);
    for (const char* smiles : group) {
      EXPECT_EQ(Write(*Read(smiles), F::CanonicalIsomeric), first) << smiles;
      for (unsigned seed = 1; seed <= 10; ++seed) {
        XqGraphMol m = Read(smiles);
        ShuffleAtoms(*m, seed);
        EXPECT_EQ(Write(*m, F::CanonicalIsomeric), first) << smiles << " seed " << seed;
      }
    }
    texts.push_back(first);
  }
  EXPECT_NE(texts[1], texts[2]);
  EXPECT_NE(texts[3], texts[4]);
}

TEST(CanonicalStereo, ReorderingKeepsStereo) {
  for (const char* smiles : {"C[C@@H](N)C(=O)O", "F/C=C/C[C@H](Cl)CC/C=C\\Br",
                             "O[C@H]1[C@H](O)[C@@H](O)[C@H](O)[C@@H](O)[C@H]1O"}) {
    XqGraphMol m = Read(smiles);
    std::string before = Write(*m, F::CanonicalIsomeric);
    struct Reading {
      XqAtomBase* atom;
      std::vector<XqAtomBase*> nbrs;
      unsigned value;
    };
    std::vector<Reading> readings;
    for (XqAtomBase& a : XqAtomsOf(*m)) {
      if (!a.HasStereoSpecified(57)) continue;
      Reading r{&a, {}, 0};
      for (XqAtomBase& n : XqNbrsOf(a)) r.nbrs.push_back(&n);
      r.value = a.GetStereo(r.nbrs, 57);
      readings.push_back(r);
    }
    XqOrderAtomsCanonically(*m);
    XqOrderBondsByAtomOrder(*m);
    for (const Reading& r : readings) EXPECT_EQ(r.atom->GetStereo(r.nbrs, 57), r.value) << smiles;
    EXPECT_EQ(Write(*m, F::CanonicalIsomeric), before) << smiles;
  }
  XqGraphMol one = Read("C");
  XqOrderAtomsCanonically(*one);
  EXPECT_EQ(one->CountAtoms(), 1u);
}

TEST(CanonicalSmiles, PartitionSeparatesInvariants) {
  // More hydrogens first, ring atom before chain atom, isotopes when Isotopes is set.
  EXPECT_EQ(Write(*Read("OCC"), F::Canonical), "CCO");
  EXPECT_EQ(Write(*Read("[13CH3]C"), F::Canonical | F::Isotopes), "C[13CH3]");
  EXPECT_EQ(Write(*Read("C[13CH3]"), F::Canonical | F::Isotopes), "C[13CH3]");
  EXPECT_EQ(Write(*Read("[*:2]C[*:1]"), F::Canonical | F::RGroups), "[R1]C[R2]");
  EXPECT_EQ(Write(*Read("[*:1]C[*:2]"), F::Canonical | F::RGroups), "[R1]C[R2]");
  EXPECT_EQ(Write(*Read("C1CCC2CCCC2C1"), F::Canonical),
            Write(*Read("C1CC2CCCC2CC1"), F::Canonical));
  std::string a, b;
  XqWriteCanonicalSmiles(a, *Read("OCC"));
  EXPECT_EQ(a, "CCO");
  EXPECT_TRUE(XqSameCanonicalSmiles(*Read("OCC"), *Read("C(O)C")));
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*Read("C[C@@H](N)C(=O)O")),
            Write(*Read("C[C@@H](N)C(=O)O"), F::CanonicalIsomericMapped));
}

TEST(CanonicalSmiles, RingProfileOfWholeRingSystem) {
  // From an atom of a ring of 1,000: the smallest ring through it (1,000),
  // then the ring atoms at each distance: two at 1 to 499, one at 500.
  std::vector<int> profile = FirstAtomProfile(*Read(RingSmiles(1000)));
  ASSERT_EQ(profile.size(), 501u);
  EXPECT_EQ(profile[0], 1000);
  for (unsigned d = 1; d <= 499; ++d) ASSERT_EQ(profile[d], 2) << d;
  EXPECT_EQ(profile[500], 1);
}

TEST(CanonicalSmiles, RingProfileSearchStopsOnVeryLargeRingSystems) {
  // On a ring of 3,000 the search ends with the first whole distance that
  // brings it to 1,024 atoms or more: the atom and distances 1 to 512
  // (1 + 2 x 512 atoms), a prefix of the whole profile; the ring is not
  // closed within them, so the first entry is the atom index limit.
  std::vector<int> profile = FirstAtomProfile(*Read(RingSmiles(3000)));
  ASSERT_EQ(profile.size(), 513u);
  EXPECT_EQ(profile[0], 3000);
  for (unsigned d = 1; d < profile.size(); ++d) ASSERT_EQ(profile[d], 2) << d;
}

TEST(CanonicalSmiles, LargeSymmetricRingSystemIndependentOfInputOrder) {
  // 3,010 atoms in one ring system, symmetric under a half turn: ranking
  // compares ring profiles over the bounded search and breaks ties. The
  // text is written (few ring closures open at once) and reads back as the
  // same molecule.
  XqGraphMol grid = Honeycomb(10, 301);
  const std::string expected = Write(*grid, F::CanonicalIsomeric);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.find('%'), std::string::npos);
  EXPECT_EQ(Write(*Read(expected), F::CanonicalIsomeric), expected);
  for (unsigned seed = 1; seed <= 3; ++seed) {
    XqGraphMol shuffled = Honeycomb(10, 301);
    ShuffleAtoms(*shuffled, seed);
    EXPECT_EQ(Write(*shuffled, F::CanonicalIsomeric), expected) << "seed " << seed;
  }
}
