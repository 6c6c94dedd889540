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

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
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

// Theophylline, theobromine and paraxanthine keep the ring's numbers: a
// prefix on the free nitrogen or on C8 goes there, and a locant of a
// nitrogen that carries the parent's methyl names that nitrogen, which has
// no hydrogen for the group (it is not the methyl's carbon, which would make
// "1-methyltheophylline" 1-ethyl-3-methylxanthine). An unlocated prefix
// goes to the ring as well, never to a methyl ("chlorotheophylline" is
// 8-chlorotheophylline, not 1-(chloromethyl)-3-methylxanthine).
TEST(RingTautomers, MethylxanthineRingLocants) {
  const NameCase cases[] = {
      {"7-methyltheophylline", "CN1C=NC=2N(C(N(C)C(C12)=O)=O)C"},
      {"1-methyltheobromine", "CN1C(=O)N(C)C=2N=CN(C)C2C1=O"},
      {"3-methylparaxanthine", "CN1C(N(C)C(C=2N(C=NC12)C)=O)=O"},
      {"1-(5-oxohexyl)theobromine", "O=C(CCCCN1C(=O)N(C)C=2N=CN(C)C2C1=O)C"},
      {"8-bromotheobromine", "BrC1=NC=2N(C(NC(C2N1C)=O)=O)C"},
      {"7-benzyl-8-chlorotheophylline", "C(C1=CC=CC=C1)N1C(=NC=2N(C(N(C)C(C12)=O)=O)C)Cl"},
      {"8-chloroparaxanthine", "ClC1=NC=2NC(N(C)C(C2N1C)=O)=O"},
      {"chlorotheophylline", "ClC1=NC=2N(C(N(C)C(C2N1)=O)=O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"1-methyltheophylline", "3-chlorotheophylline", "3-methyltheobromine",
                         "7-ethyltheobromine",   "1-methylparaxanthine", "7-methylparaxanthine"};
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
// the reference for 5-diazouracil). With a group on N1 there is no C6=N1:
// the CH2 would add two hydrogens the name does not give, and the name fails.
TEST(RingTautomers, DoubleBondOnUracilC5) {
  const NameCase cases[] = {
      {"5-diazouracil", "C1=NC(=O)NC(=O)C1=[N+]=[N-]"},
      {"5-(hydroxyimino)uracil", "O=C1N=CC(=NO)C(=O)N1"},
      {"5-diazo-6-methyluracil", "CC1=NC(=O)NC(=O)C1=[N+]=[N-]"},
      {"5-bromouracil", "BrC=1C(NC(NC1)=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* names[] = {"1-methyl-5-diazouracil"};
  ExpectFailures(std::begin(names), std::end(names));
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

// A mancude Hantzsch-Widman ring named without indicated hydrogen whose
// double bonds cannot pair takes the hydrogen at the lowest position that
// lets them pair; a prefix or suffix on that position, or a ring that pairs
// as it is, keeps the ring as named. Expected structures: OPSIN.
TEST(RingTautomers, HantzschWidmanRingsWithoutIndicatedHydrogen) {
  const NameCase cases[] = {
      {"1,2,3-triazole", "N1N=NC=C1"},
      {"1,2,4-triazole", "N1N=CN=C1"},
      {"1,2,3,4-tetrazole", "N1N=NN=C1"},
      {"1,2-diazole", "N1N=CC=C1"},
      {"1,3-diazole", "N1C=NC=C1"},
      {"azole", "N1C=CC=C1"},
      {"azirine", "N1C=C1"},
      {"diazirine", "N1N=C1"},
      {"azepine", "N1C=CC=CC=C1"},
      {"1,3-diazepine", "N1C=NC=CC=C1"},
      {"1,2-diazepine", "N1N=CC=CC=C1"},
      {"1,4-diazepine", "N1C=CN=CC=C1"},
      {"1,2-oxazine", "O1NC=CC=C1"},
      {"1,3-oxazine", "O1CN=CC=C1"},
      {"1,4-oxazine", "O1CC=NC=C1"},
      {"1,3-thiazine", "S1CN=CC=C1"},
      {"phosphole", "P1C=CC=C1"},
      {"silole", "[SiH2]1C=CC=C1"},
      {"borole", "B1C=CC=C1"},
      {"4-methyl-1,2,3-triazole", "CC=1N=NNC1"},
      {"4-phenyl-1,2,3-triazole", "C1(=CC=CC=C1)C=1N=NNC1"},
      {"3-methyl-1,2,4-triazole", "CC1=NNC=N1"},
      {"1,2,4-triazole-3-thiol", "N1N=C(N=C1)S"},
      {"1,2,4-triazol-3-amine", "N1N=C(N=C1)N"},
      {"1,2,3-triazole-4-carboxylic acid", "N1N=NC(=C1)C(=O)O"},
      {"1,2,3,4-tetrazol-5-amine", "N1N=NN=C1N"},
      // Read as before: the position taken, or a ring that pairs.
      {"1-methyl-1,2,3-triazole", "CN1N=NC=C1"},
      {"2-methyl-1,2,3-triazole", "CN1N=CC=N1"},
      {"2H-1,2,3-triazole", "N=1NN=CC1"},
      {"4H-1,2,4-triazole", "N=1N=CNC1"},
      {"1-methylazepine", "CN1C=CC=CC=C1"},
      {"1,3-diazepin-2-one", "N=1C(N=CC=CC1)=O"},
      {"4-(1,2,4-triazol-1-yl)phenol", "N1(N=CN=C1)C1=CC=C(C=C1)O"},
      {"1,2,4-triazol-1-ylmethane", "N1(N=CN=C1)C"},
      {"azete", "N1=CC=C1"},
      {"1,2,4-triazine", "N1=NC=NC=C1"},
      {"1,3-oxazole", "O1C=NC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring word whose default indicated hydrogen the name leaves unplaced
// (a prefix or suffix follows or precedes it) takes it there when the ring
// needs it. Expected structures: OPSIN.
TEST(RingTautomers, RingWordsTakeTheirDefaultHydrogen) {
  const NameCase cases[] = {
      {"2-methylpyrrole", "CC=1NC=CC1"},
      {"3-methylindole", "CC1=CNC2=CC=CC=C12"},
      {"2-methylimidazole", "CC=1NC=CN1"},
      {"4-methylimidazole", "CC=1N=CNC1"},
      {"4-bromoimidazole", "BrC=1N=CNC1"},
      {"4-methylpyrazole", "CC=1C=NNC1"},
      {"5-methylindazole", "CC=1C=C2C=NNC2=CC1"},
      {"2-methylbenzimidazole", "CC=1NC2=C(N1)C=CC=C2"},
      {"3-methylindene", "CC1=CCC2=CC=CC=C12"},
      {"2-methylindene", "CC=1CC2=CC=CC=C2C1"},
      {"6-methylpurine", "CC1=C2NC=NC2=NC=N1"},
      {"purin-6-amine", "N1=CN=C2N=CNC2=C1N"},
      {"5-methyltetrazole", "CC1=NN=NN1"},
      {"2-(tetrazol-5-yl)pyridine", "N1N=NN=C1C1=NC=CC=C1"},
      {"pyrrole-2-carboxylic acid", "N1C(=CC=C1)C(=O)O"},
      {"indole-3-carbaldehyde", "N1C=C(C2=CC=CC=C12)C=O"},
      {"3-(indol-3-yl)propanoic acid", "N1C=C(C2=CC=CC=C12)CCC(=O)O"},
      {"2-(imidazol-4-yl)ethanamine", "N1C=NC(=C1)CCN"},
      {"pyrazol-3-ol", "N1N=C(C=C1)O"},
      {"2-methylquinolizine", "CC=1C=C2C=CC=CN2CC1"},
      {"3-methylchromene", "CC=1COC2=CC=CC=C2C1"},
      {"1-methylisoindole", "CC=1NC=C2C=CC=CC12"},
      // By hand, the NH of the indole ring as their systematic names say
      // (10H-indolo[3,2-b]quinoline, 6H-indolo[2,3-b]quinoline); OPSIN puts
      // it in the six-membered ring.
      {"quindoline", "c1ccc2c(c1)cc3[nH]c4ccccc4c3n2"},
      {"quinindoline", "c1ccc2c(c1)cc3c4ccccc4[nH]c3n2"},
      {"biline", "N1C=CC=C1C=C1C=CC(=N1)C=C1C=CC(=N1)C=C1C=CC=N1"},  // OPSIN
      // Read as before.
      {"1-methylindole", "CN1C=CC2=CC=CC=C12"},
      {"1-methylimidazole", "CN1C=NC=C1"},
      {"1,3-dihydro-2H-indol-2-one", "N1C(CC2=CC=CC=C12)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A fused name without indicated hydrogen whose system cannot pair its
// double bonds takes the NH of a five-membered ring, at the lowest nitrogen
// that serves; "benzoimidazole" is benzimidazole with its 1H. Expected
// structures: OPSIN, except benzo[c]pyrazole (OPSIN 2H), by hand 1H-indazole.
TEST(RingTautomers, FusedNamesWithoutIndicatedHydrogen) {
  const NameCase cases[] = {
      {"benzo[d]imidazole", "N1=CNC2=C1C=CC=C2"},
      {"benzoimidazole", "N1=CNC2=C1C=CC=C2"},
      {"2-methylbenzoimidazole", "CC=1NC2=C(N1)C=CC=C2"},
      {"2-methylbenzo[d]imidazole", "CC=1NC2=C(N1)C=CC=C2"},
      {"benzo[d]imidazol-2-amine", "N1=C(NC2=C1C=CC=C2)N"},
      {"benzo[b]pyrrole", "N1C2=C(C=C1)C=CC=C2"},
      {"benzo[c]pyrazole", "c1ccc2c(c1)cn[nH]2"},
      {"naphtho[2,3-d]imidazole", "N1=CNC2=C1C=C1C=CC=CC1=C2"},
      {"pyrrolo[2,3-b]pyridine", "N1C=CC=2C1=NC=CC2"},
      {"thieno[2,3-b]pyrrole", "S1C=CC2=C1NC=C2"},
      {"benzo[d][1,2,3]triazole", "N1N=NC2=C1C=CC=C2"},
      {"benzo[f]indole", "N1C=CC2=CC3=C(C=C12)C=CC=C3"},
      // Read as before: the hydrogen named, or a system that pairs.
      {"1H-benzo[d]imidazole", "N1C=NC2=C1C=CC=C2"},
      {"1H-benzoimidazole", "N1C=NC2=C1C=CC=C2"},
      {"5H-cyclopenta[b]pyridine", "N1=C2C(=CC=C1)CC=C2"},
      {"benzo[d]thiazole", "S1C=NC2=C1C=CC=C2"},
      {"furo[3,2-b]pyridine", "O1C=CC2=NC=CC=C21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // An unlocated prefix leaves the hydrogen open, as for a ring word.
  const char* fails[] = {"methylbenzo[d]imidazole"};
  ExpectFailures(std::begin(fails), std::end(fails));
}

// A ketone on a ring word without indicated hydrogen of its own needs an
// added hydrogen that the name may leave out. Where one set of ring
// nitrogens takes it, that is the tautomer meant (pyridin-2(1H)-one,
// quinolin-4(1H)-one); of several, the lactam nitrogen beside the ketone
// (pyrimidin-4(3H)-one); where no nitrogen can and only one set of ring
// positions lets the ring pair, that one (barbituric acid). Expected
// structures are OPSIN's where it reads the same tautomer, else worked by
// hand (OPSIN puts the hydrogen of pyridin-4-one, quinolin-4-one and
// cinnolin-4-one on carbon 3).
TEST(RingTautomers, RingKetoneTakesItsAddedHydrogen) {
  const NameCase cases[] = {
      {"pyridin-2-one", "N1C(C=CC=C1)=O"},
      {"5-chloropyridin-2-one", "ClC=1C=CC(NC1)=O"},
      {"pyridine-2-thione", "N1C(C=CC=C1)=S"},
      {"pyridin-4-one", "O=C1C=CNC=C1"},
      {"quinolin-2-one", "N1C(C=CC2=CC=CC=C12)=O"},
      {"quinolin-4-one", "O=C1C=CNc2ccccc12"},
      {"isoquinolin-1-one", "C1(NC=CC2=CC=CC=C12)=O"},
      {"pyrazin-2-one", "N1C(C=NC=C1)=O"},
      {"acridin-9-one", "O=C1c2ccccc2Nc2ccccc12"},
      {"pyrimidine-2,4-dione", "N1C(NC(C=C1)=O)=O"},
      {"quinazoline-2,4-dione", "O=C1NC(=O)c2ccccc2N1"},
      {"cinnolin-4-one", "O=C1C=NNc2ccccc12"},
      {"pyrimidin-4-one", "N1=CNC(C=C1)=O"},
      {"quinazolin-4-one", "N1=CNC(C2=CC=CC=C12)=O"},
      {"1,8-naphthyridin-2-one", "N1C(C=CC2=CC=CN=C12)=O"},
      {"pyrimidine-2,4,6-trione", "O=C1CC(=O)NC(=O)N1"},
      // Read as before: the hydrogen named, or a ring that pairs.
      {"pyridin-2(1H)-one", "N1C(C=CC=C1)=O"},
      {"1-methylpyridin-2-one", "CN1C(C=CC=C1)=O"},
      {"1,2-dihydropyridin-2-one", "N1C(C=CC=C1)=O"},
      {"quinoxaline-2,3-dione", "O=C1N=C2C=CC=CC2=NC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Several places serve: naphthalen-1(2H)- or 1(4H)-one; carbon 2, 4 or 6
  // of pyridin-3-one; N1 or N3, both beside the ketone, of quinazolin-2-one.
  const XqTest::FailCase fails[] = {
      {"naphthalen-1-one", "needs its added hydrogen"},
      {"quinazolin-2-one", "needs its added hydrogen"},
      {"pyridin-3-one", "needs its added hydrogen"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// With an unlocated prefix or suffix the ring word leaves open where the
// group and where the hydrogen go: the ring stays as named, and the name
// fails.
TEST(RingTautomers, UnlocatedPrefixLeavesTheDefaultHydrogenOpen) {
  const char* names[] = {"mercaptopurine", "1,2,4-triazole-carboxamidine"};
  ExpectFailures(std::begin(names), std::end(names));
}

// Porphyrin named without indicated hydrogen is 21H,23H-porphyrin, as
// porphine is (OPSIN).
TEST(RingTautomers, PorphyrinHasItsInnerHydrogens) {
  const NameCase cases[] = {
      {"porphyrin", "C12=CC=C(N1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2"},
      {"porphine", "C12=CC=C(N1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2"},
      {"21H,23H-porphyrin", "C12=CC=C(N1)C=C1C=CC(=N1)C=C1C=CC(N1)=CC=1C=CC(N1)=C2"},
      {"5,10,15,20-tetraphenylporphyrin",
       "C1(=CC=CC=C1)C=1C2=CC=C(N2)C(=C2C=CC(C(=C3C=CC(=C(C=4C=CC1N4)C4=CC=CC=C4)N3)"
       "C3=CC=CC=C3)=N2)C2=CC=CC=C2"},
      // Hydro prefixes on the inner nitrogens place their hydrogens
      // themselves (structures built by hand from the ring numbering).
      {"21,22-dihydroporphyrin", "C1=Cc2cc3ccc(cc4ccc(cc5nc(cc1n2)C=C5)[nH]4)[nH]3"},
      {"2,3,22,23-tetrahydroporphyrin", "C1=Cc2cc3ccc(cc4ccc(cc5nc(cc1n2)CC5)[nH]4)[nH]3"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// In the trivially named uracils the locant 4 names ring carbon 6, as in the
// older numbering: 4-methyluracil is 6-methyluracil (OPSIN's structure of
// the latter; methylthiouracil is 6-methyl-2-thiouracil).
TEST(RingTautomers, UracilLocantFourIsCarbonSix) {
  const NameCase cases[] = {
      {"4-methyluracil", "CC1=CC(NC(N1)=O)=O"},        {"4-aminouracil", "NC1=CC(NC(N1)=O)=O"},
      {"4-methyl-2-thiouracil", "CC1=CC(NC(N1)=S)=O"}, {"6-methyluracil", "CC1=CC(NC(N1)=O)=O"},
      {"5-methyluracil", "CC=1C(NC(NC1)=O)=O"},        {"4-thiouracil", "N1C(=O)NC(=S)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Sandwich rings: the centre bonded to all ten ring carbons, as the other
// metallocenes are built (by hand). Acridinic acid is quinoline-2,3-
// dicarboxylic acid, as acridic acid (by hand).
TEST(RingTautomers, SandwichCentresAndAcridinicAcid) {
  const NameCase cases[] = {
      {"germanocene",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Ge]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"europocene",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Eu]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"ferrocene",
       "[CH]12[CH]3[CH]4[CH]5[CH]1[Fe]2345%11%12%13%14[CH]1[CH]%11[CH]%12[CH]%13[CH]1%14"},
      {"acridinic acid", "OC(=O)c1nc2ccccc2cc1C(=O)O"},
      {"acridic acid", "OC(=O)c1nc2ccccc2cc1C(=O)O"},
      {"dimethyl acridinate", "COC(=O)c1nc2ccccc2cc1C(=O)OC"},
      {"acridine-9-carboxylic acid", "OC(=O)c1c2ccccc2nc2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A substituent named on the ring nitrogen beside a carbon that bears a
// hydroxy, sulfanyl or amino group, where the ring keeps no aromatic form:
// the group's hydrogen gives way to the substituent and the group takes the
// double bond (3-methyl-2-mercaptothiazole is 3-methylthiazole-2(3H)-
// thione), not a hydrogen the name never added on the carbon. Expected
// structures: OPSIN's for the systematic name of the same compound.
TEST(RingTautomers, SubstitutedRingNitrogenBesideAnExocyclicGroup) {
  const NameCase cases[] = {
      // 3-methyl-1,3-thiazole-2(3H)-thione
      {"3-methyl-2-mercaptothiazole", "CN1C=CSC1=S"},
      {"3-methylthiazole-2-thiol", "CN1C=CSC1=S"},
      // 3-methyl-1,3-thiazol-2(3H)-imine
      {"3-methyl-2-aminothiazole", "CN1C=CSC1=N"},
      // 3-methyl-1,3-thiazol-2(3H)-one
      {"3-methyl-2-hydroxythiazole", "CN1C=CSC1=O"},
      // 1,3-dimethyl-1,3-dihydro-2H-imidazole-2-thione
      {"1,3-dimethyl-2-mercaptoimidazole", "CN1C=CN(C)C1=S"},
      // 1,3-dimethyl-1,3-dihydro-2H-benzimidazol-2-imine
      {"1,3-dimethyl-2-aminobenzimidazole", "CN1C(=N)N(C)c2ccccc21"},
      // Read as before: the nitrogen without a substituent, the tautomer
      // named, or a carbon with no such group.
      {"1-methyl-2-mercaptoimidazole", "CN1C=CN=C1S"},
      {"2-mercaptobenzothiazole", "SC1=Nc2ccccc2S1"},
      {"3-methylbenzothiazol-2(3H)-one", "CN1C(=O)Sc2ccccc21"},
      {"1,3-benzodioxole", "C1Oc2ccccc2O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace

// A group on a ring nitrogen that has no hydrogen in the aromatic ring as
// named leaves a hydroxy, sulfanyl or amino group conjugated with that
// nitrogen the double bond: the oxo, thioxo or imino tautomer the name
// means (expected: OPSIN's structures of the systematic names, and PubChem's
// 3-methylcytosine). A group that cannot take it (3-hydroxy, N-methyl on
// benzimidazole, C-methyl beside the group) keeps the name's form.
TEST(RingTautomers, GroupTakesDoubleBondOfSubstitutedRingNitrogen) {
  const NameCase cases[] = {
      {"1-methyl-2-hydroxypyridine", "CN1C(C=CC=C1)=O"},
      {"1-methylpyridin-2-ol", "CN1C(C=CC=C1)=O"},
      {"N-methyl-2-pyridinethiol", "CN1C(C=CC=C1)=S"},
      {"1-ethyl-4-aminopyridine", "C(C)N1C=CC(C=C1)=N"},
      {"1-hydroxy-2-mercaptopyridine", "ON1C(C=CC=C1)=S"},
      {"1-methyl-4-hydroxyquinoline", "CN1C=CC(C2=CC=CC=C12)=O"},
      {"ethyl 1-methyl-4-hydroxyquinoline-3-carboxylate", "CN1C=C(C(C2=CC=CC=C12)=O)C(=O)OCC"},
      {"3-methyl-4-hydroxyquinazoline", "CN1C=NC2=CC=CC=C2C1=O"},
      {"2-methylisoquinolin-1-ol", "CN1C(C2=CC=CC=C2C=C1)=O"},
      {"10-methylacridin-9-ol", "CN1C=2C=CC=CC2C(C2=CC=CC=C12)=O"},
      {"1,3-dimethylpyrimidine-2,4-diol", "CN1C(N(C(C=C1)=O)C)=O"},
      {"3-methylcytosine", "CN1C(=N)C=CNC1=O"},
      {"3-methyl-2-mercaptobenzothiazole", "CN1C(SC2=C1C=CC=C2)=S"},
      {"3-ethyl-2-hydroxybenzoxazole", "C(C)N1C(OC2=C1C=CC=C2)=O"},
      {"3-methylbenzothiazol-2-amine", "CN1C(SC2=C1C=CC=C2)=N"},
      {"1-methyl-2-mercaptobenzimidazole", "CN1C(=NC2=C1C=CC=C2)S"},
      {"3-methyl-2-hydroxypyridine", "CC=1C(=NC=CC1)O"},
      {"7-methyl-6-mercaptopurine", "CN1C=NC2=NC=NC(=C12)S"},
      {"1-methylpyridin-2(1H)-one", "CN1C(C=CC=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casNames[] = {
      {"4-Quinolinol, 1-methyl-", "CN1C=CC(C2=CC=CC=C12)=O"},
      {"2-Benzothiazolethiol, 3-methyl-", "CN1C(SC2=C1C=CC=C2)=S"},
  };
  ExpectCasStructures(std::begin(casNames), std::end(casNames));
}

// A group on a ring nitrogen that has no hydrogen in the named mancude ring,
// where no group takes the double bond, names no compound: the ring would
// need a hydrogen the name does not give. Its hydro forms, and hydro
// prefixes that saturate the ring, stay.
TEST(RingTautomers, GroupOnRingNitrogenWithoutHydrogen) {
  const FailCase failures[] = {
      {"3-methylthiazole", "a hydrogen the name does not give"},
      {"3-methylbenzothiazole", "a hydrogen the name does not give"},
      {"1,3-dimethylimidazole", "a hydrogen the name does not give"},
      {"1-methyl-3H-indole", "a hydrogen the name does not give"},
      {"Thiazole, 3-methyl-", "a hydrogen the name does not give"},
      {"1-methyl-3H-cyclopropa[d]1,8-naphthyridine", "a hydrogen the name does not give"},
      {"1-methylpyridine", "no tautomer of the ring takes it"},
      {"1-methyl-3-hydroxypyridine", "no tautomer of the ring takes it"},
      {"2-methyl-1H-indazole", "no tautomer of the ring takes it"},
      {"2-methylisoquinolin-4-ol", "no tautomer of the ring takes it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3-methyl-2,3-dihydrothiazole", "CN1CSC=C1"},
      {"3-methyl-2,3-dihydro-1,3-benzothiazole", "CN1CSC2=C1C=CC=C2"},
      {"1-methylindoline", "CN1CCC2=CC=CC=C12"},
      {"1,3-benzodioxole", "O1COC2=C1C=CC=C2"},
      {"2-methyl-2H-indazole", "CN1N=C2C=CC=CC2=C1"},
      {"(2-oxotetrahydropyrimidin-1(2H)-yl)acetic acid", "O=C1N(CCCN1)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}
