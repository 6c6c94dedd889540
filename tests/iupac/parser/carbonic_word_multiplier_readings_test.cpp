// Words of the carbonic-acid family and multiplied hyphened groups: the
// S- and O- letters of the carbamimidic esters name their chalcogen, a
// multiplier from tetra on takes a hyphened branched group as di and tri do
// ("tetra-tert-butyl"), a numbered benzene group follows a multiplier's
// hyphen as a lettered one does ("tri-4-tolyl"), and common words that no
// rule reads fail with a message that names a form that reads. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(CarbonicWordMultiplierReadings, CarbamimidicEsterLetterNamesChalcogen) {
  const NameCase cases[] = {
      {"S-ethyl carbamimidothioate", "CCSC(=N)N"},
      {"S-benzyl carbamimidothioate", "NC(=N)SCc1ccccc1"},
      {"O-methyl carbamimidate", "COC(=N)N"},
      // The O of an N-aryl ester is its oxygen, not the ring's ortho place.
      {"O-ethyl N-phenylcarbamimidate", "CCOC(=N)Nc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(CarbonicWordMultiplierReadings, HyphenedBranchedGroupAfterLongMultiplier) {
  const NameCase cases[] = {
      {"1,2,4,5-tetra-tert-butylbenzene", "CC(C)(C)c1cc(C(C)(C)C)c(C(C)(C)C)cc1C(C)(C)C"},
      {"hexa-tert-butylbenzene",
       "CC(C)(C)c1c(C(C)(C)C)c(C(C)(C)C)c(C(C)(C)C)c(C(C)(C)C)c1C(C)(C)C"},
      {"1,2,3,4-tetra-sec-butylbenzene", "CCC(C)c1ccc(C(C)CC)c(C(C)CC)c1C(C)CC"},
      {"tetra-tert-butoxysilane", "CC(C)(C)O[Si](OC(C)(C)C)(OC(C)(C)C)OC(C)(C)C"},
      {"tetra-tert-butylmethane", "CC(C)(C)C(C(C)(C)C)(C(C)(C)C)C(C)(C)C"},
      {"2,3,5,6-tetra-tert-butylpyrazine", "CC(C)(C)c1nc(C(C)(C)C)c(C(C)(C)C)nc1C(C)(C)C"},
      {"di-tert-pentyl ether", "CCC(C)(C)OC(C)(C)CC"},
      {"tetra-isopropoxysilane", "CC(C)O[Si](OC(C)C)(OC(C)C)OC(C)C"},
      // A numbered benzene group as its lettered form ("tri-p-tolyl").
      {"tri-4-tolylphosphine", "Cc1ccc(cc1)P(c1ccc(C)cc1)c1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // Four groups on benzene leave two places open, as three do.
      {"tetra-tert-butylbenzene",
       "Unlocated copies of one group on a ring: their positions on the parent are not defined"},
      {"tetra-n-butylammonium bromide", "n- (normal) after a multiplier is not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(CarbonicWordMultiplierReadings, UnreadCommonWordsSayWhy) {
  const FailCase failures[] = {
      {"quinol", "\"quinol\" is read only as the stem of the quinolyl group"},
      {"iodoquinol", "not as a parent (hydroquinone is benzene-1,4-diol)"},
      {"diethyl carbonimidate", "carbonimidic acid named with \"carbonimidate\" are not read"},
      {"O-ethyl carbonochloridothioate",
       "The chalcogen forms of the carbonohalidic acids (carbonochloridothioic acid"},
      {"carbonochloridothioic acid", "The chalcogen forms of the carbonohalidic acids"},
      {"hexamethyldisilazane", "Silazanes (hexamethyldisilazane) are not read"},
      {"triethylenetetramine", "Polyamines named by their ethylene groups"},
      {"neopentyl glycol", "\"neopentyl glycol\" is not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The forms the messages name read.
  const NameCase cases[] = {
      {"carbonimidic acid diethyl ester", "CCOC(=N)OCC"},
      {"chloro(ethoxy)methanethione", "CCOC(Cl)=S"},
      {"1,1,1-trimethyl-N-(trimethylsilyl)silanamine", "C[Si](C)(C)N[Si](C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Methylene groups make no ethylene polyamine (hexamethylenetetramine is
  // a cage).
  XqChem::XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "hexamethylenetetramine"));
  EXPECT_EQ(messages.Text().find("Polyamines"), std::string::npos) << messages.Text();
}

}  // namespace
