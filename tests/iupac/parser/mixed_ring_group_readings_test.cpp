// Unlocated prefixes of two or more different groups on benzene, or on a bare
// saturated ring, give no places: chloronitrobenzene, bromochlorobenzene and
// chlorodinitrobenzene are each sold as several isomers, and
// bromochlorocyclopropane may be the 1,1- or a 1,2-isomer. They fail with a
// message; the located, o/m/p and ring-filling names keep their readings, and
// so do the names where one group among copies of another fills the ring.
// Expected structures are OPSIN's (nitro written with five bonds to N, as
// the reader builds it).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kMixed = "Unlocated prefixes of different groups on a ring";

TEST(MixedRingGroupReadings, DifferentUnlocatedGroupsOnBenzeneFail) {
  const FailCase failures[] = {
      {"chloronitrobenzene", kMixed},
      {"bromochlorobenzene", kMixed},
      {"fluoroiodobenzene", kMixed},
      {"chloronitrosobenzene", kMixed},
      {"methoxynitrobenzene", kMixed},
      {"azidonitrobenzene", kMixed},
      // Copies beside another group: 2,4-, 2,6-, 3,4-... all in use.
      {"chlorodinitrobenzene", kMixed},
      {"dibromodichlorobenzene", kMixed},
      {"trinitrotriazidobenzene", kMixed},
      {"trichlorotrinitrobenzene", kMixed},
      // Five groups leave one hydrogen: ortho, meta or para to the chloro.
      {"chlorotetrafluorobenzene", kMixed},
      // Two single groups among copies fill the ring in three ways.
      {"bromochlorotetrafluorobenzene", kMixed},
      {"chloronitro-benzene", kMixed},
      // Geminal or on two carbons.
      {"bromochlorocyclopropane", kMixed},
      {"chlorofluorocyclohexane", kMixed},
      {"chloronitrocyclohexane", kMixed},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Benzene, chloronitro-", "Benzene, bromochloro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kMixed);
}

TEST(MixedRingGroupReadings, FixedPlacesKeepTheirReadings) {
  const NameCase cases[] = {
      {"1-chloro-4-nitrobenzene", "Clc1ccc(cc1)N(=O)=O"},
      {"1-bromo-3-chlorobenzene", "Brc1cccc(Cl)c1"},
      {"p-chloronitrobenzene", "Clc1ccc(cc1)N(=O)=O"},
      {"m-bromochlorobenzene", "Brc1cccc(Cl)c1"},
      {"4-chloronitrobenzene", "Clc1ccc(cc1)N(=O)=O"},
      {"2,4-dichloronitrobenzene", "Clc1ccc(c(Cl)c1)N(=O)=O"},
      {"4-bromo-1-chloro-2-nitrobenzene", "Brc1ccc(Cl)c(c1)N(=O)=O"},
      // One group among copies of another that fill the ring.
      {"chloropentafluorobenzene", "Clc1c(F)c(F)c(F)c(F)c1F"},
      {"bromopentafluorobenzene", "Brc1c(F)c(F)c(F)c(F)c1F"},
      {"pentachloronitrobenzene", "Clc1c(Cl)c(Cl)c(c(Cl)c1Cl)N(=O)=O"},
      {"pentafluoronitrobenzene", "Fc1c(F)c(F)c(c(F)c1F)N(=O)=O"},
      {"1-bromo-1-chlorocyclopropane", "BrC1(Cl)CC1"},
      {"1-bromo-2-chlorocyclohexane", "BrC1CCCCC1Cl"},
      // One group, or copies filling every place.
      {"chlorobenzene", "Clc1ccccc1"},
      {"hexachlorobenzene", "Clc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
