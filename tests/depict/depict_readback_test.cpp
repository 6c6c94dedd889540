// A drawing written as "-depict" writes it (stereo hydrogens made explicit,
// laid out, wedges chosen) and read back through the MDL reader: the wedges
// of bridged skeletons define the centres they were drawn for, so the
// molecule comes back with the same stereo.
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
  XqChem::XqAssignWedgeHashBonds(mol);
  XqChem::xqmolostream os;
  os.SetFormat(9);
  os.openstring(false);
  XqChem::XqWriteMolToStream(os, mol);
  return os.GetString();
}

// Structures: OPSIN's readings of the names.
TEST(DepictReadBack, BridgedCentresComeBackUncorrected) {
  const char* const kCases[] = {
      "C[C@@]12C(C[C@@H](CC1)C2(C)C)=O",    // (1R,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one
      "C[C@]12C(C[C@H](CC1)C2(C)C)=O",      // (1S,4S)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-one
      "C[C@]12[C@@H](C[C@H](CC1)C2(C)C)O",  // (1S,2R,4S)-borneol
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
    // A quaternary bridgehead whose one mark is on its exocyclic methyl,
    // opposite its three ring bonds, is read with a correction message (the
    // reader's single-mark angle rule), but to the centre drawn; nothing else
    // is reported.
    for (const std::string& line : capture.lines)
      EXPECT_EQ(line.rfind("Stereochemistry corrected on atom number ", 0), 0u) << line;
    EXPECT_EQ(XqChem::XqWriteCanonicalIsomericSmiles(*back), before);
  }
}

}  // namespace
