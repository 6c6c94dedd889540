// Unlocated prefixes run together before a nitrogen parent in contexts the
// nitrosamine and tryptamine tables do not hold: a nitroso before an alkyl
// and a ring or branched group of an amine, before an alkyl and
// guanidine, and before urea with a second group; two copies of a prefix on
// an ethyl group run together with a class word or before an ester's anion;
// one alkyl beside numbered groups on tryptamine. Expected structures are worked out
// by hand (OPSIN puts the nitroso on the alkyl's carbon); names whose meaning
// is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The nitroso of "nitrosomethylcyclohexylamine" is the nitrogen's, beside
// both groups, as in "nitrosomethylethylamine"; never on the methyl's carbon
// nor the methyl on the ring.
TEST(NitrosoAmineGroupReadings, NitrosoBeforeAlkylAndAnotherGroup) {
  const NameCase cases[] = {
      // by hand
      {"nitrosomethylcyclohexylamine", "CN(N=O)C1CCCCC1"},
      {"NITROSOMETHYLCYCLOHEXYLAMINE", "CN(N=O)C1CCCCC1"},
      {"nitrosomethylcyclohexylamine hydrochloride", "CN(N=O)C1CCCCC1.Cl"},
      {"nitrosomethylcyclopentylamine", "CN(N=O)C1CCCC1"},
      {"nitrosoethylcyclohexylamine", "CCN(N=O)C1CCCCC1"},
      {"nitrosomethyl-tert-butylamine", "CN(N=O)C(C)(C)C"},
      {"nitrosoethyl-tert-butylamine", "CCN(N=O)C(C)(C)C"},
      {"nitrosomethyl-sec-butylamine", "CCC(C)N(C)N=O"},
      {"nitrosomethylphenylamine", "CN(N=O)c1ccccc1"},
      // by hand: one alkyl leaves aniline's nitrogen its hydrogen for the
      // nitroso; the located form reads (OPSIN).
      {"nitrosoethylaniline", "CCN(N=O)c1ccccc1"},
      {"N-ethyl-N-methyl-4-nitrosoaniline", "CCN(C)c1ccc(N=O)cc1"},
      // by hand: chains named by multiplier stems, and "n-" (normal) or N-
      // before the second group (OPSIN puts the nitroso on the methyl, and
      // before a pentyl or longer chain we put the nitrosomethyl on the
      // chain's first carbon).
      {"nitrosomethylpentylamine", "CCCCCN(C)N=O"},
      {"nitrosomethylpentylamine hydrochloride", "CCCCCN(C)N=O.Cl"},
      {"nitrosoethylpentylamine", "CCCCCN(CC)N=O"},
      {"nitrosomethylhexylamine", "CCCCCCN(C)N=O"},
      {"nitrosomethyldodecylamine", "CCCCCCCCCCCCN(C)N=O"},
      {"nitrosomethyltetradecylamine", "CCCCCCCCCCCCCCN(C)N=O"},
      {"nitrosomethyloctadecylamine", "CCCCCCCCCCCCCCCCCCN(C)N=O"},
      {"nitrosomethyl-n-butylamine", "CCCCN(C)N=O"},
      {"NITROSOMETHYL-N-BUTYLAMINE", "CCCCN(C)N=O"},
      {"nitrosomethyl-N-butylamine", "CCCCN(C)N=O"},
      {"nitrosomethyl-n-pentylamine hydrochloride", "CCCCCN(C)N=O.Cl"},
      {"nitrosoethyl-n-propylamine", "CCCN(CC)N=O"},
      {"nitrosomethyl-n-octylamine", "CCCCCCCCN(C)N=O"},
      // As before (OPSIN).
      {"methylcyclohexylamine", "CNC1CCCCC1"},
      {"methyl-tert-butylamine", "CNC(C)(C)C"},
      {"methylguanidine", "CNC(=N)N"},
      {"nitrosodimethylamine", "CN(C)N=O"},
      {"nitrosodibutylamine", "CCCCN(CCCC)N=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Which of urea's or guanidine's nitrogens takes the nitroso with which
  // group.
  const char* urea = "An unlocated nitroso before two groups and urea, or before an alkyl and";
  const FailCase failures[] = {
      // A second group: either may be the nitroso's.
      {"nitrosomethylphenylurea", urea},
      {"nitrosomethylethylurea", urea},
      // A multiplied alkyl: 1,3-dimethyl-1-nitroso or 1,1-dimethyl-3-nitroso.
      {"nitrosodimethylurea", urea},
      {"nitrosodiethylurea", urea},
      {"NITROSODIMETHYLUREA", urea},
      // Guanidine.
      {"nitrosomethylguanidine", urea},
      {"nitrosoethylguanidine", urea},
      {"nitrosomethylhexylurea", urea},
      {"nitrosomethyl-n-butylurea", urea},
      // Aniline's nitrogen takes both groups; the nitroso is the ring's at a
      // place not named, as in "nitrosodimethylaniline" (OPSIN puts it on
      // the methyl's carbon).
      {"nitrosomethylethylaniline", "the nitroso's place on the ring is not named"},
      {"NITROSOMETHYLETHYLANILINE", "the nitroso's place on the ring is not named"},
      {"nitrosomethylbutylaniline", "the nitroso's place on the ring is not named"},
      {"nitrosomethyl-n-butylaniline", "the nitroso's place on the ring is not named"},
      {"nitrosomethylpentylaniline hydrochloride", "the nitroso's place on the ring is not named"},
      {"nitrosomethylphenylaniline", "the nitroso's place on the ring is not named"},
      {"nitrosodimethylaniline", "their positions are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "dicyanoethylether" is "dicyanoethyl ether" written as one word: the count
// may be the groups' or the prefix's. Before the anion of an ester with two
// ester groups the same holds, and the prefix's count would leave an anion
// without its cation.
TEST(NitrosoAmineGroupReadings, DoubledPrefixBeforeTwoGroupWord) {
  const NameCase cases[] = {
      // by hand: one copy names the group at its far end (as before).
      {"cyanoethyl ether", "N#CCCOCCC#N"},
      {"chloroethylether", "ClCCOCCCl"},
      {"bis(2-cyanoethyl) ether", "N#CCCOCCC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* word =
      "Two unlocated copies of a group on a methyl or ethyl group before a class word";
  const char* anion = "Two unlocated copies of a group on a methyl or ethyl group before the anion";
  const FailCase failures[] = {
      {"dicyanoethylether", word},        {"dichloroethylether", word},
      {"dicyanoethylsulfide", word},      {"DICYANOETHYLETHER", word},
      {"dicyanoethyl ether", word},       {"dicyanoethyl phosphite", anion},
      {"dichloroethyl phosphate", anion}, {"dicyanoethyl carbonate", anion},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Beside a numbered ring group one alkyl on tryptamine names the N-, alpha-
// and 2-alkyl compounds alike ("methyl-5-hydroxytryptamine"); alone it stays
// the nitrogen's, and two are the nitrogen's.
TEST(NitrosoAmineGroupReadings, OneAlkylBesideNumberedGroupsOnTryptamine) {
  const NameCase cases[] = {
      // OPSIN
      {"methyltryptamine", "CNCCc1c[nH]c2ccccc12"},
      {"N-methyl-5-hydroxytryptamine", "CNCCc1c[nH]c2ccc(O)cc12"},
      {"dimethyl-5-methoxytryptamine", "COc1ccc2[nH]cc(CCN(C)C)c2c1"},
      {"5-methoxy-N,N-dimethyltryptamine", "COc1ccc2[nH]cc(CCN(C)C)c2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* alkyl = "One unlocated alkyl beside numbered groups on tryptamine";
  const FailCase failures[] = {
      {"methyl-5-hydroxytryptamine", alkyl},
      {"METHYL-5-HYDROXYTRYPTAMINE", alkyl},
      {"methyl-5-methoxytryptamine", alkyl},
      {"ethyl-5-hydroxytryptamine", alkyl},
      {"methyl-5-hydroxytryptamine hydrochloride", alkyl},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
