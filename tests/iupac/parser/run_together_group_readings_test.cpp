// Groups run together before the word that joins them: a silyl group's
// groups before its halide word, and an alkenyl or alkyl group run together
// with a phenyl group before an ether word, joined to it or apart.
// Expected structures are OPSIN's, but for the silyl halides, whose silicon
// groups are worked by hand (OPSIN reads "diphenylmethylsilyl" as the
// benzhydryl group there).

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "translated_test_util.h"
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
      // diphenylmethyl group stays whole (OPSIN).
      {"diphenylmethylsilane", "[SiH3]C(c1ccccc1)c1ccccc1"},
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

}  // namespace
