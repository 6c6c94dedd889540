// R and S on the sulfur of sulfoxides, sulfinates and sulfinamides: three
// neighbours and a lone pair, which ranks lowest. Expected structures are
// OPSIN's; their CIP labels were checked with RDKit.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(StereoSulfinylReadings, SulfinylSulfurTakesItsDescriptor) {
  const NameCase cases[] = {
      {"(R)-(methylsulfinyl)benzene", "C[S@@](=O)c1ccccc1"},
      {"(S)-(methylsulfinyl)benzene", "C[S@](=O)c1ccccc1"},
      {"(S)-methylsulfinylbenzene", "C[S@](=O)c1ccccc1"},
      {"(R)-(methanesulfinyl)benzene", "C[S@@](=O)c1ccccc1"},
      {"(R)-1-methyl-4-(methylsulfinyl)benzene", "Cc1ccc([S@@](C)=O)cc1"},
      {"(R)-1-(methylsulfinyl)butane", "CCCC[S@@](C)=O"},
      // Class names of the sulfoxide, and the sulfinate ester and amide.
      {"(S)-methyl phenyl sulfoxide", "C[S@](=O)c1ccccc1"},
      {"(R)-methyl p-tolyl sulfoxide", "Cc1ccc([S@@](C)=O)cc1"},
      {"methyl (S)-benzenesulfinate", "CO[S@](=O)c1ccccc1"},
      {"(S)-N,N-dimethylbenzenesulfinamide", "CN(C)[S@@](=O)c1ccccc1"},
      {"(R)-2-methylpropane-2-sulfinamide", "CC(C)(C)[S@](N)=O"},
      {"(S)-ethyl methyl sulfoxide", "CC[S@](C)=O"},
      // Selenium alike; a ring sulfur takes its locant beside a carbon centre.
      {"(R)-(methylseleninyl)benzene", "C[Se@@](=O)c1ccccc1"},
      {"(1R,2R)-2-methylthiolane 1-oxide", "C[C@@H]1CCC[S@]1=O"},
      // The sulfur of a sulfite ester takes none: the one centre is carbon.
      {"(S)-propylene sulfite", "C[C@H]1COS(=O)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A sulfur whose two groups are alike is no stereocentre; beside a carbon
// centre, one descriptor without a locant could name either.
TEST(StereoSulfinylReadings, DescriptorsWithoutOneSulfinylPlaceFail) {
  const FailCase failures[] = {
      {"(S)-dimethyl sulfoxide", "names no stereocentre or double bond"},
      {"(R)-(methylsulfinyl)methane", "names no stereocentre or double bond"},
      {"(R)-2-(methylsulfinyl)butane", "could name more than one stereocentre"},
      {"(R)-2-methylthiolane 1-oxide", "could name more than one stereocentre"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
