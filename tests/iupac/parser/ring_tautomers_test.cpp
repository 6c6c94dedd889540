// Ring names whose hydrogen or suffix placement once gave another molecule
// or none: the trivially named purines with indicated hydrogen and
// substituents, and the unlocated suffixes of the flavan names. Expected
// structures are OPSIN's for the name, or for a systematic name of the same
// compound where OPSIN's default tautomer of adenine (7H) differs from ours
// (9H, as in adenine itself).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// Indicated hydrogen moves the imidazole NH (7H, 9H) or the lactam NH (3H);
// the parent's own NH (1H-guanine) leaves the default 7H tautomer.
TEST(RingTautomers, PurineIndicatedHydrogen) {
  const NameCase cases[] = {
      {"7H-guanine", "N1C(N)=NC=2N=CNC2C1=O"},
      {"9H-guanine", "N1C(N)=NC=2NC=NC2C1=O"},
      {"1H-guanine", "N1C(N)=NC=2N=CNC2C1=O"},
      {"3H-guanine", "N1=C(N)NC=2N=CNC2C1=O"},
      {"9H-xanthine", "N1C(=O)NC=2NC=NC2C1=O"},
      {"3H-xanthine", "N1C(=O)NC=2N=CNC2C1=O"},
      {"3H-hypoxanthine", "N1=CNC=2N=CNC2C1=O"},
      {"1H-hypoxanthine", "N1C=NC=2N=CNC2C1=O"},
      {"7H-adenine", "N1=CN=C2N=CNC2=C1N"},
      {"9H-adenine", "N1=CN=C2NC=NC2=C1N"},
      {"1H-adenine", "N1C=NC2=NC=NC2=C1N"},
      {"7H-thioguanine", "NC1=NC2=C(NC=N2)C(=S)N1"},  // 2-amino-1,7-dihydro-6H-purine-6-thione
      {"9H-thioguanine", "NC1=NC2=C(N=CN2)C(=S)N1"},  // 2-amino-1,9-dihydro-6H-purine-6-thione
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Substituents on ring nitrogens take the place of the NH; on carbon or on
// the amino group the ring keeps the parent's NH.
TEST(RingTautomers, SubstitutedPurines) {
  const NameCase cases[] = {
      {"1-methylguanine", "CN1C(N)=NC=2N=CNC2C1=O"},
      {"N2-methylguanine", "CNC=1NC(C=2NC=NC2N1)=O"},
      {"3-methylguanine", "CN1C(=NC(C=2NC=NC12)=O)N"},
      {"7-methylguanine", "CN1C=NC=2N=C(NC(C12)=O)N"},
      {"9-methylguanine", "CN1C=2N=C(NC(C2N=C1)=O)N"},
      {"N6-methyladenine", "CNC1=C2N=CNC2=NC=N1"},  // N-methyl-9H-purin-6-amine
      {"N6,N6-dimethyladenine", "CN(C1=C2N=CNC2=NC=N1)C"},
      {"2-methyladenine", "CC1=NC(=C2N=CNC2=N1)N"},
      {"8-methyladenine", "CC=1NC2=NC=NC(=C2N1)N"},
      {"1-methyladenine", "CN1C=NC2=NC=NC2=C1N"},
      {"3-methyladenine", "CN1C=NC(=C2N=CN=C12)N"},
      {"7-methyladenine", "CN1C=NC2=NC=NC(=C12)N"},
      {"9-methyladenine", "CN1C2=NC=NC(=C2N=C1)N"},
      {"1-methylxanthine", "CN1C(=O)NC=2N=CNC2C1=O"},
      {"3-methylxanthine", "CN1C(NC(C=2NC=NC12)=O)=O"},
      {"1,3-dimethylxanthine", "CN1C(=O)N(C=2N=CNC2C1=O)C"},
      {"8-chloroxanthine", "ClC1=NC=2NC(NC(C2N1)=O)=O"},
      {"1,3-dipropyl-8-phenylxanthine", "C(CC)N1C(=O)N(C=2N=C(NC2C1=O)C1=CC=CC=C1)CCC"},
      {"1-methylhypoxanthine", "CN1C=NC=2N=CNC2C1=O"},
      {"3-methylhypoxanthine", "CN1C=NC(C=2NC=NC12)=O"},
      {"8-chlorotheophylline", "ClC1=NC=2N(C(N(C)C(C2N1)=O)=O)C"},
      {"9-methylthioguanine", "CN1C=2N=C(NC(C2N=C1)=S)N"},
      {"1-methyluric acid", "CN1C(=O)NC=2NC(=O)NC2C1=O"},
      {"9-methyluric acid", "CN1C=2NC(NC(C2NC1=O)=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A prefix on a ring carbon that carries no hydrogen (2-methylguanine, whose
// C2 holds the amino group), an oxo group that would need added hydrogen the
// name does not give, and an unlocated -ol on a purine ("xanthinol" is a
// trade name) fail.
TEST(RingTautomers, PurineNamesThatFail) {
  const char* names[] = {"2-methylguanine", "6-methyladenine", "2-methylxanthine",
                         "8-oxoguanine",    "8-oxoadenine",    "xanthinol"};
  ExpectFailures(std::begin(names), std::end(names));
}

// Flavanone and isoflavanone are the 4-ones, flavanol is flavan-3-ol;
// chromanone is the 4-one by usage and the 2-one by the lowest locant: it
// fails.
TEST(RingTautomers, FlavanSuffixes) {
  const NameCase cases[] = {
      {"flavanone", "O1C(CC(=O)C2=CC=CC=C12)C1=CC=CC=C1"},
      {"3'-hydroxyflavanone", "OC=1C=C(C2OC3=CC=CC=C3C(C2)=O)C=CC1"},
      {"isoflavanone", "O1CC(C(C2=CC=CC=C12)=O)C1=CC=CC=C1"},
      {"2,6,7,4'-tetrahydroxyisoflavanone", "OC1OC2=CC(=C(C=C2C(C1C1=CC=C(C=C1)O)=O)O)O"},
      {"flavanol", "O1C(C(CC2=CC=CC=C12)O)C1=CC=CC=C1"},
      {"flavan-3-ol", "O1C(C(CC2=CC=CC=C12)O)C1=CC=CC=C1"},
      {"flavone", "O1C(=CC(=O)C2=CC=CC=C12)C1=CC=CC=C1"},
      {"isoflavone", "O1C=C(C(=O)C2=CC=CC=C12)C1=CC=CC=C1"},
      {"4-chromanone", "O1CCC(C2=CC=CC=C12)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"chromanone"};
  ExpectFailures(std::begin(names), std::end(names));
}

// One unlocated alkyl before the oxide of a ring with one NH names the
// tertiary amine oxide (OPSIN and the reference: N-methylmorpholine
// N-oxide); a located prefix keeps its place.
TEST(RingTautomers, AlkylBeforeRingAmineOxide) {
  const NameCase cases[] = {
      {"methyl morpholine oxide", "C[N+]1(CCOCC1)[O-]"},
      {"methylmorpholine oxide", "C[N+]1(CCOCC1)[O-]"},
      {"methyl morpholine N-oxide", "C[N+]1(CCOCC1)[O-]"},
      {"N-methylmorpholine oxide", "C[N+]1(CCOCC1)[O-]"},
      {"4-methylmorpholine 4-oxide", "C[N+]1(CCOCC1)[O-]"},
      {"ethyl morpholine oxide", "CC[N+]1([O-])CCOCC1"},
      {"benzyl morpholine oxide", "[O-][N+]1(Cc2ccccc2)CCOCC1"},
      {"2-methylmorpholine oxide", "CC1C[NH+]([O-])CCO1"},
      {"morpholine oxide", "[O-][NH+]1CCOCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Trivial names whose unlocated prefix has its usual position by their
// Dictionary rows (Wikidata, DrugCentral, the OPSIN corpus).
TEST(RingTautomers, UsualPositionsFromTheDictionary) {
  const NameCase cases[] = {
      {"bromouracil", "C1=C(C(=O)NC(=O)N1)Br"},
      {"aminohippuric acid", "C1=CC(=CC=C1C(=O)NCC(=O)O)N"},
      {"lithium hydroxystearate", "[Li+].CCCCCCC(CCCCCCCCCCC(=O)[O-])O"},
      {"tetraphenylporphyrin",
       "C1=CC2=NC1=C(c1ccccc1)C1=CC=C(N1)C(c1ccccc1)=C1C=CC(=N1)C(c1ccccc1)=C1C=CC(N1)=C2c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The indicated hydrogen of an onium chalcogen is the hydrogen the -ium
// gives it, not a second one (OPSIN); without indicated hydrogen the
// 10-ium of phenothiazine has no Kekule form and fails.
TEST(RingTautomers, PhenothiaziniumCations) {
  const NameCase cases[] = {
      {"5H,10H-phenothiazin-5-ium", "C1=CC=CC=2[SH+]C3=CC=CC=C3NC12"},
      {"5H,10H-phenoxazin-5-ium", "C1=CC=CC=2[OH+]C3=CC=CC=C3NC12"},
      {"10H-phenothiazin-5-ium", "C1=CC=CC=2[SH+]C3=CC=CC=C3NC12"},
      {"phenothiazin-5-ium", "C1=CC=CC2=[S+]C3=CC=CC=C3N=C12"},
      {"10H-phenothiazin-10-ium", "C1=CC=CC=2SC3=CC=CC=C3[NH2+]C12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"phenothiazin-10-ium"};
  ExpectFailures(std::begin(names), std::end(names));
}

// A double-bonded group on C5 of uracil leaves C6=N1, not a CH2 (OPSIN and
// the reference for 5-diazouracil).
TEST(RingTautomers, DoubleBondOnUracilC5) {
  const NameCase cases[] = {
      {"5-diazouracil", "C1=NC(=O)NC(=O)C1=[N+]=[N-]"},
      {"5-(hydroxyimino)uracil", "O=C1N=CC(=NO)C(=O)N1"},
      {"5-diazo-6-methyluracil", "CC1=NC(=O)NC(=O)C1=[N+]=[N-]"},
      {"1-methyl-5-diazouracil", "CN1CC(=[N+]=[N-])C(=O)NC1=O"},
      {"5-bromouracil", "BrC=1C(NC(NC1)=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated hydro prefixes before a ring name with added hydrogen (the CAS
// style) pass over the atoms of its =O groups: the dihydro of
// "dihydro-2,4(1H,3H)-pyrimidinedione" is 5,6 (OPSIN). Where no other atom
// is left, the hydrogens go where they went before.
TEST(RingTautomers, UnlocatedHydroBesideAddedHydrogen) {
  const NameCase cases[] = {
      {"dihydro-2,4(1H,3H)-pyrimidinedione", "O=C1CCNC(=O)N1"},
      {"5-iododihydro-2,4(1H,3H)-pyrimidinedione", "O=C1NCC(I)C(=O)N1"},
      {"(5S)-5-iododihydro-2,4(1H,3H)-pyrimidinedione", "O=C1NC[C@H](I)C(=O)N1"},
      {"5-methyldihydropyrimidine-2,4(1H,3H)-dione", "CC1CNC(=O)NC1=O"},
      {"dihydro-2(1H)-pyrimidinone", "O=C1NC=CCN1"},
      {"dihydro-2(1H)-quinolinone", "O=C1CCc2ccccc2N1"},
      {"dihydro-3(2H)-pyridazinone", "O=C1CC=CNN1"},
      {"dihydro-2H-pyran-3(4H)-one", "O=C1CCCOC1"},
      {"dihydro-2(3H)-furanone", "O=C1CCCO1"},
      {"dihydro-2,4,6(1H,3H,5H)-pyrimidinetrione", "O=C1CC(=O)NC(=O)N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
