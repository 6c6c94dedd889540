// A word of carbon groups before a word with one amide group names the
// amide's N-substituents, as a group word before an -ate names the ester's
// group; and a ketoxime or diketone word after one group names no compound,
// as a ketone word does not. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The blank parts the groups from the amide's parent: they go to the amide
// nitrogen, whatever the amide (carboxamide, thioamide, sulfonamide,
// sulfinamide, sulfenamide) and whatever the group (alkyl, aryl, arylmethyl,
// cycloalkyl); a located prefix of the amide word keeps its own place.
TEST(GroupWordClassReadings, GroupWordGoesToAmideNitrogen) {
  const NameCase cases[] = {
      {"Cyclohexyl benzothiazolesulfenamide", "S1C(=NC2=C1C=CC=C2)SNC2CCCCC2"},
      {"cyclohexyl 2-benzothiazolesulfenamide", "S1C(=NC2=C1C=CC=C2)SNC2CCCCC2"},
      {"tert-butyl benzothiazolesulfenamide", "S1C(=NC2=C1C=CC=C2)SNC(C)(C)C"},
      {"cyclohexyl benzamide", "O=C(NC1CCCCC1)c1ccccc1"},
      {"phenyl benzamide", "O=C(Nc1ccccc1)c1ccccc1"},
      {"benzyl benzamide", "O=C(NCc1ccccc1)c1ccccc1"},
      {"allyl benzamide", "C=CCNC(=O)c1ccccc1"},
      {"4-chlorophenyl benzamide", "O=C(Nc1ccc(Cl)cc1)c1ccccc1"},
      {"cyclohexyl 4-methylbenzamide", "Cc1ccc(cc1)C(=O)NC1CCCCC1"},
      {"phenyl acetamide", "CC(=O)Nc1ccccc1"},
      {"cyclohexyl acetamide", "CC(=O)NC1CCCCC1"},
      {"phenyl propanamide", "CCC(=O)Nc1ccccc1"},
      {"phenyl thioacetamide", "CC(=S)Nc1ccccc1"},
      {"phenyl benzenesulfonamide", "O=S(=O)(Nc1ccccc1)c1ccccc1"},
      {"ethyl benzenesulfonamide", "CCNS(=O)(=O)c1ccccc1"},
      {"dimethyl benzenesulfonamide", "CN(C)S(=O)(=O)c1ccccc1"},
      {"methyl p-toluenesulfonamide", "CNS(=O)(=O)c1ccc(C)cc1"},
      {"methyl ethanesulfonamide", "CCS(=O)(=O)NC"},
      {"cyclohexyl methanesulfonamide", "CS(=O)(=O)NC1CCCCC1"},
      {"phenyl naphthalene-2-sulfonamide", "O=S(=O)(Nc1ccccc1)c1ccc2ccccc2c1"},
      {"methyl benzenesulfinamide", "CNS(=O)c1ccccc1"},
      {"ethyl benzenesulfenamide", "CCNSc1ccccc1"},
      {"ethyl cyclohexanecarboxamide", "CCNC(=O)C1CCCCC1"},
      {"phenyl cyclopropanecarboxamide", "O=C(Nc1ccccc1)C1CC1"},
      {"methyl pyridine-3-carboxamide", "CNC(=O)c1cccnc1"},
      {"ethyl thiophene-2-carboxamide", "CCNC(=O)c1cccs1"},
      {"phenyl benzenecarbothioamide", "S=C(Nc1ccccc1)c1ccccc1"},
      {"benzyl nicotinamide", "O=C(NCc1ccccc1)c1cccnc1"},
      {"cyclohexyl benzamide hydrochloride", "Cl.O=C(NC1CCCCC1)c1ccccc1"},
      // As before: the alkyl groups the amide rules sent to the nitrogen
      // already, the ester group of an ester word beside an amide group, a
      // urea's groups, the N-located form.
      {"methyl acetamide", "CNC(C)=O"},
      {"diethyl benzamide", "CCN(CC)C(=O)c1ccccc1"},
      {"ethyl 4-carbamoylbenzoate", "CCOC(=O)c1ccc(cc1)C(N)=O"},
      {"methyl 4-sulfamoylbenzoate", "COC(=O)c1ccc(cc1)S(N)(=O)=O"},
      {"ethyl carbamate", "CCOC(N)=O"},
      {"phenyl urea", "NC(=O)Nc1ccccc1"},
      {"N-cyclohexylbenzothiazole-2-sulfenamide", "S1C(=NC2=C1C=CC=C2)SNC2CCCCC2"},
      // A class word alone is the parent: the group takes its sulfur.
      {"methyl sulfonamide", "CS(N)(=O)=O"},
      {"phenyl sulfonamide", "NS(=O)(=O)c1ccccc1"},
      {"ethyl sulfenamide", "CCSN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The group word is the nitrogen's, but the chloro has no place named on
  // the ring of the amide (2-, 3- and 4-chlorobenzamides are all sold).
  const FailCase failures[] = {
      {"cyclohexyl chlorobenzamide",
       "Unlocated prefix on a benzene ring with a characteristic group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A ketoxime, thioketoxime or diketone word needs two groups, one on each
// side; with one the built compound would be an aldoxime ("methyl
// ketoxime" as acetaldoxime) or an aldehyde ("phenyl diketone" as
// phenylglyoxal).
TEST(GroupWordClassReadings, OneGroupBeforeKetoneTypeWordFails) {
  const char* message = "A ketone named with one group: the second group is not named";
  const FailCase failures[] = {
      {"methyl ketoxime", message},       {"phenyl ketoxime", message},
      {"ethyl ketoxime", message},        {"methyl thioketoxime", message},
      {"methyl selenoketoxime", message}, {"phenyl diketone", message},
      {"methyl triketone", message},      {"methyl ketone", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"diethyl ketoxime", "CCC(=NO)CC"},
      {"methyl ethyl ketoxime", "CCC(C)=NO"},
      {"methyl isobutyl ketoxime", "CC(C)CC(C)=NO"},
      {"dimethyl ketoxime", "CC(C)=NO"},
      {"methyl phenyl diketone", "CC(=O)C(=O)c1ccccc1"},
      {"dimethyl diketone", "CC(=O)C(C)=O"},
      {"diphenyl triketone", "O=C(C(=O)c1ccccc1)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
