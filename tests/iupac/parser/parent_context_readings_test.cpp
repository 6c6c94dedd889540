// Ring parents put into the contexts chemists write them in: unlocated
// prefixes before a benzene parent that carries a group, the terphenyls and
// tolan with their ring-assembly locants, rings without their indicated
// hydrogen in esters and multiplied groups. Expected
// structures are OPSIN's (nitro written N(=O)=O, as our reader draws it)
// unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Unlocated prefixes that outnumber the hydrogens of the group of aniline,
// toluene or cumene take the ring; filling it defines them.
TEST(ParentContextReadings, UnlocatedPrefixesFillTheRingOfAGroupParent) {
  const NameCase cases[] = {
      {"pentafluoroaniline", "Nc1c(F)c(F)c(F)c(F)c1F"},
      {"pentachloroaniline", "Nc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"pentafluorotoluene", "Cc1c(F)c(F)c(F)c(F)c1F"},
      {"pentachlorotoluene", "Cc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"pentafluorocumene", "CC(C)c1c(F)c(F)c(F)c(F)c1F"},
      // Copies of one halogen that fill the ring and the methyl group.
      {"octafluorotoluene", "FC(F)(F)c1c(F)c(F)c(F)c(F)c1F"},
      {"octachlorotoluene", "ClC(Cl)(Cl)c1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"pentafluoroanilinium chloride", "[NH3+]c1c(F)c(F)c(F)c(F)c1F.[Cl-]"},
      // By hand (OPSIN puts the four on N and C2): the N-methyl group leaves
      // the nitrogen one hydrogen, so the five go to the ring.
      {"N-methylpentafluoroaniline", "CNc1c(F)c(F)c(F)c(F)c1F"},
      // Those the group can take stay its own (OPSIN reads these the same).
      {"trichlorotoluene", "ClC(Cl)(Cl)c1ccccc1"},
      {"N,N-dimethylaniline", "CN(C)c1ccccc1"},
      {"2,3,4,5,6-pentafluoroaniline", "Nc1c(F)c(F)c(F)c(F)c1F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Fewer than the free ring positions leave their places open.
  const FailCase failures[] = {
      {"tetrafluoroaniline", "their positions are not defined"},
      {"trimethylaniline", "their positions are not defined"},
      {"hexachlorotoluene", "their positions are not defined"},
      {"heptafluorotoluene", "their positions are not defined"},
      // Two halogens that fill ring and methyl: which goes where is open.
      {"trichloropentafluorotoluene", "their positions are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The terphenyls are numbered as ring assemblies: unprimed locants on a
// terminal ring, primed on the central ring, double-primed on the other
// terminal ring (1,1':4',1''-terphenyl).
TEST(ParentContextReadings, TerphenylLocantsFollowTheRingAssembly) {
  const NameCase cases[] = {
      {"4-chloro-o-terphenyl", "Clc1ccc(cc1)-c1ccccc1-c1ccccc1"},
      {"2-methyl-p-terphenyl", "Cc1ccccc1-c1ccc(cc1)-c1ccccc1"},
      {"4-methyl-p-terphenyl", "Cc1ccc(cc1)-c1ccc(cc1)-c1ccccc1"},
      {"4,4''-dimethyl-p-terphenyl", "Cc1ccc(cc1)-c1ccc(cc1)-c1ccc(C)cc1"},
      {"2'-methyl-p-terphenyl", "Cc1cc(ccc1-c1ccccc1)-c1ccccc1"},
      {"5-nitro-m-terphenyl", "O=N(=O)c1cccc(c1)-c1cccc(c1)-c1ccccc1"},
      {"p-terphenyl", "c1ccc(cc1)-c1ccc(cc1)-c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Both rings of tolan take locants, the second primed, as in biphenyl.
TEST(ParentContextReadings, TolanLocantsNameBothRings) {
  const NameCase cases[] = {
      {"4,4'-dimethyltolan", "Cc1ccc(cc1)C#Cc1ccc(C)cc1"},
      {"4,4'-dimethoxytolan", "COc1ccc(cc1)C#Cc1ccc(OC)cc1"},
      {"4'-chloro-4-nitrotolan", "O=N(=O)c1ccc(cc1)C#Cc1ccc(Cl)cc1"},
      {"2,2',4,4'-tetrachlorotolan", "Clc1ccc(c(Cl)c1)C#Cc1ccc(Cl)cc1Cl"},
      {"4-methyltolan", "Cc1ccc(cc1)C#Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ring named without its indicated hydrogen takes the usual one in an
// ester, where the group before the blank belongs to the ester, and in the
// copies of a located ring group. An unlocated group before the parent, or
// an unlocated multiplied ring group, still leaves the places open.
TEST(ParentContextReadings, RingHydrogenInEstersAndCopies) {
  const NameCase cases[] = {
      {"ethyl pyrrole-2-carboxylate", "CCOC(=O)c1ccc[nH]1"},
      {"methyl 4-methylpyrrole-2-carboxylate", "COC(=O)c1cc(C)c[nH]1"},
      {"ethyl indole-3-carboxylate", "CCOC(=O)c1c[nH]c2ccccc12"},
      {"ethyl indole-3-carboxylate hydrochloride", "CCOC(=O)c1c[nH]c2ccccc12.Cl"},
      {"methyl 5-chloroindole-2-carboxylate", "COC(=O)c1cc2cc(Cl)ccc2[nH]1"},
      {"diethyl pyrrole-2,4-dicarboxylate", "CCOC(=O)c1cc(C(=O)OCC)[nH]c1"},
      {"benzyl imidazole-4-carboxylate", "O=C(OCc1ccccc1)c1c[nH]cn1"},
      {"ethyl tetrazole-5-carboxylate", "CCOC(=O)c1nnn[nH]1"},
      {"di(pyrrol-2-yl)methanone", "O=C(c1ccc[nH]1)c1ccc[nH]1"},
      {"bis(pyrrol-3-yl)methane", "C(c1cc[nH]c1)c1cc[nH]c1"},
      {"di(indol-3-yl)methane", "C(c1c[nH]c2ccccc12)c1c[nH]c2ccccc12"},
      {"1,1-bis(indol-3-yl)ethane", "CC(c1c[nH]c2ccccc12)c1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const failures[] = {"methylpyrrole", "methyl pyrrole", "diindolylmethane",
                                  "methyl pyrrole-2-carboxylic acid"};
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
