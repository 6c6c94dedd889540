// Every format code that the format table marks readable or writable reaches
// a reader or writer through the dispatch. The codes whose branch is not in
// this build are listed; the test fails when a branch is lost and when a new
// branch lands without its code leaving the list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats_test_util.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqgraphmol.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// Codes marked readable or writable whose branch has not landed yet.
const std::set<unsigned> kReadGaps = {};
const std::set<unsigned> kWriteGaps = {};

}  // namespace

TEST(DispatchBranches, EveryReadableCodeReachesItsReader) {
  for (unsigned code = 1; code < XqFormat::Count; ++code) {
    if (!XqIsReadableFormat(code)) {
      EXPECT_FALSE(kReadGaps.count(code)) << code;
      continue;
    }
    XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
    xqmolistream is;
    is.SetFormat(code);
    is.openstring(std::string());
    XqGraphMolImpl mol;
    XqReadMolFromStream(is, mol);
    const bool reached = capture.Text().find("File format not supported for reading.") == std::string::npos;
    EXPECT_EQ(reached, !kReadGaps.count(code)) << "format " << code << " " << XqGetFormatName(code);
  }
}

TEST(DispatchBranches, EveryWritableCodeReachesItsWriter) {
  for (unsigned code = 1; code < XqFormat::Count; ++code) {
    if (!XqIsWritableFormat(code)) {
      EXPECT_FALSE(kWriteGaps.count(code)) << code;
      continue;
    }
    XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
    XqGraphMol mol = XqTest::FromSmiles("NCC(=O)NCC(=O)O", "glycylglycine");
    const std::string text = XqTest::WriteToString(code, {&*mol});
    const bool reached =
        capture.Text().find("Output molecule format not correctly defined.") == std::string::npos;
    EXPECT_EQ(reached, !kWriteGaps.count(code)) << "format " << code << " " << XqGetFormatName(code);
    EXPECT_EQ(!text.empty(), reached) << "format " << code;
  }
}
