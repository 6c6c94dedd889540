// Groups named on a hydrazone or oxime class word: only the word's terminal
// atom has hydrogens to replace, so multiplied copies ("acetone
// dimethylhydrazone") and numbered groups ("2,2-dimethylhydrazone") all go
// there; more than it takes fail. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Multiplied copies of one group go together on the terminal nitrogen,
// never one copy on the other (which made an ethyl- or butan-2-ylhydrazone).
TEST(HydrazoneClassReadings, MultipliedGroupsOnTheTerminalNitrogen) {
  const NameCase cases[] = {
      {"acetone dimethylhydrazone", "CN(N=C(C)C)C"},
      {"cyclohexanone dimethylhydrazone", "CN(N=C1CCCCC1)C"},
      {"butan-2-one dimethylhydrazone", "CN(N=C(C)CC)C"},
      {"acetone diethylhydrazone", "C(C)N(N=C(C)C)CC"},
      {"acetone dipropylhydrazone", "C(CC)N(N=C(C)C)CCC"},
      {"acetone dibenzylhydrazone", "C(C1=CC=CC=C1)N(N=C(C)C)CC1=CC=CC=C1"},
      {"acetone bis(2-hydroxyethyl)hydrazone", "OCCN(N=C(C)C)CCO"},
      {"acetone di(propan-2-yl)hydrazone", "CC(C)N(N=C(C)C)C(C)C"},
      {"acetone bis(trimethylsilyl)hydrazone", "C[Si](C)(C)N(N=C(C)C)[Si](C)(C)C"},
      {"benzaldehyde dimethylhydrazone", "CN(N=CC1=CC=CC=C1)C"},
      {"acetaldehyde dimethylhydrazone", "CN(N=CC)C"},
      {"benzaldehyde diphenylhydrazone", "C1(=CC=CC=C1)N(N=CC1=CC=CC=C1)C1=CC=CC=C1"},
      {"4-chlorobenzaldehyde dimethylhydrazone", "CN(N=CC1=CC=C(C=C1)Cl)C"},
      {"2-methylcyclohexanone dimethylhydrazone", "CN(N=C1C(CCCC1)C)C"},
      {"acetone dimethylhydrazone hydrochloride", "Cl.CN(N=C(C)C)C"},
      // Readings that were right keep them.
      {"acetone N,N-dimethylhydrazone", "CN(N=C(C)C)C"},
      {"acetone methylhydrazone", "CNN=C(C)C"},
      {"acetone phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C"},
      // Nitro groups as this toolkit writes them, N(=O)=O (by hand from
      // OPSIN's charge-separated form).
      {"acetone 2,4-dinitrophenylhydrazone", "CC(=NNc1ccc(cc1N(=O)=O)N(=O)=O)C"},
      {"acetone trimethylsilylhydrazone", "C[Si](C)(C)NN=C(C)C"},
      {"acetone O-methyloxime", "CON=C(C)C"},
      {"acetone methyloxime", "CON=C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted headings.
  const NameCase cas[] = {
      {"2-Propanone, dimethylhydrazone", "CN(N=C(C)C)C"},
      {"Benzaldehyde, 4-chloro-, dimethylhydrazone", "CN(N=CC1=CC=C(C=C1)Cl)C"},
      {"2-Propanone, O-methyloxime", "CON=C(C)C"},
      {"Butanal, 3-methyl-, hydrazone", "CC(CC=NN)C"},
      {"Cyclohexanone, 2-methyl-, oxime", "CC1C(CCCC1)=NO"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Numbered groups on a hydrazone word name its nitrogens, never the carbonyl
// parent's atoms. The nitrogen on the carbon has no hydrogen, so one locant 1
// or 2 (CAS counts from the carbon, the hydrazine's own numbering from the
// other end) names the terminal nitrogen either way.
TEST(HydrazoneClassReadings, NumberedGroupsOnTheTerminalNitrogen) {
  const NameCase cases[] = {
      {"acetone 1,1-dimethylhydrazone", "CN(N=C(C)C)C"},
      {"acetone 1-methylhydrazone", "CNN=C(C)C"},
      {"acetone 2-methylhydrazone", "CNN=C(C)C"},
      // OPSIN fails these; worked by hand from the CAS numbering (N1 on the
      // carbon, N2 the terminal nitrogen).
      {"acetone 2,2-dimethylhydrazone", "CN(C)N=C(C)C"},
      {"acetone 2,2-diphenylhydrazone", "c1ccc(cc1)N(N=C(C)C)c1ccccc1"},
      {"acetone 2-methyl-2-phenylhydrazone", "CN(N=C(C)C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS headings, which number the hydrazone so: OPSIN reads the first, the
  // others are worked by hand.
  const NameCase cas[] = {
      {"2-Propanone, 2-phenylhydrazone", "C1(=CC=CC=C1)NN=C(C)C"},
      {"2-Propanone, 2,2-dimethylhydrazone", "CN(C)N=C(C)C"},
      {"Benzaldehyde, 4-chloro-, 2,2-dimethylhydrazone", "CN(C)N=Cc1ccc(Cl)cc1"},
      {"Ethanone, 1-phenyl-, 2-(2,4-dinitrophenyl)hydrazone",
       "CC(=NNc1ccc(cc1N(=O)=O)N(=O)=O)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// More groups than the terminal atom has hydrogens, or locants that name two
// nitrogens: no copy goes on another, no group on the parent.
TEST(HydrazoneClassReadings, GroupsTheTerminalAtomCannotTake) {
  const FailCase failures[] = {
      {"acetone dimethyloxime", "2 groups are named before \"oxime\", whose terminal atom takes 1"},
      {"acetone dimethylthioxime",
       "2 groups are named before \"thioxime\", whose terminal atom takes 1"},
      {"acetone trimethylhydrazone",
       "3 groups are named before \"hydrazone\", whose terminal atom takes 2"},
      {"acetone tetramethylhydrazone",
       "4 groups are named before \"hydrazone\", whose terminal atom takes 2"},
      {"acetone 1,2-dimethylhydrazone", "The locants before \"hydrazone\" name no one nitrogen"},
      {"acetone 3-methylhydrazone", "The locants before \"hydrazone\" name no one nitrogen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An alkyl run together with the aryl of "phenylhydrazone", and two unlike
// groups: all are the terminal nitrogen's, its only atom with hydrogens. An
// unlocated methyl on the ring would leave its place open. OPSIN's
// structures.
TEST(HydrazoneClassReadings, UnlikeGroupsOnTheTerminalNitrogen) {
  const NameCase cases[] = {
      {"acetone methylphenylhydrazone", "CN(N=C(C)C)C1=CC=CC=C1"},
      {"acetone ethylphenylhydrazone", "C(C)N(N=C(C)C)C1=CC=CC=C1"},
      {"acetone benzylphenylhydrazone", "C(C1=CC=CC=C1)N(N=C(C)C)C1=CC=CC=C1"},
      {"cyclohexanone methylphenylhydrazone", "CN(N=C1CCCCC1)C1=CC=CC=C1"},
      {"benzaldehyde methylphenylhydrazone", "CN(N=CC1=CC=CC=C1)C1=CC=CC=C1"},
      {"acetone methylphenylhydrazone hydrochloride", "Cl.CN(N=C(C)C)C1=CC=CC=C1"},
      {"acetone ethylmethylhydrazone", "C(C)N(N=C(C)C)C"},
      // Located and bracketed ring groups stay on the ring.
      {"acetone 2-methylphenylhydrazone", "CC1=C(C=CC=C1)NN=C(C)C"},
      {"acetone (2-methylphenyl)hydrazone", "CC1=C(C=CC=C1)NN=C(C)C"},
      // OPSIN's, with the nitro groups written uncharged as this parser
      // builds them.
      {"acetone 2,4-dinitrophenylhydrazone", "O=N(=O)C1=C(C=CC(=C1)N(=O)=O)NN=C(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
