// "-depict" SD output read back with the toolkit's MDL reader: the wedge and
// hash marks define the centres drawn, without a correction message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nomcraft_run.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsmiles.h"
#include "xqtestsupport.h"

using namespace NomcraftTest;
using namespace XqChem;

namespace {

// Expected structures: OPSIN's readings of the names.
struct Case {
  const char* name;
  const char* smiles;
};

const Case kCases[] = {
    {"(1R,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one", "C[C@@]12C(C[C@@H](CC1)C2(C)C)=O"},
    {"(1S,4S)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one", "C[C@]12C(C[C@H](CC1)C2(C)C)=O"},
    {"(1S,2R,4S)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol", "C[C@]12[C@@H](C[C@H](CC1)C2(C)C)O"},
    {"(1R,2S,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol", "C[C@@]12[C@H](C[C@@H](CC1)C2(C)C)O"},
    {"(1R,2R,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol", "C[C@@]12[C@@H](C[C@@H](CC1)C2(C)C)O"},
};

}  // namespace

// The C1 methyl of camphor and borneol points away from the three ring bonds
// of its bridgehead: a lone mark on it would be read as "corrected".
TEST(NomcraftDepictReadBack, BridgeheadCentresReadWithoutCorrection) {
  const std::string dir = MakeTempDir();
  std::string names;
  for (const Case& c : kCases) names += std::string(c.name) + "\n";
  WriteFile(dir + "/names.txt", names);
  const RunResult r =
      RunNomcraft({"-nobanner", "-depict", "-in", "names.txt", "-out", "x.sdf"}, dir);
  ASSERT_EQ(r.status, 0) << r.err;

  XqTest::XqMessageCapture capture;
  xqmolistream is;
  ASSERT_TRUE(is.open((dir + "/x.sdf").c_str()));
  ASSERT_TRUE(is.SetFormat(XqFormat::SDF));
  XqGraphMol mol;
  std::size_t i = 0;
  for (; XqReadMolFromStream(is, *mol); ++i) {
    ASSERT_LT(i, std::size(kCases));
    SCOPED_TRACE(kCases[i].name);
    XqGraphMol expected(1);
    ASSERT_TRUE(XqReadSmilesInto(*expected, kCases[i].smiles));
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mol), XqWriteCanonicalIsomericSmiles(*expected));
  }
  EXPECT_EQ(i, std::size(kCases));
  EXPECT_EQ(capture.lines, std::vector<std::string>{});
}
