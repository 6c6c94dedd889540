// Groups of multiplied parents' copies and links of three parents. A prefix
// named before the link with a primed locant ("3,3'-dichloro-4,4'-
// oxydianiline") goes to the copy its primes count, at the place of the
// unprimed locant; the unprimed one stays on the first parent. A -triyl
// group in brackets links three parents where its copies share one atom
// ("4,4',4''-(ethane-1,1,1-triyl)triphenol"); three different atoms fail
// with their message. Expected structures are OPSIN's or drawn by hand from
// the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedParentCopyGroupReadings, PrimedGroupsBeforeTheLinkGoToTheCopies) {
  const NameCase cases[] = {
      {"3,3'-dichloro-4,4'-oxydianiline", "Clc1cc(N)ccc1Oc1ccc(N)cc1Cl"},
      {"3,3'-dimethyl-4,4'-methylenedianiline", "Cc1cc(N)ccc1Cc1ccc(N)cc1C"},
      {"3,3'-diamino-4,4'-oxydibenzoic acid", "Nc1cc(C(=O)O)ccc1Oc1ccc(C(=O)O)cc1N"},
      // Groups of the copies' own brackets keep their reading.
      {"4,4'-methylenebis(2-chloroaniline)", "Nc1ccc(Cc2ccc(N)c(Cl)c2)cc1Cl"},
      {"3-chloro-4,4'-oxydianiline", "Clc1cc(N)ccc1Oc1ccc(N)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentCopyGroupReadings, TriylLinksOfThreeParents) {
  const NameCase cases[] = {
      {"4,4',4''-(ethane-1,1,1-triyl)triphenol", "CC(c1ccc(O)cc1)(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"1,1',1''-(ethane-1,1,1-triyl)tribenzene", "CC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"4,4',4''-(propane-1,1,1-triyl)trianiline", "CCC(c1ccc(N)cc1)(c1ccc(N)cc1)c1ccc(N)cc1"},
      // The -diyl links keep their reading.
      {"4,4'-(ethane-1,2-diyl)dianiline", "Nc1ccc(CCc2ccc(N)cc2)cc1"},
      {"2,2'-[ethane-1,2-diylbis(oxy)]diethanol", "OCCOCCOCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentCopyGroupReadings, UnplacedGroupsAndLinksFail) {
  const FailCase failures[] = {
      // The copy's place is taken by the link.
      {"3,4'-dichloro-4,4'-oxydianiline", "names no position of the copy that can take the group"},
      // Primes beyond the copies.
      {"3,3',3''-trichloro-4,4'-oxydianiline", "Locant 3\" of a prefix names no position"},
      // Three bonds on three different atoms.
      {"1,1',1''-(propane-1,2,3-triyl)tribenzene",
       "A -triyl link of multiplied parents is read only where two of its locants name one atom"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
