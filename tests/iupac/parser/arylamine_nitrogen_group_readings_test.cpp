// Unlocated groups before arylamines named as a whole: carbon groups before
// toluidine, anisidine and phenetidine are the nitrogen's, as before aniline
// ("dimethyl-p-toluidine" is N,N-dimethyl-p-toluidine); a benzyl or allyl
// group run together with an alkyl before aniline and an alkyl run before
// "phenylamine" name the nitrogen's two groups, not one longer group
// ("benzylmethylaniline" is N-benzyl-N-methylaniline, not N-phenethyl);
// a trihalomethyl group before an arylamine and any unlocated group
// before anilinium name no place and fail, save three carbon groups, which
// fill the nitrogen of the quaternary cation.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(ArylamineNitrogenGroupReadings, CarbonGroupsBeforeToluidineAndAnisidine) {
  const NameCase cases[] = {
      {"dimethyl-p-toluidine", "CN(C1=CC=C(C=C1)C)C"},
      {"dimethyl-o-toluidine", "CN(C=1C(=CC=CC1)C)C"},
      {"diethyl-m-toluidine", "C(C)N(C1=CC(=CC=C1)C)CC"},
      {"dimethyl-p-anisidine", "CN(C1=CC=C(OC)C=C1)C"},
      {"diethyl-m-anisidine", "C(C)N(C=1C=C(OC)C=CC1)CC"},
      {"dimethyl-p-phenetidine", "CN(C1=CC=C(OCC)C=C1)C"},
      {"methyl-p-toluidine", "CNC1=CC=C(C=C1)C"},
      {"ethyl-o-toluidine", "C(C)NC=1C(=CC=CC1)C"},
      {"methylethyl-p-toluidine", "CN(C1=CC=C(C=C1)C)CC"},
      {"benzyl-p-toluidine", "C(C1=CC=CC=C1)NC1=CC=C(C=C1)C"},
      {"dimethyl-p-toluidine hydrochloride", "Cl.CN(C1=CC=C(C=C1)C)C"},
      {"dimethyl-p-toluidine N-oxide", "C[N+](C1=CC=C(C=C1)C)(C)[O-]"},
      // Located forms read as before.
      {"N,N-dimethyl-p-toluidine", "CN(C1=CC=C(C=C1)C)C"},
      {"3-chloro-N,N-dimethyl-p-toluidine", "ClC=1C=C(N(C)C)C=CC1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ArylamineNitrogenGroupReadings, RunsNameTheNitrogensTwoGroups) {
  const NameCase cases[] = {
      {"benzylmethylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)C"},
      {"benzylethylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)CC"},
      {"methylbenzylaniline", "CN(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"ethylbenzylaniline", "C(C)N(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"benzylmethylaniline hydrochloride", "Cl.C(C1=CC=CC=C1)N(C1=CC=CC=C1)C"},
      // By hand: OPSIN reads but-3-enyl.
      {"allylmethylaniline", "C=CCN(C)C1=CC=CC=C1"},
      {"4-chloro-benzylmethylaniline", "ClC1=CC=C(N(CC2=CC=CC=C2)C)C=C1"},
      {"methylethylphenylamine", "CN(C1=CC=CC=C1)CC"},
      {"methylpropylphenylamine", "CN(C1=CC=CC=C1)CCC"},
      // Read as before: a group named on the methyl, and the pairs already
      // read.
      {"cyclohexylmethylaniline", "C1(CCCCC1)CNC1=CC=CC=C1"},
      {"ethylmethylphenylamine", "C(C)N(C1=CC=CC=C1)C"},
      {"dimethylphenylamine", "CN(C1=CC=CC=C1)C"},
      {"methyldiphenylamine", "CN(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"N-benzyl-N-methylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ArylamineNitrogenGroupReadings, UnnamedPlacesFail) {
  const XqTest::FailCase cases[] = {
      {"trifluoromethylaniline", "trihalomethyl group before an arylamine"},
      {"trifluoromethylaniline hydrochloride", "trihalomethyl group before an arylamine"},
      {"trichloromethylaniline", "trihalomethyl group before an arylamine"},
      {"bis(trifluoromethyl)aniline", "trihalomethyl group before an arylamine"},
      {"trifluoromethyl-p-toluidine", "trihalomethyl group before an arylamine"},
      {"methylanilinium chloride", "before anilinium"},
      {"ethylanilinium chloride", "before anilinium"},
      {"chloroanilinium chloride", "before anilinium"},
      {"trifluoromethylanilinium chloride", "before anilinium"},
      {"dimethylanilinium chloride", "before anilinium"},
  };
  XqTest::ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(ArylamineNitrogenGroupReadings, LocatedFormsRead) {
  const NameCase cases[] = {
      {"4-(trifluoromethyl)aniline", "FC(C1=CC=C(N)C=C1)(F)F"},
      {"3-trifluoromethylaniline", "FC(C=1C=C(N)C=CC1)(F)F"},
      {"N-(trifluoromethyl)aniline", "FC(NC1=CC=CC=C1)(F)F"},
      {"(chloromethyl)aniline", "ClCNC1=CC=CC=C1"},
      {"3,5-bis(trifluoromethyl)aniline", "FC(C=1C=C(N)C=C(C1)C(F)(F)F)(F)F"},
      {"N-methylanilinium chloride", "[Cl-].C[NH2+]C1=CC=CC=C1"},
      {"4-methylanilinium chloride", "[Cl-].CC1=CC=C([NH3+])C=C1"},
      {"N,N,N-trimethylanilinium iodide", "[I-].C[N+](C1=CC=CC=C1)(C)C"},
      {"pentafluoroanilinium chloride", "[NH3+]c1c(F)c(F)c(F)c(F)c1F.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Three unlocated carbon groups before anilinium take the nitrogen's three
// hydrogens: trimethylanilinium is phenyltrimethylammonium, with any anion,
// mixed groups and a located ring group beside them. Fewer, or groups not
// all carbon, still fail above.
TEST(ArylamineNitrogenGroupReadings, ThreeCarbonGroupsFillAniliniumNitrogen) {
  const NameCase cases[] = {
      {"trimethylanilinium iodide", "[I-].C[N+](C1=CC=CC=C1)(C)C"},
      {"trimethylanilinium hydroxide", "[OH-].C[N+](C1=CC=CC=C1)(C)C"},
      {"trimethylanilinium", "C[N+](C1=CC=CC=C1)(C)C"},
      {"triethylanilinium iodide", "[I-].C(C)[N+](C1=CC=CC=C1)(CC)CC"},
      {"benzyldimethylanilinium chloride", "[Cl-].C(C1=CC=CC=C1)[N+](C1=CC=CC=C1)(C)C"},
      {"3-trifluoromethyl-trimethylanilinium iodide", "[I-].FC(C=1C=C([N+](C)(C)C)C=CC1)(F)F"},
      {"2,4,6-trimethylanilinium chloride", "[Cl-].Cc1cc(C)c([NH3+])c(C)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const XqTest::FailCase failures[] = {
      {"trichloroanilinium chloride", "before anilinium"},
      {"tetramethylanilinium chloride", "before anilinium"},
  };
  XqTest::ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
