// Links of multiplied parents placed by the parent's own locants. At
// locant 1 of a chain: read where every other group of the parent has its
// locant, so the link alone takes the chain's end; refused where an ending
// without a locant, or one that always stands at the chain's end, would
// claim that carbon too. Without locants on a ring of positions all alike
// whose groups are located: the link takes locant 1. Expected structures
// are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(YleneLinkReadings, LinkAtLocantOneOfChainParents) {
  const NameCase cases[] = {
      // The ending has its own locant: the link takes C1.
      {"1,1'-iminodipropan-2-ol", "CC(O)CNCC(C)O"},
      {"1,1',1''-nitrilotripropan-2-ol", "CC(O)CN(CC(C)O)CC(C)O"},
      {"1,1'-(methylimino)dipropan-2-ol", "CN(CC(C)O)CC(C)O"},
      {"1,1'-oxybis(propan-2-ol)", "CC(O)COCC(C)O"},
      {"1,1'-oxydibutan-2-ol", "CCC(O)COCC(O)CC"},
      {"1,1'-oxydipropan-2-one", "CC(=O)COCC(C)=O"},
      {"1,1'-thiodipropan-2-one", "CC(=O)CSCC(C)=O"},
      // A parent without an ending, its prefixes located (diglyme and its
      // CAS form).
      {"1,1'-oxybis(2-methoxyethane)", "COCCOCCOC"},
      {"1,1'-oxybis[2-(2-methoxyethoxy)ethane]", "COCCOCCOCCOCCOC"},
      {"1,1'-oxybis(2-chloroethane)", "ClCCOCCCl"},
      {"1,1'-sulfonylbis(2-chloroethane)", "ClCCS(=O)(=O)CCCl"},
      {"1,1'-oxybis(propane)", "CCCOCCC"},
      {"1,1'-methylenebis(3-methylbutane)", "CC(C)CCCCCC(C)C"},
      // The ending's locant 1 written out: both on C1.
      {"1,1'-oxydipropan-1-ol", "CCC(O)OC(O)CC"},
      // In a salt.
      {"1,1'-iminodipropan-2-ol hydrochloride", "CC(O)CNCC(C)O.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted forms (diglyme, diisopropanolamine).
  const NameCase cas[] = {
      {"Ethane, 1,1'-oxybis[2-methoxy-", "COCCOCCOC"},
      {"Propan-2-ol, 1,1'-iminobis-", "CC(O)CNCC(C)O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(YleneLinkReadings, LinkAtLocantOneBesideAnEndingThatClaimsIt) {
  // An unlocated ending takes C1, as does the ending of an acid or an
  // aldehyde; the reader does not put it and the link on one carbon (by
  // hand: OPSIN reads the first three with both on C1, the acids not at all
  // and the aldehyde as another molecule).
  const char* refused = "The link of multiplied chain parents at locant 1 is not read";
  const FailCase failures[] = {
      {"1,1'-oxydiethanol", refused},         {"1,1'-oxydiethanethiol", refused},
      {"1,1'-oxybis(chloroethane)", refused}, {"1,1'-oxydiacetic acid", refused},
      {"1,1'-iminodiacetic acid", refused},   {"1,1'-oxydiacetaldehyde", refused},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A link without locants on rings of positions all alike whose groups all
// have locants: the link takes locant 1 (MDI and its relatives).
TEST(YleneLinkReadings, UnlocatedLinkNumbersTheRing) {
  const NameCase cases[] = {
      {"methylenebis(4-isocyanatobenzene)", "O=C=Nc1ccc(Cc2ccc(N=C=O)cc2)cc1"},
      {"methylenebis(4-chlorobenzene)", "Clc1ccc(Cc2ccc(Cl)cc2)cc1"},
      // Nitro written with the five-bond nitrogen the reader gives it.
      {"oxybis(4-nitrobenzene)", "O=N(=O)c1ccc(Oc2ccc(N(=O)=O)cc2)cc1"},
      {"oxybis(2,4-dichlorobenzene)", "Clc1ccc(Oc2ccc(Cl)cc2Cl)c(Cl)c1"},
      {"oxybis(3-nitrobenzene)", "O=N(=O)c1cccc(Oc2cccc(N(=O)=O)c2)c1"},
      {"sulfonylbis(4-chlorobenzene)", "O=S(=O)(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
      {"methylenebis(3,5-dimethylbenzene)", "Cc1cc(C)cc(Cc2cc(C)cc(C)c2)c1"},
      {"oxybis(4-nitrocyclohexane)", "O=N(=O)C1CCC(OC2CCC(N(=O)=O)CC2)CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzene, 1,1'-methylenebis[4-isocyanato-", "O=C=Nc1ccc(Cc2ccc(N=C=O)cc2)cc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  // Where the ring's positions differ (a suffix, a heteroatom, a fused
  // ring) or a group has no locant, the link still needs its own (OPSIN
  // puts the link of the phenol ortho to the OH and that of the aniline on
  // the nitrogen, where 4,4' is the common compound).
  const char* locants =
      "The link of multiplied parents needs locants on a parent of more than two carbons";
  const FailCase failures[] = {
      {"methylenebis(4-methylphenol)", locants}, {"methylenebis(2-chloroaniline)", locants},
      {"methylenebis(chlorobenzene)", locants},  {"methylenebis(4-methylnaphthalene)", locants},
      {"oxybis(4-methylpyridine)", locants},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
