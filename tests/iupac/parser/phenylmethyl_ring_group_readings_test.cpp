// Ring groups run together with "phenylmethyl" outside a bracket: without a
// locant on the phenyl they are the methyl's, as in a bracket
// ("(4-chlorophenyl)phenylmethyl chloride" is chloro(4-chlorophenyl)phenyl-
// methane, not a biphenylylmethyl chloride at a guessed position), and
// methane's carbon takes halogen and alkoxy groups beside them. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The group of a class word or an ester: the ring groups go to the methyl.
TEST(PhenylmethylRingGroupReadings, RingGroupsBeforeClassWordGoToMethyl) {
  const NameCase cases[] = {
      {"(4-chlorophenyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-CHLOROPHENYL)PHENYLMETHYL CHLORIDE", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl bromide", "BrC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-fluorophenyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccc(F)cc1"},
      {"(2-chlorophenyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccccc1Cl"},
      {"(4-methoxyphenyl)phenylmethyl chloride", "COc1ccc(cc1)C(Cl)c1ccccc1"},
      {"bis(4-methoxyphenyl)phenylmethyl chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"bis(4-fluorophenyl)phenylmethyl chloride", "Fc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(F)cc1"},
      {"bis(4-chlorophenyl)phenylmethyl chloride", "Clc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(Cl)cc1"},
      // by hand: p-anisyl joined to its parent is 4-methoxyphenyl, so this
      // is 4,4'-dimethoxytrityl chloride (OPSIN reads anisyl as the benzyl).
      {"di-p-anisylphenylmethyl chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"DI-P-ANISYLPHENYLMETHYL CHLORIDE", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"di(p-anisyl)phenylmethyl chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"di-p-anisylphenylmethyl alcohol", "COc1ccc(cc1)C(O)(c1ccccc1)c1ccc(OC)cc1"},
      {"(4-chlorophenyl)phenylmethyl alcohol", "OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl acetate", "CC(=O)OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl 4-methylbenzenesulfonate",
       "Cc1ccc(cc1)S(=O)(=O)OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl methyl ether", "COC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl phenyl ether", "c1ccc(cc1)OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl 2-chloroethyl ether", "ClCCOC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl isocyanate", "O=C=NC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl cyanide", "N#CC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethyl mercaptan", "SC(c1ccccc1)c1ccc(Cl)cc1"},
      // by hand, as the amine below; a hydrochloride needs the amine's base
      // (the chloride's hydrochloride fails, see pasted_name_charge_readings).
      {"(4-chlorophenyl)phenylmethyl amine hydrochloride", "NC(c1ccccc1)c1ccc(Cl)cc1.Cl"},
      // by hand: the amine of the group, (4-chlorophenyl)(phenyl)methanamine
      // (OPSIN puts the chlorophenyl on the nitrogen).
      {"(4-chlorophenyl)phenylmethyl amine", "NC(c1ccccc1)c1ccc(Cl)cc1"},
      {"cyclohexylphenylmethyl chloride", "ClC(c1ccccc1)C1CCCCC1"},
      {"1-naphthylphenylmethyl chloride", "ClC(c1ccccc1)c1cccc2ccccc12"},
      {"(1-naphthyl)phenylmethyl chloride", "ClC(c1ccccc1)c1cccc2ccccc12"},
      {"2-thienylphenylmethyl chloride", "ClC(c1ccccc1)c1cccs1"},
      {"(2-pyridyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccccn1"},
      {"(4-biphenylyl)phenylmethyl chloride", "ClC(c1ccccc1)c1ccc(cc1)-c1ccccc1"},
      {"benzylphenylmethyl chloride", "ClC(Cc1ccccc1)c1ccccc1"},
      {"4-chlorophenylphenylmethyl chloride", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The readings that were right stay: a multiplied phenyl, a parent after the
// methyl's carbon, a bracket, a ring group with a locant on the phenyl.
TEST(PhenylmethylRingGroupReadings, OtherFormsKeepTheirReading) {
  const NameCase cases[] = {
      {"(2-chlorophenyl)diphenylmethyl chloride", "ClC(c1ccccc1)(c1ccccc1)c1ccccc1Cl"},
      {"(4-methoxyphenyl)diphenylmethyl chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccccc1"},
      {"tris(4-methoxyphenyl)methyl chloride", "COc1ccc(cc1)C(Cl)(c1ccc(OC)cc1)c1ccc(OC)cc1"},
      {"diphenylmethyl chloride", "ClC(c1ccccc1)c1ccccc1"},
      {"triphenylmethyl chloride", "ClC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"(4-chlorophenyl)phenylmethanol", "OC(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)phenylmethanone", "O=C(c1ccccc1)c1ccc(Cl)cc1"},
      {"(4-chlorophenyl)diphenylmethanol", "OC(c1ccccc1)(c1ccccc1)c1ccc(Cl)cc1"},
      {"1-[(2-chlorophenyl)diphenylmethyl]-1H-imidazole", "Clc1ccccc1C(c1ccccc1)(c1ccccc1)n1ccnc1"},
      {"1-[(4-chlorophenyl)phenylmethyl]piperazine", "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
      {"(4-chlorophenyl)(phenyl)methyl chloride", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      // by hand: the locant puts the chlorophenyl on the ring,
      // 4'-chloro-4-biphenylylmethyl chloride.
      {"4-(4-chlorophenyl)phenylmethyl chloride", "ClCc1ccc(cc1)-c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Methane's carbon takes halogen and alkoxy groups beside the ring groups
// run together with its phenyl, also as a CAS heading.
TEST(PhenylmethylRingGroupReadings, HalogenBesideRingGroupsOnMethane) {
  const NameCase cases[] = {
      {"chloro(4-chlorophenyl)phenylmethane", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"bromo(4-chlorophenyl)phenylmethane", "BrC(c1ccccc1)c1ccc(Cl)cc1"},
      {"dichloro(4-chlorophenyl)phenylmethane", "ClC(Cl)(c1ccccc1)c1ccc(Cl)cc1"},
      {"methoxy(4-chlorophenyl)phenylmethane", "COC(c1ccccc1)c1ccc(Cl)cc1"},
      {"chlorobis(4-methoxyphenyl)phenylmethane", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"(4-chlorophenyl)phenylmethane", "Clc1ccc(Cc2ccccc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase casNames[] = {
      {"Methane, chloro(4-chlorophenyl)phenyl-", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
      {"Methane, chlorobis(4-methoxyphenyl)phenyl-", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccc(OC)cc1"},
      {"Benzene, 1-chloro-4-(chlorophenylmethyl)-", "ClC(c1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectCasStructures(std::begin(casNames), std::end(casNames));
}

// Names that leave the groups' places open fail as before.
TEST(PhenylmethylRingGroupReadings, OpenPlacesFail) {
  const FailCase failures[] = {
      // by hand: the benzhydrylamine, or N-(4-chlorophenyl)benzylamine.
      {"(4-chlorophenyl)phenylmethylamine",
       "Unlocated prefixes before a phenyl group and a chain parent"},
      // by hand: a ketone word needs two groups.
      {"(4-chlorophenyl)phenylmethyl ketone", "A ketone named with one group"},
      // by hand: a chloro on the carbon of methanol names no stable alcohol
      // the rule places; on the ring its place is open.
      {"chloro(4-chlorophenyl)phenylmethanol",
       "Unlocated prefixes before a phenyl group and a chain parent"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
