// Counted anions beside a cation named without a count: the anion's count
// is its count in the formula, as in "calcium dichloride", so the one cation
// carries all the charge. A cation of one charge takes the rest on its
// other saturated amine nitrogens (the diamine's salt with two acids);
// without such a nitrogen, or with more than the count charges, the name
// fails instead of doubling the cation. Expected structures are written by
// hand from the names' meaning (OPSIN doubles the cation of these names);
// the unchanged readings are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The second nitrogen of a diamine cation takes the second charge:
// piperazine-1,4-diium, hydrazinediium, ethane-1,2-diaminium.
TEST(CountedAnionCationReadings, DiamineCationTakesTheCount) {
  const NameCase cases[] = {
      {"piperazinium dichloride", "[NH2+]1CC[NH2+]CC1.[Cl-].[Cl-]"},
      {"piperazinium dibromide", "[NH2+]1CC[NH2+]CC1.[Br-].[Br-]"},
      // The nitrate ion as the reader writes it.
      {"piperazinium dinitrate", "[NH2+]1CC[NH2+]CC1.[O-]N(=O)=O.[O-]N(=O)=O"},
      {"piperazinium diacetate", "[NH2+]1CC[NH2+]CC1.CC(=O)[O-].CC(=O)[O-]"},
      {"piperazinium dichloride monohydrate", "[NH2+]1CC[NH2+]CC1.[Cl-].[Cl-].O"},
      {"hydrazinium dichloride", "[NH3+][NH3+].[Cl-].[Cl-]"},
      {"hydrazinium diperchlorate", "[NH3+][NH3+].[O-]Cl(=O)(=O)=O.[O-]Cl(=O)(=O)=O"},
      {"2-aminoethylammonium dichloride", "[NH3+]CC[NH3+].[Cl-].[Cl-]"},
      {"4-methylpiperazin-1-ium dichloride", "C[NH+]1CC[NH2+]CC1.[Cl-].[Cl-]"},
      {"1,4-diazabicyclo[2.2.2]octan-1-ium dichloride", "[NH+]12CC[NH+](CC1)CC2.[Cl-].[Cl-]"},
      // Three anions, three amine nitrogens.
      {"1-(2-aminoethyl)piperazinium trichloride", "[NH3+]CC[NH+]1CC[NH2+]CC1.[Cl-].[Cl-].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Readings that stay: the charged forms written out, the cation counted,
// an anion without a count (the smallest neutral ratio), a cation of two
// charges, and the CAS ratio of the neutral base with its acid.
TEST(CountedAnionCationReadings, OtherFormsStay) {
  const NameCase cases[] = {
      {"piperazine-1,4-diium dichloride", "[NH2+]1CC[NH2+]CC1.[Cl-].[Cl-]"},
      {"ethane-1,2-diaminium dichloride", "[NH3+]CC[NH3+].[Cl-].[Cl-]"},
      {"piperazinium chloride", "[NH2+]1CCNCC1.[Cl-]"},
      {"hydrazinium chloride", "[NH3+]N.[Cl-]"},
      {"piperazinium sulfate", "[NH2+]1CCNCC1.[NH2+]1CCNCC1.[O-]S(=O)(=O)[O-]"},
      {"tetraethylammonium sulfate", "CC[N+](CC)(CC)CC.CC[N+](CC)(CC)CC.[O-]S(=O)(=O)[O-]"},
      {"bis(tetraethylammonium) sulfate", "CC[N+](CC)(CC)CC.CC[N+](CC)(CC)CC.[O-]S(=O)(=O)[O-]"},
      {"guanidinium carbonate", "NC(N)=[NH2+].NC(N)=[NH2+].[O-]C([O-])=O"},
      {"diammonium sulfate", "[NH4+].[NH4+].[O-]S(=O)(=O)[O-]"},
      {"tetrabutylammonium tribromide", "CCCC[N+](CCCC)(CCCC)CCCC.Br[Br-]Br"},
      // A counted phosphate word the cations cannot balance one by one is
      // the condensed anion, in lowest terms: (NH4)4P2O7, not six ammonium
      // ions and two phosphates.
      {"ammonium diphosphate", "[NH4+].[NH4+].[NH4+].[NH4+].[O-]P([O-])(=O)OP(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Piperazine, hydrochloride (1:2)", "N1CCNCC1.Cl.Cl"},
      {"1,2-Ethanediamine, hydrochloride (1:2)", "NCCN.Cl.Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A cation with no second amine nitrogen has no charge for the count to
// balance; one with more than the count asks for leaves the place open.
TEST(CountedAnionCationReadings, CountWithoutChargeFails) {
  const char* none = "The count of the anion asks for more charges than the cation named once has";
  const char* choice =
      "The count of the anion asks for more charges on the cation named once, and the name does "
      "not say which of its nitrogens take them";
  const FailCase failures[] = {
      {"tetraethylammonium dichloride", none},
      {"tetramethylammonium dihydroxide", none},
      {"tetrabutylammonium diperchlorate", none},
      {"pyridinium dichloride", none},
      {"1-methylpyridinium diiodide", none},
      {"anilinium dichloride", none},
      {"ammonium dichloride", none},
      {"methylammonium dinitrate", none},
      {"triethylammonium diacetate", none},
      {"guanidinium dichloride", none},
      {"imidazolium dichloride", none},
      {"morpholinium dichloride", none},
      {"tetraphenylphosphonium dibromide", none},
      {"trimethylsulfonium diiodide", none},
      {"choline dichloride", none},
      {"tetraethylammonium dichloride dihydrate", none},
      // Piperazine has two nitrogens, not three.
      {"piperazinium trichloride", none},
      {"1-(2-aminoethyl)piperazinium dichloride", choice},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The diammonium word of an alkylene is no word of the vocabulary: the
// failure names the forms that read instead of a bare caret.
TEST(CountedAnionCationReadings, AlkyleneDiammoniumWordsAreExplained) {
  const char* unread = "Diammonium words of an alkylene (ethylenediammonium) are not read";
  const FailCase failures[] = {
      {"ethylenediammonium dichloride", unread},
      {"ethylenediammonium sulfate", unread},
      {"propylenediammonium dichloride", unread},
      {"N,N'-dimethylethylenediammonium dibromide", unread},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
