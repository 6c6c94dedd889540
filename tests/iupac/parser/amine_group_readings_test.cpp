// Groups written before an amine word: unlocated alkyls alkylate the amino
// nitrogen of a trivial amine ("methylamphetamine"), an aryl before an alkyl
// of a run of groups goes to the alkyl's far end as before the amine itself
// ("phenylethylmethylamine"), and names that leave the groups' places open
// fail with a message. Expected structures are OPSIN's unless a comment
// says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AmineGroupReadings, UnlocatedAlkylsAlkylateTrivialAmineNitrogen) {
  const NameCase cases[] = {
      {"methylamphetamine", "CNC(C)Cc1ccccc1"},
      {"ethylamphetamine", "CCNC(C)Cc1ccccc1"},
      {"isopropylamphetamine", "CC(C)NC(C)Cc1ccccc1"},
      {"dimethylamphetamine", "CN(C)C(C)Cc1ccccc1"},
      {"methylamphetamine hydrochloride", "CNC(C)Cc1ccccc1.Cl"},
      // "Amphetamine, methyl-" as the text pass uninverts it.
      {"methyl-Amphetamine", "CNC(C)Cc1ccccc1"},
      {"methyltaurine", "CNCCS(=O)(=O)O"},
      {"ethyltaurine", "CCNCCS(=O)(=O)O"},
      {"dimethyltaurine", "CN(C)CCS(=O)(=O)O"},
      {"methylisatoic anhydride", "CN1C(=O)OC(=O)c2ccccc21"},
      {"ethylisatoic anhydride", "CCN1C(=O)OC(=O)c2ccccc21"},
      // Readings that stay: located groups, and groups other than alkyls on
      // the ring (by hand: hydroxyamphetamine is 4-hydroxyamphetamine by
      // usage; OPSIN puts chloro, nitro and hydroxy on the nitrogen).
      {"N-methylamphetamine", "CNC(C)Cc1ccccc1"},
      {"4-methylamphetamine", "Cc1ccc(CC(C)N)cc1"},
      {"N-methylisatoic anhydride", "CN1C(=O)OC(=O)c2ccccc21"},
      {"6-methylisatoic anhydride", "Cc1cccc2NC(=O)OC(=O)c12"},
      {"hydroxyamphetamine", "CC(N)Cc1ccc(O)cc1"},
      {"methyltryptamine", "CNCCc1c[nH]c2ccccc12"},
      {"dimethyltryptamine", "CN(C)CCc1c[nH]c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An aryl before the alkyl of a run of groups up to "amine" goes to the
// alkyl's far end, as in "phenylethylamine"; the arylalkyl group is then
// one of the nitrogen's groups, as a benzyl is.
TEST(AmineGroupReadings, ArylalkylInRunBeforeAmine) {
  const NameCase cases[] = {
      {"phenylethylmethylamine", "CNCCc1ccccc1"},
      {"phenylethyldimethylamine", "CN(C)CCc1ccccc1"},
      {"phenylethylethylamine", "CCNCCc1ccccc1"},
      {"phenylpropylmethylamine", "CNCCCc1ccccc1"},
      {"2-phenylethylmethylamine", "CNCCc1ccccc1"},
      {"phenylethylmethylamine hydrochloride", "CNCCc1ccccc1.Cl"},
      {"phenylethyldimethylamine oxide", "C[N+](C)([O-])CCc1ccccc1"},
      {"phenylethylammonium chloride", "[NH3+]CCc1ccccc1.[Cl-]"},
      {"phenylethyltrimethylammonium chloride", "C[N+](C)(C)CCc1ccccc1.[Cl-]"},
      // by hand: a phenethyl before methylamine is the nitrogen's group as
      // benzyl is in "benzylmethylamine" (OPSIN reads 3-phenylpropylamine).
      {"phenethylmethylamine", "CNCCc1ccccc1"},
      {"phenethyldimethylamine", "CN(C)CCc1ccccc1"},
      // Readings that stay: the aryl at the group's attachment carbon keeps
      // the substitutive reading.
      {"benzhydrylmethylamine", "NCC(c1ccccc1)c1ccccc1"},
      {"tritylmethylamine", "NCC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"phenylethylamine", "NCCc1ccccc1"},
      {"phenylpropylamine", "NCCCc1ccccc1"},
      {"benzylethylmethylamine", "CCN(C)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A benzyl or allyl before an alkyl and a cycloalkyl amine is the third
// group of the nitrogen, as before an alkyl amine; on the alkyl it would
// make the phenethyl or butenyl group that no one names so.
TEST(AmineGroupReadings, ArylmethylBeforeAlkylAndCycloalkylAmine) {
  const NameCase cases[] = {
      {"benzylmethylcyclohexylamine", "CN(Cc1ccccc1)C1CCCCC1"},
      {"benzylethylcyclohexylamine", "CCN(Cc1ccccc1)C1CCCCC1"},
      {"benzylmethylcyclopentylamine", "CN(Cc1ccccc1)C1CCCC1"},
      {"benzylmethylcyclopropylamine", "CN(Cc1ccccc1)C1CC1"},
      // by hand: allyl as benzyl (OPSIN reads the but-3-enyl group).
      {"allylmethylcyclohexylamine", "C=CCN(C)C1CCCCC1"},
      {"benzylmethylcyclohexylamine hydrochloride", "CN(Cc1ccccc1)C1CCCCC1.Cl"},
      // Readings that stay.
      {"methylcyclohexylamine", "CNC1CCCCC1"},
      {"dimethylcyclohexylamine", "CN(C)C1CCCCC1"},
      {"benzyldimethylcyclohexylammonium chloride", "C[N+](C)(Cc1ccccc1)C1CCCCC1.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Before an open-chain group of one word and "amine" (allylamine,
// propargylamine), unlocated alkyls are groups of the nitrogen, as before
// an alkyl's -yl ("methylethylamine"); on the group they would make another
// chain. Expected structures worked by hand (OPSIN puts the alkyl on the
// group's far carbon); OPSIN agrees where noted.
TEST(AmineGroupReadings, UnlocatedAlkylsBeforeOpenChainGroupAmine) {
  const NameCase cases[] = {
      {"methylallylamine", "CNCC=C"},
      {"ethylallylamine", "CCNCC=C"},
      {"dimethylallylamine", "CN(C)CC=C"},
      {"diethylallylamine", "CCN(CC)CC=C"},
      {"methylallylamine hydrochloride", "CNCC=C.Cl"},
      {"methylallylammonium chloride", "C[NH2+]CC=C.[Cl-]"},
      {"(2-hydroxyethyl)allylamine", "OCCNCC=C"},
      // OPSIN's.
      {"methylpropargylamine", "CNCC#C"},
      {"methylcrotylamine", "CNCC=CC"},
      // Readings that stay: the N locant, other spellings, and a ring group.
      {"N-methylallylamine", "CNCC=C"},
      {"allylmethylamine", "CNCC=C"},
      {"diallylmethylamine", "CN(CC=C)CC=C"},
      {"methylisopropylamine", "CNC(C)C"},
      {"methylbutylamine", "CCCCNC"},
      {"2-methylallylamine", "CC(=C)CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase fails[] = {
      {"methylbenzylamine", "Unlocated prefixes on a benzyl ring"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// Copies of a branched alkyl written with a hyphen ("di-sec-butyl",
// "di-tert-butyl") are the nitrogen's as "diisopropyl" is: on the alkyl's
// carbon they gave a primary amine the name does not mean. OPSIN's.
TEST(AmineGroupReadings, HyphenedBranchedAlkylCopiesGoToTheNitrogen) {
  const NameCase cases[] = {
      {"di-sec-butylmethylamine", "CCC(C)N(C)C(C)CC"},
      {"di-tert-butylmethylamine", "CN(C(C)(C)C)C(C)(C)C"},
      {"di-sec-butylethylamine", "CCC(C)N(CC)C(C)CC"},
      {"di-tert-butylethylamine", "CCN(C(C)(C)C)C(C)(C)C"},
      {"di-sec-butylpropylamine", "CCCN(C(C)CC)C(C)CC"},
      // Readings that stay.
      {"di-isopropylmethylamine", "CN(C(C)C)C(C)C"},
      {"di-sec-butylmethylphosphine", "CCC(C)P(C)C(C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AmineGroupReadings, GroupsThatLeaveTheirPlacesOpenFail) {
  const FailCase cases[] = {
      // N-methyl(cyclohexylmethyl)amine, or a methyl somewhere on the ring.
      {"methylcyclohexylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"ethylcyclohexylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"methylcyclopentylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"dimethylcyclohexylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"methylcyclohexylethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"methylphenylmethylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      // Four groups for the three bonds of an amine or phosphine.
      {"benzylethylmethylpropylamine", "More groups run together before the central atom"},
      {"dibenzylethylmethylamine", "More groups run together before the central atom"},
      {"allylethylmethylpropylamine", "More groups run together before the central atom"},
      {"benzylethylmethylpropylphosphine", "More groups run together before the central atom"},
      // n- after a multiplier.
      {"tri-n-butylamine", "n- (normal) after a multiplier is not read"},
      {"tri-n-propylamine", "n- (normal) after a multiplier is not read"},
      {"di-n-butyl ether", "n- (normal) after a multiplier is not read"},
      {"di-n-octyl phthalate", "n- (normal) after a multiplier is not read"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Readings that stay: located groups before the ring group, groups on the
// nitrogen of a plain alkylamine, and four groups on an onium nitrogen.
TEST(AmineGroupReadings, LocatedAndPlainGroupsKeepTheirReadings) {
  const NameCase cases[] = {
      {"N-methylcyclohexylmethylamine", "CNCC1CCCCC1"},
      {"N,N-dimethylcyclohexylmethylamine", "CN(C)CC1CCCCC1"},
      {"4-methylcyclohexylmethylamine", "CC1CCC(CN)CC1"},
      {"methylcyclohexylamine", "CNC1CCCCC1"},
      {"benzyldimethylamine", "CN(C)Cc1ccccc1"},
      {"ethylmethylpropylamine", "CCCN(C)CC"},
      {"butylethylmethylamine", "CCCCN(C)CC"},
      {"benzylethylmethylpropylammonium bromide", "CCC[N+](C)(CC)Cc1ccccc1.[Br-]"},
      {"tributylamine", "CCCCN(CCCC)CCCC"},
      {"bis(n-butyl) ether", "CCCCOCCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
