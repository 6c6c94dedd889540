// Greek-letter positions on one-word chain parents, and the o-, m- and p-
// words after a numeric locant. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// Alpha is the carbon next to the characteristic group's carbon: on
// propionitrile and levulinic acid the nitrile and carboxyl carbons are
// carbon 1, so alpha is carbon 2 and beta carbon 3.
TEST(GreekAndRingLetterReadings, GreekLettersOnNitrileAndKetoAcidChains) {
  const NameCase cases[] = {
      {"beta-aminopropionitrile", "NCCC#N"},
      {"alpha-aminopropionitrile", "NC(C)C#N"},
      {"beta-chloropropionitrile", "ClCCC#N"},
      {"alpha-chloropropionitrile", "ClC(C)C#N"},
      {"beta-(dimethylamino)propionitrile", "CN(C)CCC#N"},
      {"beta,beta'-iminodipropionitrile", "N#CCCNCCC#N"},
      {"alpha-methylpropionitrile", "CC(C)C#N"},
      // Worked by hand: 3-methyl-4-oxopentanoic and 2-methyl-4-oxopentanoic
      // acid.
      {"beta-methyllevulinic acid", "CC(CC(=O)O)C(C)=O"},
      {"alpha-methyllevulinic acid", "CC(CC(C)=O)C(=O)O"},
      // Unchanged: numeric locants, and the unlocated group bonded through
      // oxygen or nitrogen on the cyanoethyl carbon.
      {"3-chloropropionitrile", "ClCCC#N"},
      {"2-chloropropionitrile", "ClC(C)C#N"},
      {"hydroxypropionitrile", "OCCC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On cinnamyl the Greek letters are those of cinnamic acid: alpha is the
// carbon next to the CH2 (carbon 2), beta the one on the ring, as in
// alpha-amylcinnamyl alcohol, 2-benzylideneheptan-1-ol.
TEST(GreekAndRingLetterReadings, GreekLettersOnCinnamyl) {
  const NameCase cases[] = {
      {"alpha-methylcinnamyl alcohol", "CC(CO)=Cc1ccccc1"},
      {"alpha-amylcinnamyl alcohol", "CCCCCC(CO)=Cc1ccccc1"},
      {"alpha-hexylcinnamyl alcohol", "CCCCCCC(CO)=Cc1ccccc1"},
      {"alpha-methylcinnamyl acetate", "CC(=O)OCC(C)=Cc1ccccc1"},
      {"alpha-methylcinnamyl chloride", "CC(CCl)=Cc1ccccc1"},
      {"alpha-methylcinnamylamine", "CC(CN)=Cc1ccccc1"},
      {"beta-methylcinnamyl alcohol", "CC(=CCO)c1ccccc1"},
      // Unchanged: ring positions and the bare group.
      {"4-methoxycinnamyl alcohol", "COc1ccc(C=CCO)cc1"},
      {"cinnamyl alcohol", "OCC=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// After a numeric locant, "p-" and "o-" before a word that only those
// prefixes take (tolyl, toluidino, anisyl) are the ring-position prefixes,
// not the phosphorus and oxygen locants of the form "3-O-methyl".
TEST(GreekAndRingLetterReadings, RingLetterWordAfterNumericLocant) {
  const NameCase cases[] = {
      {"1-p-tolylethanol", "Cc1ccc(cc1)C(C)O"},
      {"2-p-tolylpropan-2-ol", "Cc1ccc(cc1)C(C)(C)O"},
      {"4-p-tolylbutyric acid", "Cc1ccc(cc1)CCCC(=O)O"},
      {"3-o-tolylpropanoic acid", "Cc1ccccc1CCC(=O)O"},
      {"2-p-toluidinobenzoic acid", "Cc1ccc(cc1)Nc1ccccc1C(=O)O"},
      {"2-o-anisidinoethanol", "COc1ccccc1NCCO"},
      {"1,1-di-p-tolylethane", "CC(c1ccc(C)cc1)c1ccc(C)cc1"},
      {"2-p-toluoylbenzoic acid", "Cc1ccc(cc1)C(=O)c1ccccc1C(=O)O"},
      // By hand: p-anisyl before its parent is 4-methoxyphenyl.
      {"3-p-anisylpropanoic acid", "COc1ccc(cc1)CCC(=O)O"},
      // Unchanged: the oxygen locant before other words and before an acyl
      // group, the bracketed forms.
      {"4-O-acetylbenzene-1,4-diol", "CC(=O)Oc1ccc(O)cc1"},
      {"1-(p-tolyl)ethanol", "Cc1ccc(cc1)C(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
