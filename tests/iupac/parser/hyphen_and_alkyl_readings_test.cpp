// Alkyl groups run together before acetamide and before the words with a
// central atom, and a located stretch ended by a hyphen before an unlocated
// group: names once read as another molecule than a chemist means. Expected
// structures are OPSIN's unless a comment says otherwise; names whose meaning
// is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The amide nitrogen takes two alkyl groups; three or more that all fit on
// the acetyl's methyl are its ("trimethylacetamide" is pivalamide).
TEST(HyphenAndAlkylReadings, AlkylsBeyondTheAmideNitrogenGoToTheAcylCarbon) {
  const NameCase cases[] = {
      {"trimethylacetamide", "CC(C)(C)C(N)=O"},
      {"triethylacetamide", "CCC(CC)(CC)C(N)=O"},
      {"ethyldimethylacetamide", "CCC(C)(C)C(N)=O"},
      {"trichloroacetamide", "ClC(Cl)(Cl)C(N)=O"},
      {"N-phenyltrimethylacetamide", "CC(C)(C)C(=O)Nc1ccccc1"},
      {"trimethylacetic acid", "CC(C)(C)C(O)=O"},
      {"trimethylacetyl chloride", "CC(C)(C)C(Cl)=O"},
      {"trimethylacetonitrile", "CC(C)(C)C#N"},
      // Two groups stay on the nitrogen.
      {"dimethylacetamide", "CN(C)C(C)=O"},
      {"N,N-dimethylacetamide", "CN(C)C(C)=O"},
      {"dimethylformamide", "CN(C)C=O"},
      // By hand, the usage of the solvent names (OPSIN puts them on carbon):
      // N,N-diethylacetamide and N-methylacetamide.
      {"diethylacetamide", "CCN(CC)C(C)=O"},
      {"methylacetamide", "CNC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: a third group on the formyl carbon would make the name an
  // acetamide's (N,N-dimethylacetamide), which no chemist names so.
  const FailCase failures[] = {
      {"trimethylformamide", "before formamide than its nitrogen takes"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An aryl before an alkyl in a run before a word with a central atom sits at
// the far end of that alkyl, as before an amine.
TEST(HyphenAndAlkylReadings, ArylBeforeAlkylRunGoesToTheAlkylsFarEnd) {
  const NameCase cases[] = {
      {"phenylethylmethylphosphine", "CPCCc1ccccc1"},
      {"phenylethylmethylarsine", "C[AsH]CCc1ccccc1"},
      {"phenylethylmethylstibine", "C[SbH]CCc1ccccc1"},
      {"phenylethylmethylbismuthine", "C[BiH]CCc1ccccc1"},
      {"phenylethyldimethylphosphine", "CP(C)CCc1ccccc1"},
      {"phenylpropylmethylphosphine", "CPCCCc1ccccc1"},
      {"phenylethylphosphine", "PCCc1ccccc1"},
      {"phenylethylmethylphosphine oxide", "CP(=O)CCc1ccccc1"},
      {"phenylethylmethylphosphonium chloride", "C[PH2+]CCc1ccccc1.[Cl-]"},
      {"phenylethyltriphenylphosphonium", "c1ccc(cc1)[P+](CCc1ccccc1)(c1ccccc1)c1ccccc1"},
      {"phenylethylsilane", "[SiH3]CCc1ccccc1"},
      {"phenylethylmethylsilane", "C[SiH2]CCc1ccccc1"},
      {"phenylethyldimethylsilane", "C[SiH](C)CCc1ccccc1"},
      {"phenylethyltrimethylsilane", "C[Si](C)(C)CCc1ccccc1"},
      {"phenylethylgermane", "[GeH3]CCc1ccccc1"},
      // Unchanged: the amines.
      {"phenylethylmethylamine", "CNCCc1ccccc1"},
      {"phenylethylamine", "NCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located stretch ended by a hyphen before an unlocated group that has the
// same positions: where the parent would keep the stretch on one atom and
// the group on another, the name does not tell which one carries it.
TEST(HyphenAndAlkylReadings, StretchBeforeUnlocatedGroupElsewhereFails) {
  const char* message = "which one carries them is not named";
  const FailCase failures[] = {
      {"4-nitro-benzylbutanoic acid", message},
      {"4-nitro-benzylcyclohexane", message},
      {"3-methyl-benzylbutanoic acid", message},
      {"ethyl 4-nitro-benzylbutanoate", message},
      // Read once as 2-chloro-2-phenylacetic acid; OPSIN and most chemists
      // mean (2-chlorophenyl)acetic acid, and both are molecules.
      {"2-chloro-phenylacetic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Unchanged (OPSIN): a located group after the hyphen, a parent that is
  // the group after the hyphen, a stretch the parent cannot hold.
  const NameCase cases[] = {
      {"2-chloro-N-methylacetamide", "CNC(=O)CCl"},
      {"4-chloro-3-methylphenol", "Cc1cc(O)ccc1Cl"},
      {"4-chloro-benzoic acid", "OC(=O)c1ccc(Cl)cc1"},
      {"2-amino-3-methylbutanoic acid", "CC(C)C(N)C(O)=O"},
      {"4-nitro-phenylacetic acid", "OC(=O)Cc1ccc(cc1)N(=O)=O"},
      {"4-chloro-benzyl alcohol", "OCc1ccc(Cl)cc1"},
      {"4-nitro-benzylamine", "NCc1ccc(cc1)N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
