// Groups run together before the word that joins them: a silyl group's
// groups before its halide word, and an alkenyl or alkyl group run together
// with a phenyl group before an ether word, joined to it or apart.
// Expected structures are OPSIN's, but for the silyl halides, whose silicon
// groups are worked by hand (OPSIN reads "diphenylmethylsilyl" as the
// benzhydryl group there).

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::ExpectTranslatedStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Before a halide word that ends the name, a run that fills the silyl
// group's two places is the silicon's: Ph2MeSiCl, not (Ph2CH)SiH2Cl.
TEST(RunTogetherGroupReadings, SilylHalideTakesTheRunOnItsSilicon) {
  const NameCase cases[] = {
      {"diphenylmethylsilyl chloride", "C[Si](Cl)(c1ccccc1)c1ccccc1"},
      {"diphenylmethylsilyl bromide", "C[Si](Br)(c1ccccc1)c1ccccc1"},
      {"diethylmethylsilyl chloride", "CC[Si](C)(Cl)CC"},
      {"dibutylmethylstannyl chloride", "CCCC[Sn](C)(Cl)CCCC"},
      // Readings that were right before.
      {"tert-butyldiphenylsilyl chloride", "CC(C)(C)[Si](Cl)(c1ccccc1)c1ccccc1"},
      {"dimethylphenylsilyl chloride", "C[Si](C)(Cl)c1ccccc1"},
      {"triphenylsilyl chloride", "Cl[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"trimethylsilyl chloride", "C[Si](C)(C)Cl"},
      // Without the halide word the silyl group is no parent: the
      // bracketed diphenylmethyl group stays whole (OPSIN).
      {"(diphenylmethyl)silane", "[SiH3]C(c1ccccc1)c1ccccc1"},
      {"(diphenylmethyl)silyl chloride", "Cl[SiH2]C(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An allyl, vinyl or alkyl group run together with phenyl before an ether
// word is the ether's other group, with or without a blank before the word.
TEST(RunTogetherGroupReadings, AlkenylOrAlkylBesidePhenylBeforeEther) {
  const NameCase cases[] = {
      {"allylphenylether", "C=CCOc1ccccc1"},
      {"allylphenyl ether", "C=CCOc1ccccc1"},
      {"vinylphenylether", "C=COc1ccccc1"},
      {"vinylphenyl ether", "C=COc1ccccc1"},
      {"crotylphenylether", "CC=CCOc1ccccc1"},
      {"propargylphenyl ether", "C#CCOc1ccccc1"},
      {"allylphenylsulfide", "C=CCSc1ccccc1"},
      {"allylphenylsulfone", "C=CCS(=O)(=O)c1ccccc1"},
      {"allylcyclohexyl ether", "C=CCOC1CCCCC1"},
      {"allylmethylether", "C=CCOC"},
      {"ethylphenylether", "CCOc1ccccc1"},
      {"methylphenylether", "COc1ccccc1"},
      // Readings that were right before.
      {"allyl phenyl ether", "C=CCOc1ccccc1"},
      {"allyl(4-chlorophenyl)ether", "C=CCOc1ccc(Cl)cc1"},
      {"methyl-tert-butylether", "COC(C)(C)C"},
      {"diallylether", "C=CCOCC=C"},
      {"phenylether", "c1ccccc1Oc1ccccc1"},
      {"ethylether", "CCOCC"},
      {"(2-propenyloxy)benzene", "C=CCOc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // On a chain of three or more the allyl may be a prefix of the group
  // named twice as well, as an alkyl may.
  const char* message = "An alkyl run together with the group before the class word";
  const FailCase failures[] = {
      {"allylpropyl ether", message},
      {"allylpropylether", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The German names reach the parser as one word.
TEST(RunTogetherGroupReadings, GermanJoinedPhenylEthers) {
  const NameCase cases[] = {
      {"Allylphenylether", "C=CCOc1ccccc1"},
      {"Ethylphenylether", "CCOc1ccccc1"},
      {"Methylphenylether", "COc1ccccc1"},
      {"Allylphenylsulfid", "C=CCSc1ccccc1"},
  };
  ExpectTranslatedStructures(std::begin(cases), std::end(cases), XqIUPAC::LanguageGerman);
}

// A benzyl group run together with the group after it before a class word
// of two groups is the other group, as an alkyl is: on methyl it would make
// another chain, on a ring its position would be open.
TEST(RunTogetherGroupReadings, BenzylBesideAnotherGroupBeforeClassWord) {
  const NameCase cases[] = {
      {"benzylmethylether", "COCc1ccccc1"},
      {"benzylmethyl ether", "COCc1ccccc1"},
      {"Benzylmethylether", "COCc1ccccc1"},
      {"benzylvinylether", "C=COCc1ccccc1"},
      {"benzylphenylether", "c1ccc(cc1)COc1ccccc1"},
      {"benzylphenylsulfide", "c1ccc(cc1)CSc1ccccc1"},
      {"benzylmethylsulfone", "CS(=O)(=O)Cc1ccccc1"},
      {"benzylcyclohexylsulfoxide", "O=S(Cc1ccccc1)C1CCCCC1"},
      {"benzylphenylketone", "O=C(Cc1ccccc1)c1ccccc1"},
      // Readings that were right before.
      {"benzyl methyl ether", "COCc1ccccc1"},
      {"dibenzylether", "c1ccc(cc1)COCc1ccccc1"},
      {"dibenzylketone", "O=C(Cc1ccccc1)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // On a chain of three or more the benzyl may be a prefix of the group
  // named twice, as an alkyl may.
  const char* message = "An alkyl run together with the group before the class word";
  const FailCase failures[] = {
      {"benzylpropyl ether", message},
      {"benzylbutylsulfone", message},
      {"benzylallylether", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An alkyl or alkenyl run together with a naphthyl, tolyl or pyridyl group
// before a class word of two groups is the other group, as before phenyl.
TEST(RunTogetherGroupReadings, AlkylBesideRingGroupBeforeClassWord) {
  const NameCase cases[] = {
      {"ethyl1-naphthylether", "CCOc1cccc2ccccc12"},
      {"Methyl1-naphthylether", "COc1cccc2ccccc12"},
      {"methyl1-naphthyl ether", "COc1cccc2ccccc12"},
      {"vinyl1-naphthylsulfide", "C=CSc1cccc2ccccc12"},
      {"methyl1-naphthylketone", "CC(=O)c1cccc2ccccc12"},
      {"methylp-tolyl sulfone", "CS(=O)(=O)c1ccc(C)cc1"},
      {"isopropylp-tolyl ether", "CC(C)Oc1ccc(C)cc1"},
      {"ethylp-tolyl ketone", "CCC(=O)c1ccc(C)cc1"},
      {"methyl2-pyridylketone", "CC(=O)c1ccccn1"},
      // Readings that were right before.
      {"ethyl 1-naphthyl ether", "CCOc1cccc2ccccc12"},
      {"methyl p-tolyl sulfone", "CS(=O)(=O)c1ccc(C)cc1"},
      {"p-tolyl methyl sulfone", "CS(=O)(=O)c1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ketone word joined to the last group ends that group as a blank does:
// the carbonyl carbon takes both groups.
TEST(RunTogetherGroupReadings, KetoneWordJoinedToTheGroups) {
  const NameCase cases[] = {
      {"ethylphenylketone", "CCC(=O)c1ccccc1"},
      {"methylphenylketone", "CC(=O)c1ccccc1"},
      {"vinylphenylketone", "C=CC(=O)c1ccccc1"},
      {"ethylcyclohexylketone", "CCC(=O)C1CCCCC1"},
      {"Methylphenylketone", "CC(=O)c1ccccc1"},
      // Readings that were right before.
      {"ethylphenyl ketone", "CCC(=O)c1ccccc1"},
      {"ethylphenylthioketone", "CCC(=S)c1ccccc1"},
      {"diphenylketone", "O=C(c1ccccc1)c1ccccc1"},
      {"ethylmethylketone", "CCC(C)=O"},
      {"EthylMethylKetone", "CCC(C)=O"},
      {"Ethyl methyl ketone", "CCC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"phenylketone", "A ketone named with one group: the second group is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Phenyl written first, as catalogues do: before a ketone word, which needs
// two groups, before vinyl and allyl, and before any class word joined to
// the group ("Phenylethylether", the one-word spelling of two groups) it is
// the other group (OPSIN). Before an ether word apart from an alkyl it may
// be the ring of benzyl or phenethyl, and the reading of the spaced name
// stays.
TEST(RunTogetherGroupReadings, PhenylWrittenFirstIsTheOtherGroup) {
  const NameCase cases[] = {
      {"Phenylvinylether", "C=COc1ccccc1"},
      {"phenylvinyl ether", "C=COc1ccccc1"},
      {"Phenylvinylsulfide", "C=CSc1ccccc1"},
      {"Phenylmethylketone", "CC(=O)c1ccccc1"},
      {"Phenylethylketone", "CCC(=O)c1ccccc1"},
      {"Phenylvinylketone", "C=CC(=O)c1ccccc1"},
      {"phenylmethyl ketone", "CC(=O)c1ccccc1"},
      {"Phenylmethylether", "COc1ccccc1"},
      {"Phenylethylether", "CCOc1ccccc1"},
      {"Phenylpropylether", "CCCOc1ccccc1"},
      {"Phenylbutylether", "CCCCOc1ccccc1"},
      {"Phenylallylether", "C=CCOc1ccccc1"},
      {"Phenylallyl ether", "C=CCOc1ccccc1"},
      {"Phenylcyclohexylether", "C1CCC(CC1)Oc1ccccc1"},
      {"Phenylmethylsulfide", "CSc1ccccc1"},
      {"Phenylethylsulfide", "CCSc1ccccc1"},
      {"Phenylallylsulfide", "C=CCSc1ccccc1"},
      {"Phenylmethylsulfoxide", "CS(=O)c1ccccc1"},
      {"Phenylmethylsulfone", "CS(=O)(=O)c1ccccc1"},
      {"Phenylethylsulfone", "CCS(=O)(=O)c1ccccc1"},
      {"Phenylethylselenide", "CC[Se]c1ccccc1"},
      {"Phenylallylketone", "C=CCC(=O)c1ccccc1"},
      {"Phenylpropylketone", "CCCC(=O)c1ccccc1"},
      // Readings that were right before.
      {"phenyl vinyl ether", "C=COc1ccccc1"},
      {"Benzylphenylether", "C(c1ccccc1)Oc1ccccc1"},
      {"Methylphenylether", "COc1ccccc1"},
      {"phenylethyl ether", "c1ccc(cc1)CCOCCc1ccccc1"},
      {"Phenylethylamine", "NCCc1ccccc1"},
      {"Phenylmethylcarbinol", "CC(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A thio word joined to "ether" made an RS-O-SR ether of two thio groups.
  const FailCase failures[] = {
      {"Phenylethylthioether", "A thioether-type word is not read as a class word"},
      {"Ethylphenylthioether", "A thioether-type word is not read as a class word"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
