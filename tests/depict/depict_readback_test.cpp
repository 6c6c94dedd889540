// A drawing written as "-depict" writes it (stereo hydrogens made explicit,
// laid out, wedges chosen, a lone mark the reader would correct completed)
// and read back through the MDL reader: the wedges of bridged skeletons
// define the centres they were drawn for, so the molecule comes back with
// the same stereo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depict_test_util.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqdepict/xqdepict.h"
#include "xqtestsupport.h"

namespace {

using namespace XqDepictTest;

std::string Written(XqChem::XqMolBase& mol) {
  XqDepict::XqMakeStereoHydrogensExplicit(mol);
  XqDepict::XqLayout2D(mol);
  if (XqChem::XqAssignWedgeHashBonds(mol) && XqChem::XqHasBadMDLWedges(mol))
    XqChem::XqFixMDLWedges(mol);
  XqChem::xqmolostream os;
  os.SetFormat(9);
  os.openstring(false);
  XqChem::XqWriteMolToStream(os, mol);
  return os.GetString();
}

// Structures: OPSIN's readings of the names.
TEST(DepictReadBack, BridgedCentresComeBackUncorrected) {
  const char* const kCases[] = {
      "C[C@@]12C(C[C@@H](CC1)C2(C)C)=O",      // (1R,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one
      "C[C@]12C(C[C@H](CC1)C2(C)C)=O",        // (1S,4S)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one
      "C[C@]12[C@@H](C[C@H](CC1)C2(C)C)O",    // (1S,2R,4S)-borneol
      "C[C@@]12[C@H](C[C@@H](CC1)C2(C)C)O",   // (1R,2S,4R)-borneol
      "C[C@@]12[C@@H](C[C@@H](CC1)C2(C)C)O",  // (1R,2R,4R)-isoborneol
  };
  for (const char* smiles : kCases) {
    SCOPED_TRACE(smiles);
    auto mol = FromSmiles(smiles);
    const std::string text = Written(**mol);
    const std::string before = XqChem::XqWriteCanonicalIsomericSmiles(**mol);
    XqTest::XqMessageCapture capture;
    XqChem::xqmolistream is;
    is.SetFormat(9);
    is.openstring(text);
    XqChem::XqGraphMol back;
    ASSERT_TRUE(XqChem::XqReadMolFromStream(is, back));
    // A quaternary bridgehead whose exocyclic methyl points away from its
    // three ring bonds carries a second mark, so the reader's single-mark
    // angle rule has nothing to correct.
    EXPECT_TRUE(capture.lines.empty()) << capture.lines.front();
    EXPECT_EQ(XqChem::XqWriteCanonicalIsomericSmiles(*back), before);
  }
}

}  // namespace
