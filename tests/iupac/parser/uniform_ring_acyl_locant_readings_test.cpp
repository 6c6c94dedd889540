// A locant written before a ring whose positions are all alike, with an acyl
// or amido suffix right after the ring's word ("4-benzenesulfonyl",
// "5-benzenesulfonylamino", "4-cyclohexanecarbonyl"), names the place of the
// whole group on the parent after it: that ring numbers its one suffix 1.
// Rings with positions of their own keep the locant ("3-pyridinesulfonyl
// chloride"). Located prefixes before a blank and a ring named by one word
// ("6-benzyl-5-isopropyl uracil") are the ring's, as before a parent hydride.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UniformRingAcylLocantReadings, LocantPlacesTheAcylGroupOnTheParent) {
  const NameCase cases[] = {
      {"4-benzenesulfonylbenzoic acid", "O=C(O)c1ccc(cc1)S(=O)(=O)c1ccccc1"},
      {"4-benzenecarbonylbenzoic acid", "O=C(O)c1ccc(cc1)C(=O)c1ccccc1"},
      {"4-cyclohexanecarbonylbenzoic acid", "O=C(O)c1ccc(cc1)C(=O)C1CCCCC1"},
      {"4-benzenesulfonylthiophene-2-sulfonic acid", "OS(=O)(=O)c1cc(cs1)S(=O)(=O)c1ccccc1"},
      {"3-benzenesulfonylpyridine", "O=S(=O)(c1cccnc1)c1ccccc1"},
      {"3-BENZENESULFONYL-PROPIONIC ACID", "OC(=O)CCS(=O)(=O)c1ccccc1"},
      {"5-benzenesulfinylpentanoic acid", "OC(=O)CCCCS(=O)c1ccccc1"},
      {"4-benzenesulfonylmorpholine", "O=S(=O)(N1CCOCC1)c1ccccc1"},
      {"4-benzenecarbothioylmorpholine", "S=C(N1CCOCC1)c1ccccc1"},
      // Failed before: the locant went to the benzene.
      {"1-benzenesulfonylindole", "O=S(=O)(n1ccc2ccccc21)c1ccccc1"},
      {"N-benzenesulfonylglycine", "OC(=O)CNS(=O)(=O)c1ccccc1"},
      {"N-cyclopropanecarbonyl-glycine", "OC(=O)CNC(=O)C1CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The acyl group before amino, and the amido suffix itself.
TEST(UniformRingAcylLocantReadings, SulfonylaminoAndAmidoGroups) {
  const NameCase cases[] = {
      {"4-benzenesulfonamidobenzoic acid", "OC(=O)c1ccc(NS(=O)(=O)c2ccccc2)cc1"},
      {"3-benzenesulfonylaminopyridine", "O=S(=O)(Nc1cccnc1)c1ccccc1"},
      {"5-benzenesulfonylamino-1-methyl-1H-benzimidazole", "Cn1cnc2cc(NS(=O)(=O)c3ccccc3)ccc21"},
      {"3-benzenesulfonylamino-phenylboronic acid", "OB(O)c1cccc(NS(=O)(=O)c2ccccc2)c1"},
      {"2-(2-Benzenesulfonylamino-Ethyl)-Pyridine", "O=S(=O)(NCCc1ccccn1)c1ccccc1"},
      {"3-(4-Benzenesulfonyl-Thiophene-2-Sulfonylamino)-Phenylboronic Acid",
       "OB(O)c1cccc(NS(=O)(=O)c2cc(cs2)S(=O)(=O)c2ccccc2)c1"},
      {"4-(5-BENZENESULFONYLAMINO-1-METHYL-1H-BENZOIMIDAZOL-2-YLMETHYL)-BENZAMIDINE",
       "Cn1c(Cc2ccc(cc2)C(N)=N)nc2cc(NS(=O)(=O)c3ccccc3)ccc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// As before: a locant after the ring's word, one taken by a prefix of the
// ring, a bracketed group, a ring with positions of its own, a class word.
TEST(UniformRingAcylLocantReadings, RingLocantsStay) {
  const NameCase cases[] = {
      {"3-pyridinesulfonyl chloride", "ClS(=O)(=O)c1cccnc1"},
      {"2-naphthalenesulfonyl chloride", "ClS(=O)(=O)c1ccc2ccccc2c1"},
      {"4-methylbenzenesulfonyl chloride", "Cc1ccc(cc1)S(Cl)(=O)=O"},
      {"4-(benzenesulfonyl)benzoic acid", "O=C(O)c1ccc(cc1)S(=O)(=O)c1ccccc1"},
      {"benzene-1,4-disulfonyl dichloride", "ClS(=O)(=O)c1ccc(cc1)S(Cl)(=O)=O"},
      {"4-(3-pyridinecarbonyl)morpholine", "O=C(N1CCOCC1)c1cccnc1"},
      {"1-(2-thiophenecarbonyl)piperazine", "O=C(N1CCNCC1)c1cccs1"},
      {"4-aminobenzenesulfonamide", "Nc1ccc(cc1)S(N)(=O)=O"},
      {"benzenesulfonyl chloride", "ClS(=O)(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Located prefixes, a blank, and a ring named by one word that ends the
// name: the ring's prefixes, not the last group's.
TEST(UniformRingAcylLocantReadings, BlankBeforeLoneRingWord) {
  const NameCase cases[] = {
      {"6-BENZYL-1-BENZYLOXYMETHYL-5-ISOPROPYL URACIL",
       "CC(C)c1c(Cc2ccccc2)n(COCc2ccccc2)c(=O)[nH]c1=O"},
      {"6-benzyl-5-isopropyl uracil", "CC(C)c1c(Cc2ccccc2)[nH]c(=O)[nH]c1=O"},
      {"1-benzyloxymethyl-5-ethyl uracil", "CCc1cn(COCc2ccccc2)c(=O)[nH]c1=O"},
      {"5-isopropyl uracil", "CC(C)c1c[nH]c(=O)[nH]c1=O"},
      {"1-methyl uracil", "Cn1ccc(=O)[nH]c1=O"},
      {"4-methyl aniline", "Cc1ccc(N)cc1"},
      {"1-ethyl-2-methyl benzene", "CCc1ccccc1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
