// Every builder asked once for every code: known codes build, unknown codes
// fail cleanly (a message, nothing added to the molecule), and nothing leaks
// or is freed twice (the asan preset runs this too).
#include <gtest/gtest.h>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqtokencode.h"
#include "xqtestsupport.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;

// True when the token's fragment exists but has no atom in slot 1: a suffix
// group of it builds its atoms and has no atom to go on from.
bool FragmentWithoutSlotOne(unsigned code) {
  XqGraphMol probe;
  XqTest::XqMessageCapture quiet;
  FragmentPtr f = BuildFragment(*probe, code);
  return f && !f->Slot(1);
}

// Runs one builder call on a fresh molecule; a failed call must leave the
// molecule as it found it and say why.
template <class Call>
void ExpectCleanResult(const char* what, unsigned code, Call call, bool mayLeaveAtoms = false) {
  XqGraphMol mol;
  XqAtomBase* parent = mol->NewAtom(6);
  parent->SetImplicitHCount(4);
  XqTest::XqMessageCapture capture;
  bool ok = call(*mol, parent);
  if (!ok && !mayLeaveAtoms) {
    EXPECT_FALSE(capture.lines.empty()) << what << " " << code;
    EXPECT_EQ(mol->CountAtoms(), 1u) << what << " " << code;
    EXPECT_EQ(mol->CountBonds(), 0u) << what << " " << code;
  } else {
    EXPECT_GT(mol->CountAtoms(), 1u) << what << " " << code;
  }
}

TEST(AllCodes, EveryBuilderAnswersEveryCode) {
  unsigned built[7] = {};
  for (unsigned code = 0; code <= kLastVocabularyCode + 1; ++code) {
    ExpectCleanResult("BuildFragment", code, [&](XqMolBase& m, XqAtomBase*) {
      FragmentPtr f = BuildFragment(m, code);
      built[0] += f != nullptr;
      return f != nullptr;
    });
    ExpectCleanResult("BuildSubstituent", code, [&](XqMolBase& m, XqAtomBase*) {
      bool ok = BuildSubstituent(m, code) != nullptr;
      built[1] += ok;
      return ok;
    });
    ExpectCleanResult("BuildElementHydride", code, [&](XqMolBase& m, XqAtomBase*) {
      FragmentPtr f = BuildElementHydride(m, code, 1421, 1, 0);
      built[2] += f != nullptr;
      return f != nullptr;
    });
    ExpectCleanResult("BuildBridge", code, [&](XqMolBase& m, XqAtomBase*) {
      XqAtomBase* first = nullptr;
      XqAtomBase* last = nullptr;
      bool ok = BuildBridge(m, code, first, last);
      EXPECT_EQ(ok, first != nullptr && last != nullptr);
      built[3] += ok;
      return ok;
    });
    for (bool ionic : {true, false}) {
      ExpectCleanResult("BuildIon", code, [&](XqMolBase& m, XqAtomBase*) {
        bool ok = BuildIon(m, code, ionic);
        built[4] += ok && ionic;
        return ok;
      });
    }
    ExpectCleanResult(
        "BuildSuffixGroup", code,
        [&](XqMolBase& m, XqAtomBase* parent) {
          Fragment given(0);
          bool ok = BuildSuffixGroup(m, code, parent, &given) != nullptr;
          built[5] += ok;
          return ok;
        },
        FragmentWithoutSlotOne(code));
    ExpectCleanResult("BuildFunctionalClassCompound", code, [&](XqMolBase& m, XqAtomBase*) {
      bool ok = BuildFunctionalClassCompound(m, code, 826, 1044);
      built[6] += ok;
      return ok;
    });
  }
  // The tables this library always has.
  EXPECT_EQ(built[1], 352u);  // substituent prefixes
  EXPECT_EQ(built[2], 33u);   // element stems
  EXPECT_EQ(built[3], 9u);    // bridges
  EXPECT_GE(built[4], 62u);   // ions built atom by atom
  EXPECT_GE(built[5], 28u);   // suffix groups of their own
  EXPECT_GE(built[6], 7u);    // acyl groups built here
}

}  // namespace
}  // namespace XqIUPAC
