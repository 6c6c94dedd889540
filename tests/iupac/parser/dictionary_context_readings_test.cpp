// Trivial names and the words around them in the contexts a chemist writes
// them: straight-chain trivial acid stems joined to a ring parent, the
// anhydride of formic acid, the salt of an acid named as proton and anion,
// a located alkyl before the anion of its ester, and a dictionary acid
// before an ester word. Expected structures are OPSIN's unless a comment
// says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// A trivial acid stem after a ring parent is a conjunctive name: the ring
// joins the acid's chain at its last carbon, as "benzenepropanoic acid"
// does, never at the carbon next to the acid group.
TEST(DictionaryContextReadings, ConjunctiveTrivialAcidStems) {
  const NameCase cases[] = {
      {"1-naphthalenebutyric acid", "OC(=O)CCCc1cccc2ccccc12"},
      {"1-pyrenebutyric acid", "C1(=CC=C2C=CC3=CC=CC4=CC=C1C2=C34)CCCC(=O)O"},
      {"2-naphthalenepropionic acid", "OC(=O)CCc1ccc2ccccc2c1"},
      {"benzenepropionic acid", "OC(=O)CCc1ccccc1"},
      {"benzenebutyronitrile", "N#CCCCc1ccccc1"},
      {"benzenepropionamide", "NC(=O)CCc1ccccc1"},
      {"3-pyridinepropionic acid", "OC(=O)CCc1cccnc1"},
      {"2-thiophenevaleric acid", "OC(=O)CCCCc1cccs1"},
      // "Benzenepropionic acid, 4-hydroxy-, methyl ester" as the text pass
      // uninverts it.
      {"4-hydroxy-benzenepropionic acid methyl ester", "COC(=O)CCc1ccc(O)cc1"},
      // The acet- stem reads as before.
      {"2-naphthaleneacetic acid", "OC(=O)Cc1ccc2ccccc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The anhydride's acyl carbons keep their own hydrogens: formic anhydride
// is HC(=O)OC(=O)H, with no carbon left short of its valence.
TEST(DictionaryContextReadings, FormicAnhydride) {
  const NameCase cases[] = {
      {"formic anhydride", "O=COC=O"},
      {"formic acid anhydride", "O=COC=O"},
      {"chloroformic anhydride", "ClC(=O)OC(=O)Cl"},
      {"acetic anhydride", "CC(=O)OC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An acid named as a bare proton and its anion gives the proton to the
// cation of "... salt" (by hand: OPSIN keeps the proton beside a neutral
// metal atom).
TEST(DictionaryContextReadings, SaltOfAcidNamedAsProtonAndAnion) {
  const NameCase cases[] = {
      {"tetrafluoroboric acid sodium salt", "[Na+].F[B-](F)(F)F"},
      {"hexafluorophosphoric acid potassium salt", "[K+].F[P-](F)(F)(F)(F)F"},
      {"fluoroboric acid calcium salt", "[Ca+2].F[B-](F)(F)F.F[B-](F)(F)F"},
      {"tetrafluoroboric acid", "[H+].F[B-](F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A lone locant before a plain alkyl word that is the ester's group names
// the alkyl's attachment carbon (2-propyl is propan-2-yl); the acid has no
// place for it.
TEST(DictionaryContextReadings, LocatedAlkylOfAnEster) {
  const NameCase cases[] = {
      {"2-propyl acetate", "CC(C)OC(C)=O"},
      {"2-butyl benzoate", "CCC(C)OC(=O)c1ccccc1"},
      {"1-propyl acetate", "CCCOC(C)=O"},
      {"3-pentyl acetate", "CCC(CC)OC(C)=O"},
      {"2-propyl 4-aminobenzoate", "CC(C)OC(=O)c1ccc(N)cc1"},
      {"acetic acid 2-propyl ester", "CC(C)OC(C)=O"},
      {"benzoic acid 2-propyl ester", "CC(C)OC(=O)c1ccccc1"},
      {"2-methylpropyl acetate", "CC(C)COC(C)=O"},
      {"2-ethyl hexanoic acid", "CCCCC(CC)C(O)=O"},
      // Run together with the anion, a located alkyl is the anion's prefix.
      {"2-propylpentanoate", "CCCC(CCC)C([O-])=O"},
      {"2-ethylhexanoate", "CCCCC(CC)C([O-])=O"},
      // After a cation the located group is the acid's (by hand: sodium
      // valproate).
      {"sodium 2-propyl pentanoate", "[Na+].CCCC(CCC)C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A dictionary acid with one carboxylic acid group takes an ester word, as
// the CAS form "Clofibric acid, ethyl ester" reads once uninverted (by hand where OPSIN does not
// know the trivial name: the methyl or ethyl group on the acid's hydroxy oxygen).
TEST(DictionaryContextReadings, EstersOfDictionaryAcids) {
  const NameCase cases[] = {
      {"ibuprofen methyl ester", "COC(=O)C(C)c1ccc(CC(C)C)cc1"},
      {"2,4-xylic acid ethyl ester", "CCOC(=O)c1ccc(C)cc1C"},
      {"clofibric acid ethyl ester", "CCOC(=O)C(C)(C)Oc1ccc(Cl)cc1"},
      {"3,5-xylic acid methyl ester", "COC(=O)c1cc(C)cc(C)c1"},
      {"mefenamic acid methyl ester", "COC(=O)c1ccccc1Nc1cccc(C)c1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
