// Groups run together before a central atom: a hydride's (silane, germane,
// stannane) whose central atom the run's groups fill, a metal that takes a
// halogen beside its one group, and a haloalkyl whose locant lies beyond the
// alkyl after it. Expected structures are OPSIN's unless a comment says
// they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Where the groups run together fill the central atom, each is the atom's
// own: no group carries another, and none of them is a substituted ring.
TEST(CentralAtomRunReadings, RunThatFillsTheCentralAtom) {
  const NameCase cases[] = {
      {"chloromethyldimethylphenylsilane", "ClC[Si](C)(C)c1ccccc1"},
      {"chloromethylphenyldimethylsilane", "ClC[Si](C)(C)c1ccccc1"},
      {"bromomethyldimethylphenylsilane", "BrC[Si](C)(C)c1ccccc1"},
      {"dichloromethyldimethylphenylsilane", "ClC(Cl)[Si](C)(C)c1ccccc1"},
      {"ethenyldimethylphenylsilane", "C=C[Si](C)(C)c1ccccc1"},
      {"chloromethyldimethylphenylgermane", "ClC[Ge](C)(C)c1ccccc1"},
      {"chloromethyldimethylphenylstannane", "ClC[Sn](C)(C)c1ccccc1"},
      // By hand: OPSIN reads a styryl group here, where a chemist means
      // vinyl on the silicon.
      {"dimethylphenylvinylsilane", "C=C[Si](C)(C)c1ccccc1"},
      {"diethylphenylvinylsilane", "C=C[Si](CC)(CC)c1ccccc1"},
      {"dimethylphenylvinylgermane", "C=C[Ge](C)(C)c1ccccc1"},
      // Readings that were right stay so.
      {"dimethylphenylsilane", "C[SiH](C)c1ccccc1"},
      {"chlorodimethylphenylsilane", "Cl[Si](C)(C)c1ccccc1"},
      {"trimethylphenylsilane", "C[Si](C)(C)c1ccccc1"},
      {"(2,4-dimethylphenyl)silane", "Cc1ccc([SiH3])c(C)c1"},
      {"chloromethylmethylphenylsilane", "ClC[SiH](C)c1ccccc1"},
      {"chloromethylmethyldichlorosilane", "ClC[Si](C)(Cl)Cl"},
      {"chloromethyldimethylvinylsilane", "ClC[Si](C)(C)C=C"},
      {"chloromethyldimethylsilane", "ClC[SiH](C)C"},
      {"dimethylphenylsilanol", "C[Si](C)(O)c1ccccc1"},
      // By hand: the four groups in alphabetical order fill the silicon, as
      // CAS names chloro(ethyl)methyl(phenyl)silane; a chloroethyl group
      // would need its locant.
      {"chloroethylmethylphenylsilane", "Cl[Si](CC)(C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Silane, ethenyldimethylphenyl-", "C=C[Si](C)(C)c1ccccc1"},
      {"Germane, ethenyldimethylphenyl-", "C=C[Ge](C)(C)c1ccccc1"},
      {"Stannane, ethenyldimethylphenyl-", "C=C[Sn](C)(C)c1ccccc1"},
      {"Silane, dimethylphenyl-", "C[SiH](C)c1ccccc1"},
      {"Silane, chlorodimethylphenyl-", "Cl[Si](C)(C)c1ccccc1"},
      {"Silane, ethenyltrimethyl-", "C=C[Si](C)(C)C"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A central atom's halogen and alkoxy groups are not among the substituted
// groups that would leave the atom to the group after them: CAS lists the
// atom's groups in alphabetical order, each on the atom.
TEST(CentralAtomRunReadings, HalogensBesideBracketedHaloalkyl) {
  const NameCase cases[] = {
      {"dichloro(chloromethyl)methylsilane", "ClC[Si](C)(Cl)Cl"},
      {"dichloro(3-chloropropyl)methylsilane", "ClCCC[Si](C)(Cl)Cl"},
      {"chloro(chloromethyl)dimethylsilane", "ClC[Si](C)(C)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Silane, dichloro(chloromethyl)methyl-", "ClC[Si](C)(Cl)Cl"},
      {"Silane, dichloro(2-chloroethyl)methyl-", "ClCC[Si](C)(Cl)Cl"},
      {"Silane, dimethoxy(chloromethyl)methyl-", "CO[Si](C)(CCl)OC"},
      {"Silane, dichloro(chloromethyl)phenyl-", "ClC[Si](Cl)(Cl)c1ccccc1"},
      {"Germane, dichloro(chloromethyl)methyl-", "ClC[Ge](C)(Cl)Cl"},
      {"Silane, chloro(chloromethyl)dimethyl-", "ClC[Si](C)(C)Cl"},
      {"Silane, trichloro(chloromethyl)-", "ClC[Si](Cl)(Cl)Cl"},
      {"Silane, (chloromethyl)trimethyl-", "ClC[Si](C)(C)C"},
      // By hand: the dichloro of a CAS heading is the silicon's; OPSIN
      // reads a dichloromethyl group.
      {"Silane, dichloromethylphenyl-", "Cl[Si](Cl)(C)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A group in brackets is one group of a run that fills the central atom
// before the ring group last: on the ring the run would have no positions.
TEST(CentralAtomRunReadings, BracketedOpenChainGroupInRun) {
  const NameCase cases[] = {
      {"(bromomethyl)dimethylphenylsilane", "BrC[Si](C)(C)c1ccccc1"},
      {"(chloromethyl)dimethylphenylsilane", "ClC[Si](C)(C)c1ccccc1"},
      {"(chloromethyl)dimethylphenylgermane", "ClC[Ge](C)(C)c1ccccc1"},
      {"(1,1-dimethylethyl)dimethylphenylsilane", "CC(C)(C)[Si](C)(C)c1ccccc1"},
      {"(4-chlorophenyl)dimethylphenylsilane", "C[Si](C)(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Silane, (chloromethyl)dimethylphenyl-", "ClC[Si](C)(C)c1ccccc1"},
      {"Silane, (bromomethyl)dimethylphenyl-", "BrC[Si](C)(C)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A lone halogen before the one group of magnesium, zinc or cadmium, with
// no anion word after the metal, is the metal's (phenylmagnesium bromide):
// on the group it would leave the metal one bond.
TEST(CentralAtomRunReadings, HalogenBeforeOrganylMetal) {
  const NameCase cases[] = {
      {"bromophenylmagnesium", "Br[Mg]c1ccccc1"},
      {"chlorophenylmagnesium", "Cl[Mg]c1ccccc1"},
      {"iodophenylzinc", "I[Zn]c1ccccc1"},
      {"chlorobenzylmagnesium", "Cl[Mg]Cc1ccccc1"},
      // By hand: methylmagnesium bromide and ethylmagnesium chloride, as the
      // rule reads them (OPSIN leaves the metal one bond).
      {"bromomethylmagnesium", "C[Mg]Br"},
      {"chloroethylmagnesium", "CC[Mg]Cl"},
      {"bromovinylmagnesium", "C=C[Mg]Br"},
      // Readings that were right stay so: a located halogen is the ring's,
      // and with the anion written the metal's bonds are full.
      {"4-bromophenylmagnesium bromide", "Brc1ccc([Mg]Br)cc1"},
      {"4-chlorophenylmagnesium bromide", "Clc1ccc([Mg]Br)cc1"},
      {"bromo(phenyl)magnesium", "Br[Mg]c1ccccc1"},
      {"phenylmagnesium bromide", "Br[Mg]c1ccccc1"},
      {"methylmagnesium bromide", "C[Mg]Br"},
      {"diethylzinc", "CC[Zn]CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The CAS index headings of the same reagents (PhMgBr, MeMgBr, MeMgCl).
  const NameCase cas[] = {
      {"Magnesium, bromophenyl-", "Br[Mg]c1ccccc1"},
      {"Magnesium, bromomethyl-", "C[Mg]Br"},
      {"Magnesium, chloromethyl-", "C[Mg]Cl"},
      {"Magnesium, bromo(phenyl)-", "Br[Mg]c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A haloalkyl whose locant lies beyond the alkyl after it names its place on
// the parent, and leaves the alkyl's place unnamed: the name fails rather
// than drop the locant. Located on the alkyl, the haloalkyl reads.
TEST(CentralAtomRunReadings, LocatedHaloalkylBeforeShorterAlkyl) {
  const char* message = "A haloalkyl group run together with the alkyl group after it";
  const FailCase failures[] = {
      {"4-chloromethylmethylbenzene", message},      {"4-(chloromethyl)methylbenzene", message},
      {"4-bromomethylethylbenzene", message},        {"2-chloromethylmethylnaphthalene", message},
      {"4-chloromethylmethylbenzoic acid", message}, {"chloromethylmethylbenzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1-chloromethyl-4-methylbenzene", "ClCc1ccc(C)cc1"},
      {"2-chloromethylpropylbenzene", "ClCC(C)Cc1ccccc1"},
      {"2-(chloromethyl)propylbenzene", "ClCC(C)Cc1ccccc1"},
      {"1-chloromethylpropylbenzene", "ClCC(CC)c1ccccc1"},
      {"2-chloromethylbutane", "ClCC(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An arylmethyl group, a cycloalkyl group and an alkyl run together before
// the central atom's word are its three groups, as "benzylmethylcyclohexylamine"
// and "Silane, benzylcyclohexylmethyl-" name them (by hand; OPSIN reads a
// cyclohexylmethyl group). Never the benzyl on the ring carbon that bonds
// the chain.
TEST(CentralAtomRunReadings, CycloalkylInRunIsCentralAtomGroup) {
  const NameCase cases[] = {
      {"benzylcyclohexylmethylamine", "CN(Cc1ccccc1)C1CCCCC1"},
      {"benzylcyclopentylmethylamine", "CN(Cc1ccccc1)C1CCCC1"},
      {"benzylcyclohexylethylamine", "CCN(Cc1ccccc1)C1CCCCC1"},
      {"benzylcyclohexylmethylamine hydrochloride", "CN(Cc1ccccc1)C1CCCCC1.Cl"},
      {"benzylcyclohexylmethylammonium chloride", "C[NH+](Cc1ccccc1)C1CCCCC1.[Cl-]"},
      // OPSIN's reading.
      {"benzylcyclohexyldimethylammonium chloride", "C[N+](C)(Cc1ccccc1)C1CCCCC1.[Cl-]"},
      {"benzylcyclohexylmethylsilane", "C[SiH](Cc1ccccc1)C1CCCCC1"},
      {"Silane, benzylcyclohexylmethyl-", "C[SiH](Cc1ccccc1)C1CCCCC1"},
      {"benzylcyclohexylmethylphosphine", "CP(Cc1ccccc1)C1CCCCC1"},
      {"benzylcyclohexylmethylstannane", "C[SnH](Cc1ccccc1)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hyphen or brackets part the groups as written, a lone ring group keeps
// its chain, and the cycloalkyl last in the run is the amine's parent.
TEST(CentralAtomRunReadings, WrittenGroupsKeepReading) {
  const NameCase cases[] = {
      {"benzyl-cyclohexylmethyl-amine", "C(NCC1CCCCC1)c1ccccc1"},
      {"benzyl(cyclohexylmethyl)amine", "C(NCC1CCCCC1)c1ccccc1"},
      {"N-benzylcyclohexylmethylamine", "C(NCC1CCCCC1)c1ccccc1"},
      {"cyclohexylmethylamine", "NCC1CCCCC1"},
      {"cyclohexylmethylsilane", "[SiH3]CC1CCCCC1"},
      {"benzylmethylcyclohexylamine", "CN(Cc1ccccc1)C1CCCCC1"},
      {"benzylethylmethylamine", "CCN(C)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"ethylcyclohexylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Groups before an alkyl-yl that the central atom's halogen or alkoxy groups
// follow fill the silicon: "cyclohexylmethyldimethoxysilane" is
// cyclohexyl(dimethoxy)methylsilane and "phenylmethyldichlorosilane"
// dichloro(methyl)phenylsilane, as sold (by hand; OPSIN reads the
// cyclohexylmethyl and benzyl groups). A haloalkyl keeps its own group.
TEST(CentralAtomRunReadings, RunBeforeHalogenOrAlkoxyFillsSilicon) {
  const NameCase cases[] = {
      {"cyclohexylmethyldimethoxysilane", "CO[Si](C)(OC)C1CCCCC1"},
      {"cyclohexyldimethoxymethylsilane", "CO[Si](C)(OC)C1CCCCC1"},
      {"cyclohexylmethyldichlorosilane", "C[Si](Cl)(Cl)C1CCCCC1"},
      {"phenylmethyldichlorosilane", "C[Si](Cl)(Cl)c1ccccc1"},
      {"vinylmethyldichlorosilane", "C=C[Si](C)(Cl)Cl"},
      {"chloromethylmethyldichlorosilane", "ClC[Si](C)(Cl)Cl"},
      {"phenylethylmethyldichlorosilane", "C[Si](Cl)(Cl)CCc1ccccc1"},
      {"dicyclohexyldimethoxysilane", "CO[Si](OC)(C1CCCCC1)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
