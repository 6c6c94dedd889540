// Ketone groups named without locants on an open chain: an =O on an end
// carbon is an aldehyde, so the groups stand on the inner carbons, and the
// name must fail where those leave more than one place or no room. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChainKetonePlaceReadings, UnlocatedKetonesOnInnerCarbons) {
  const NameCase cases[] = {
      {"butanedione", "CC(=O)C(=O)C"},
      {"butandione", "CC(=O)C(=O)C"},
      {"2,3-butanedione", "CC(=O)C(=O)C"},
      {"butanedithione", "CC(=S)C(=S)C"},
      {"pentanetrione", "CC(=O)C(=O)C(=O)C"},
      {"1,4-dichlorobutanedione", "ClCC(=O)C(=O)CCl"},
      // One ketone group and located ones: as before.
      {"butanone", "CCC(=O)C"},
      {"3,3-dimethylbutanone", "CC(C)(C)C(=O)C"},
      {"pentane-2,4-dione", "CC(=O)CC(=O)C"},
      {"butane-2,3-dione", "CC(=O)C(=O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// pentanedione is 2,3 or 2,4 (acetylacetone), hexanedione 2,3, 2,4, 2,5 or
// 3,4; propane has one inner carbon for two groups.
TEST(ChainKetonePlaceReadings, UnlocatedKetonesWithoutOnePlaceFail) {
  const char* ambiguous = "places of 2 ketone groups named without locants are ambiguous";
  const FailCase failures[] = {
      {"pentanedione", ambiguous},
      {"hexanedione", ambiguous},
      {"heptanedithione", ambiguous},
      {"propanedione", "A chain of 3 carbons has no room for 2 ketone groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Locant 1 of an -oic acid names the carboxyl carbon, which has no hydrogen
// for a prefix: the name fails, in the inverted form too. The readings kept
// are OPSIN's.
TEST(ChainKetonePlaceReadings, NumberedPrefixOnAcidCarbonFails) {
  const char* acidCarbon =
      "A prefix on the carbon of the acid group: locant 1 of the acid has no hydrogen to replace";
  const FailCase failures[] = {
      {"1-sulfanylpropanoic acid", acidCarbon},
      {"1-chloropropanoic acid", acidCarbon},
      {"2-acetamido-1,3-bis(sulfanyl)propanoic acid", acidCarbon},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Propanoic acid, 2-acetamido-1,3-disulfanyl-", "Butanoic acid, 1-ethyl-"})
    XqTest::ExpectFailureWithText(XqIUPAC::UninvertCasName(cas).c_str(), acidCarbon);
  const NameCase kept[] = {
      {"2-acetamido-3-sulfanylpropanoic acid", "CC(=O)NC(C(=O)O)CS"},
      {"3-chloropropanoic acid", "ClCCC(=O)O"},
      {"chloropropanoic acid", "CC(Cl)C(=O)O"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
  const NameCase keptCas[] = {
      {"Propanoic acid, 2-acetamido-3-sulfanyl-", "CC(=O)NC(C(=O)O)CS"},
      {"Propanoic acid, 2-chloro-, ethyl ester", "CCOC(=O)C(C)Cl"},
  };
  XqTest::ExpectCasStructures(std::begin(keptCas), std::end(keptCas));
}

// Locant 1 of a chain amide names its carbonyl carbon, not the nitrogen: a
// numbered prefix there fails (OPSIN fails each of these names too), while N
// locants and the numbered nitrogens of urea and guanidine keep their
// readings. Expected structures are OPSIN's.
TEST(ChainKetonePlaceReadings, NumberedPrefixOnAmideCarbonFails) {
  const char* amideCarbon =
      "A prefix on the carbon of the amide group: locant 1 of the amide has no hydrogen to replace";
  const FailCase failures[] = {
      {"1-chloropropanamide", amideCarbon},          {"1,2-dichloropropanamide", amideCarbon},
      {"1-chloro-N-methylpropanamide", amideCarbon}, {"1-methylbutanamide", amideCarbon},
      {"1-phenylbutanethioamide", amideCarbon},      {"1-methylpropanehydrazide", amideCarbon},
      {"1-chloropropanimidamide", amideCarbon},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  XqTest::ExpectFailureWithText(XqIUPAC::UninvertCasName("Butanamide, 1-methyl-").c_str(),
                                amideCarbon);
  const NameCase kept[] = {
      {"N-chloropropanamide", "ClNC(CC)=O"},
      {"N1-chloropropanamide", "ClNC(CC)=O"},
      {"N,N-dimethylpropanamide", "CN(C)C(=O)CC"},
      {"N1,N4-dimethylbutanediamide", "CNC(=O)CCC(=O)NC"},
      {"N1-methylpropanehydrazide", "CN(N)C(CC)=O"},
      {"N-methylpropanimidamide", "CNC(CC)=N"},
      {"2-chloropropanamide", "CC(Cl)C(=O)N"},
      {"1-chlorocyclohexanecarboxamide", "ClC1(CCCCC1)C(=O)N"},
      {"1-phenylurea", "C1(=CC=CC=C1)NC(=O)N"},
      {"1,1-dimethylguanidine", "CN(C(=N)N)C"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
  const NameCase keptCas[] = {
      {"Propanamide, N-chloro-", "ClNC(CC)=O"},
  };
  XqTest::ExpectCasStructures(std::begin(keptCas), std::end(keptCas));
}

// Three unlocated copies of one halogen on a chain ketone fill the methyl
// next to the ketone, whether its locant is written or the ketone stands at
// 2 by default; a written halogen locant keeps its place. Expected
// structures are OPSIN's.
TEST(ChainKetonePlaceReadings, TrihalomethylNextToKetone) {
  const NameCase cases[] = {
      {"trifluorobutanone", "CCC(=O)C(F)(F)F"},       {"trifluorobutan-2-one", "CCC(=O)C(F)(F)F"},
      {"trichlorobutanone", "CCC(=O)C(Cl)(Cl)Cl"},    {"tribromobutan-2-one", "CCC(=O)C(Br)(Br)Br"},
      {"trifluoropentanone", "CCCC(=O)C(F)(F)F"},     {"trifluorobutanethione", "CCC(=S)C(F)(F)F"},
      {"4,4,4-trifluorobutanone", "CC(=O)CC(F)(F)F"}, {"chlorobutanone", "CCC(=O)CCl"},
      {"trifluoroacetone", "CC(=O)C(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On ethane both carbons are methyls until the suffix group is bonded: three
// copies of one halogen make one end where other groups wait for the other.
// Expected structures are OPSIN's (DDT, halothane, HCFC-133a).
TEST(ChainKetonePlaceReadings, TrihalomethylEndOfEthane) {
  const NameCase cases[] = {
      {"phenyltrichloroethanol", "OC(c1ccccc1)C(Cl)(Cl)Cl"},
      {"4-chlorophenyltrifluoroethanol", "OC(c1ccc(Cl)cc1)C(F)(F)F"},
      {"phenyltrichloroethanethiol", "SC(c1ccccc1)C(Cl)(Cl)Cl"},
      {"chlorotrifluoroethane", "ClCC(F)(F)F"},
      {"bromochlorotrifluoroethane", "FC(F)(F)C(Cl)Br"},
      {"phenyltrifluoroethane", "FC(F)(F)Cc1ccccc1"},
      {"bis(4-chlorophenyl)trichloroethane", "Clc1ccc(cc1)C(c1ccc(Cl)cc1)C(Cl)(Cl)Cl"},
      // As before: the end alone, and the substituent's own end.
      {"trichloroethanol", "OCC(Cl)(Cl)Cl"},
      {"trifluoroethyl acetate", "CC(=O)OCC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Nothing beside the copies: either carbon may be their end.
  const FailCase fails[] = {
      {"trichloroethane",
       "Three unlocated halogens on an alkane chain: their positions on the parent are not "
       "defined"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// Propan-2-amine: the two methyls beside the amine carbon are one place, so
// three copies of one halogen make one CX3 end. Expected structures are
// OPSIN's.
TEST(ChainKetonePlaceReadings, TrihalomethylEndOfPropan2Amine) {
  const NameCase cases[] = {
      {"trifluoropropan-2-amine", "CC(N)C(F)(F)F"},
      // As before: the ketone, and six copies.
      {"trifluoropropan-2-one", "CC(=O)C(F)(F)F"},
      {"hexafluoropropan-2-ol", "OC(C(F)(F)F)C(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Propan-2-ol and its kin, whose suffix group is bonded after the prefixes
// are placed: the carbon waiting for it still makes its two methyls one
// place, so three copies of one halogen make one CX3 end. Expected
// structures are OPSIN's.
TEST(ChainKetonePlaceReadings, TrihalomethylEndOfPropan2Ol) {
  const NameCase cases[] = {
      {"trifluoropropan-2-ol", "CC(O)C(F)(F)F"},
      {"trichloropropan-2-ol", "CC(O)C(Cl)(Cl)Cl"},
      {"tribromopropan-2-ol", "CC(O)C(Br)(Br)Br"},
      {"trifluoropropane-2-thiol", "CC(S)C(F)(F)F"},
      {"methyltrifluoropropan-2-ol", "CC(C)(O)C(F)(F)F"},
      {"2-methyltrifluoropropan-2-ol", "CC(C)(O)C(F)(F)F"},
      {"trifluoropropan-2-yl acetate", "CC(OC(C)=O)C(F)(F)F"},
      {"sodium trifluoropropan-2-olate", "CC([O-])C(F)(F)F.[Na+]"},
      {"tris(trichloropropan-2-yl) phosphate",
       "CC(OP(=O)(OC(C)C(Cl)(Cl)Cl)OC(C)C(Cl)(Cl)Cl)C(Cl)(Cl)Cl"},
      // As before: written locants, and the CAS-style name.
      {"1,1,3-trifluoropropan-2-ol", "FCC(O)C(F)F"},
      {"1,1,1-trifluoropropan-2-ol", "CC(O)C(F)(F)F"},
      {"trifluoro-2-propanol", "CC(O)C(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
