// Where unlocated groups go when a chemist leaves the positions out: as many
// groups as the free atoms of a one-ring parent take one each; halogen and
// alkoxy groups written before a hydride's carbon groups are its central
// atom's where all fit there. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UnlocatedSpreadReadings, OneGroupOnEachRingAtom) {
  const NameCase cases[] = {
      {"heptaphenylcycloheptane",
       "c1ccc(cc1)C1C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C1c1ccccc1"},
      {"hexamethylcyclohexane", "CC1C(C)C(C)C(C)C(C)C1C"},
      {"hexaethylcyclohexane", "CCC1C(CC)C(CC)C(CC)C(CC)C1CC"},
      {"octaphenylcyclooctane",
       "c1ccc(cc1)C1C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)C(c2ccccc2)"
       "C1c1ccccc1"},
      {"tetraphenylcyclobutane", "c1ccc(cc1)C1C(c2ccccc2)C(c2ccccc2)C1c1ccccc1"},
      {"triphenylcyclopropane", "c1ccc(cc1)C1C(c2ccccc2)C1c1ccccc1"},
      {"pentamethylcyclopentane", "CC1C(C)C(C)C(C)C1C"},
      // Readings that stay: halogens spread already, aromatic rings have
      // one hydrogen per atom.
      {"hexachlorocyclohexane", "ClC1C(Cl)C(Cl)C(Cl)C(Cl)C1Cl"},
      {"hexaphenylbenzene",
       "c1ccc(cc1)-c1c(-c2ccccc2)c(-c2ccccc2)c(-c2ccccc2)c(-c2ccccc2)c1-c1ccccc1"},
      {"pentamethylcyclopentadiene", "CC1C(C)=C(C)C(C)=C1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedSpreadReadings, HalogenAndAlkoxyBeforeLastGroupGoToCentralAtom) {
  const NameCase cases[] = {
      {"chlorophenylsilane", "Cl[SiH2]c1ccccc1"},
      {"bromophenylsilane", "Br[SiH2]c1ccccc1"},
      {"dichlorophenylsilane", "Cl[SiH](Cl)c1ccccc1"},
      {"trichlorophenylsilane", "Cl[Si](Cl)(Cl)c1ccccc1"},
      {"chlorophenylgermane", "Cl[GeH2]c1ccccc1"},
      {"dichlorophenylphosphine", "ClP(Cl)c1ccccc1"},
      {"chlorophenylphosphine", "ClPc1ccccc1"},
      {"dichlorocyclohexylphosphine", "ClP(Cl)C1CCCCC1"},
      {"dichlorophenylarsine", "Cl[As](Cl)c1ccccc1"},
      {"dichlorophenylstibine", "Cl[Sb](Cl)c1ccccc1"},
      {"dichlorophenylborane", "ClB(Cl)c1ccccc1"},
      {"trimethoxyphenylsilane", "CO[Si](OC)(OC)c1ccccc1"},
      {"dimethoxyphenylphosphine", "COP(OC)c1ccccc1"},
      // Readings that stay.
      {"chlorodimethylphenylsilane", "C[Si](C)(Cl)c1ccccc1"},
      {"chlorodiphenylphosphine", "ClP(c1ccccc1)c1ccccc1"},
      {"dichlorodiphenylsilane", "Cl[Si](Cl)(c1ccccc1)c1ccccc1"},
      {"chlorodimethylsilane", "C[SiH](C)Cl"},
      // Too many groups for the central atom: the halogen is the methyl's.
      {"chloromethyltrimethylsilane", "ClC[Si](C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// by hand: the catalogue names of the organosilicon and organophosphorus
// reagents, whose halogen and alkoxy groups sit on the central atom beside
// the carbon groups (OPSIN reads a substituted alkyl or vinyl group).
TEST(UnlocatedSpreadReadings, CatalogueHydrideNames) {
  const NameCase cases[] = {
      {"dichloromethylphenylsilane", "C[Si](Cl)(Cl)c1ccccc1"},
      {"dichloromethylphenylgermane", "C[Ge](Cl)(Cl)c1ccccc1"},
      {"dichloroethylphenylsilane", "CC[Si](Cl)(Cl)c1ccccc1"},
      {"dichloromethylvinylsilane", "C[Si](Cl)(Cl)C=C"},
      {"chloromethylvinylsilane", "C[SiH](Cl)C=C"},
      {"diethoxymethylphenylsilane", "CCO[Si](C)(OCC)c1ccccc1"},
      {"dimethoxymethylvinylsilane", "CO[Si](C)(OC)C=C"},
      {"triethoxyvinylsilane", "CCO[Si](OCC)(OCC)C=C"},
      {"trichlorooctadecylsilane", "CCCCCCCCCCCCCCCCCC[Si](Cl)(Cl)Cl"},
      {"trimethoxyoctylsilane", "CCCCCCCC[Si](OC)(OC)OC"},
      {"dichloromethylsilane", "C[SiH](Cl)Cl"},
      {"trimethoxymethylsilane", "CO[Si](C)(OC)OC"},
      {"dichloromethylphosphine", "CP(Cl)Cl"},
      // A methyl named again after the halogen carries it: a central atom
      // with three methyls would be named trimethyl (OPSIN agrees).
      {"chloromethyldimethylsilane", "ClC[SiH](C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
