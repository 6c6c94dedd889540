// Alkylene esters and halides named by class words, two groups on
// hydrazine, alkylidene copies on ring ketones, "O-" before phenol, and
// E/Z and R/S letters on the copies of multiplied parents and on the bonds
// that prefixes make. Expected structures are OPSIN's or, where OPSIN reads
// another compound, written by hand from the name's meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The ring's group names the count of groups on the acid: the cyclic
// phosphate without a cation is the neutral ester, as "diethyl phosphate"
// is (OPSIN leaves a lone anion).
TEST(DerivativeStereoContextReadings, CyclicPhosphateEstersAreNeutral) {
  const NameCase cases[] = {
      {"ethylene phosphate", "OP1(=O)OCCO1"},
      {"propylene phosphate", "CC1COP(=O)(O)O1"},
      {"sodium ethylene phosphate", "[Na+].[O-]P1(=O)OCCO1"},
      {"ethylene sulfate", "O=S1(=O)OCCO1"},
      {"methylene sulfate", "O=S1(=O)OCO1"},
      {"ethylene carbonate", "O=C1OCCO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "ethylene chloride" is the old name of ethylene dichloride.
TEST(DerivativeStereoContextReadings, AlkyleneHalidesWithoutCount) {
  const NameCase cases[] = {
      {"ethylene chloride", "ClCCCl"},    {"ethylene bromide", "BrCCBr"},
      {"ethylene iodide", "ICCI"},        {"propylene chloride", "CC(Cl)CCl"},
      {"propylene bromide", "CC(Br)CBr"}, {"ethylene cyanide", "N#CCCC#N"},
      {"ethylene dichloride", "ClCCCl"},  {"propylene dichloride", "CC(Cl)CCl"},
      {"methylene chloride", "ClCCl"},    {"ethane-1,2-diyl dibromide", "BrCCBr"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// 1,1- or 1,2-: two unlocated copies of one group on hydrazine name neither
// (unlike groups keep the reading of a run on one nitrogen).
TEST(DerivativeStereoContextReadings, TwoGroupsOnHydrazine) {
  const char* message = "Two unlocated groups on hydrazine";
  const FailCase failures[] = {
      {"dimethylhydrazine", message}, {"diphenylhydrazine", message},
      {"diethylhydrazine", message},  {"dimethylhydrazine dihydrochloride", message},
      {"dibenzylhydrazine", message}, {"dimethylhydrazinium chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,1-dimethylhydrazine", "CN(C)N"},
      {"1,2-dimethylhydrazine", "CNNC"},
      {"N,N-dimethylhydrazine", "CN(C)N"},
      {"methylhydrazine", "CNN"},
      {"trimethylhydrazine", "CNN(C)C"},
      {"tetramethylhydrazine", "CN(C)N(C)C"},
      {"1,2-dimethylhydrazine dihydrochloride", "CNNC.Cl.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two alkylidene copies on a ring ketone flank its C=O, as the double
// aldol condensation makes them.
TEST(DerivativeStereoContextReadings, AlkylideneCopiesBesideRingKetone) {
  const NameCase cases[] = {
      {"dibenzylidenecyclohexanone", "O=C1C(=Cc2ccccc2)CCCC1=Cc1ccccc1"},
      {"dibenzylidenecyclopentanone", "O=C1C(=Cc2ccccc2)CCC1=Cc1ccccc1"},
      {"dibenzylidenecyclohexan-1-one", "O=C1C(=Cc2ccccc2)CCCC1=Cc1ccccc1"},
      {"bis(benzylidene)cyclohexanone", "O=C1C(=Cc2ccccc2)CCCC1=Cc1ccccc1"},
      {"dimethylenecyclohexanone", "C=C1CCCC(=C)C1=O"},
      {"dibenzylidenepiperidin-4-one", "O=C1C(=Cc2ccccc2)CNCC1=Cc1ccccc1"},
      {"dibenzylidene-4-methylcyclohexanone", "CC1CC(=Cc2ccccc2)C(=O)C(=Cc2ccccc2)C1"},
      {"(E,E)-dibenzylidenecyclohexanone", "O=C1/C(=C/c2ccccc2)CCC/C1=C\\c1ccccc1"},
      // One group, or located ones, keep their reading.
      {"benzylidenecyclohexanone", "O=C1CCCCC1=Cc1ccccc1"},
      {"2,6-dibenzylidenecyclohexanone", "O=C1C(=Cc2ccccc2)CCCC1=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Alike letters without locants take one each of the double bonds that
// the prefixes made on acetone; a mixed pair leaves their order open.
TEST(DerivativeStereoContextReadings, LettersOnBondsThatPrefixesMake) {
  const NameCase cases[] = {
      {"(E,E)-dibenzylideneacetone", "O=C(/C=C/c1ccccc1)/C=C/c1ccccc1"},
      {"(Z,Z)-dibenzylideneacetone", "O=C(/C=C\\c1ccccc1)/C=C\\c1ccccc1"},
      {"(E,E)-dibenzalacetone", "O=C(/C=C/c1ccccc1)/C=C/c1ccccc1"},
      {"(E)-benzylideneacetone", "CC(=O)/C=C/c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"(E,Z)-dibenzylideneacetone", "could name more than one double bond"},
      {"(E)-dibenzylideneacetone", "could name more than one double bond"},
      // Two letters for the one stereo double bond of stilbene.
      {"(E,E)-stilbene", "names no stereocentre or double bond"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Primed locants in the stereo list name the copies of multiplied parents.
TEST(DerivativeStereoContextReadings, PrimedStereoOnMultipliedParents) {
  const NameCase cases[] = {
      {"(2E,2'E)-3,3'-oxydiacrylic acid", "O=C(O)/C=C/O/C=C/C(=O)O"},
      {"(2E,2'E)-3,3'-oxybis(prop-2-enoic acid)", "O=C(O)/C=C/O/C=C/C(=O)O"},
      {"(2E,4E,2'E,4'E)-5,5'-oxybis(penta-2,4-dienoic acid)", "O=C(O)/C=C/C=C/O/C=C/C=C/C(=O)O"},
      {"(2R,2'R)-2,2'-oxydipropanoic acid", "C[C@@H](O[C@H](C)C(=O)O)C(=O)O"},
      {"(2R,2'S)-2,2'-oxydipropanoic acid", "C[C@H](O[C@H](C)C(=O)O)C(=O)O"},
      {"(2S,2'S)-2,2'-oxydipropan-1-ol", "C[C@@H](CO)O[C@@H](C)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // No third copy.
      {"(2E,2''E)-3,3'-oxydiacrylic acid", "names no stereocentre or double bond"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An upper-case "O-" before a group that could take phenol's oxygen names
// the oxygen or the ortho place; before other groups it stays ortho.
TEST(DerivativeStereoContextReadings, OxygenLetterBeforePhenol) {
  const char* message = "\"O-\" before a group on phenol";
  const FailCase failures[] = {
      {"O-methylphenol", message},
      {"O-deuteriophenol", message},
      {"O-ethylphenol", message},
      {"O-acetylphenol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"O-bromophenol", "Oc1ccccc1Br"},      {"O-nitrophenol", "O=N(=O)c1ccccc1O"},
      {"o-deuteriophenol", "[2H]c1ccccc1O"}, {"o-methylphenol", "Cc1ccccc1O"},
      {"2-deuteriophenol", "[2H]c1ccccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A CAS ratio of one anion to fewer cations than its charge takes: the
// anion keeps its acid hydrogens (tetrabutylammonium hydrogen sulfate).
TEST(DerivativeStereoContextReadings, RatioLeavesAcidHydrogens) {
  const NameCase cases[] = {
      {"1-Butanaminium, N,N,N-tributyl-, sulfate (1:1)", "CCCC[N+](CCCC)(CCCC)CCCC.OS(=O)(=O)[O-]"},
      {"Methanaminium, N,N,N-trimethyl-, sulfate (1:1)", "C[N+](C)(C)C.OS(=O)(=O)[O-]"},
      {"Methanaminium, N,N,N-trimethyl-, phosphate (1:1)", "C[N+](C)(C)C.OP(=O)(O)[O-]"},
      {"Pyridinium, 1-methyl-, sulfate (1:1)", "C[n+]1ccccc1.OS(=O)(=O)[O-]"},
      // Ratios that the balance already meets keep their reading.
      {"Methanaminium, N,N,N-trimethyl-, sulfate (2:1)",
       "C[N+](C)(C)C.C[N+](C)(C)C.[O-]S(=O)(=O)[O-]"},
      {"Methanaminium, N,N,N-trimethyl-, chloride (1:1)", "C[N+](C)(C)C.[Cl-]"},
      {"Sulfuric acid, sodium salt (1:2)", "[Na+].[Na+].[O-]S(=O)(=O)[O-]"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
