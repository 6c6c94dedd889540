// Record tokenizer of the binary format: the records of a written file come
// back byte for byte; bad lengths give no record and no large buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binarybytes_util.h"
#include "formats_test_util.h"
#include "xqchem/xqbframing.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqtokenizer.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// Exposes the size of the tokenizer's buffer.
class ProbedTokenizer : public XqXqBTokenizer {
 public:
  std::size_t BufferSize() const { return m_buffer.size(); }
};

std::vector<std::string> Records(XqTokenizerBase& tok, const std::string& bytes) {
  XqPlatform::xqisstream in(bytes);
  std::vector<std::string> out;
  for (int i = 0; i < 1000; ++i) {
    std::unique_ptr<std::string> r(tok.NextRecord(in));
    if (!r) break;
    out.push_back(*r);
  }
  return out;
}

std::string Concat(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& p : parts) all += p;
  return all;
}

}  // namespace

TEST(BinaryRecordTokenizer, WrittenFileComesBackByteForByte) {
  std::vector<XqGraphMol> mols;
  for (const char* smi : {"CCO", "c1ccccc1C(=O)[O-]", "N[C@@H](C)C(=O)O", "[Na+].[Cl-]"})
    mols.push_back(XqTest::FromSmiles(smi, smi));
  std::vector<XqMolBase*> ptrs;
  for (XqGraphMol& m : mols) ptrs.push_back(&*m);
  const std::string file = XqTest::WriteToString(XqFormat::BinaryV2, ptrs);
  ASSERT_FALSE(file.empty());

  std::unique_ptr<XqTokenizerBase> tok(XqCreateTokenizer(XqFormat::BinaryV2, 0));
  ASSERT_NE(tok, nullptr);
  const std::vector<std::string> records = Records(*tok, file);
  EXPECT_EQ(Concat(records), file);
  // As many records as the framing counts.
  XqPlatform::xqisstream counting(file);
  int count = 0;
  ASSERT_EQ(XqSystem::XqBCountRecords(counting, count), XqSystem::XqBSuccess);
  EXPECT_EQ(records.size(), static_cast<std::size_t>(count));
  // Each record is whole: tag, length, exactly its payload.
  for (const std::string& r : records) {
    XqPlatform::xqisstream one(r);
    EXPECT_EQ(XqSystem::XqBSkipRecord(one), XqSystem::XqBSuccess);
    EXPECT_EQ(one.get(), -1);
  }
  // The records, one after another, read as the molecules of the file.
  xqmolistream is;
  is.SetFormat(XqFormat::BinaryV2);
  is.openstring(Concat(records));
  XqGraphMolImpl mol;
  for (XqGraphMol& m : mols) {
    ASSERT_TRUE(XqReadMolFromStream(is, mol));
    EXPECT_EQ(XqTest::Write(mol, 0x64), XqTest::Write(*m, 0x64));
  }
}

TEST(BinaryRecordTokenizer, LargePayloadGrowsTheBuffer) {
  const std::string payload(200000, 'x');
  xqmolostream os;
  os.SetFormat(XqFormat::BinaryV2);
  os.openstring(false);
  ASSERT_TRUE(XqSystem::XqBWriteRecord(os.GetCurrent(), "SomeRecord", payload));
  const std::string file = os.GetString();
  ProbedTokenizer tok;
  EXPECT_EQ(Records(tok, file), std::vector<std::string>{file});
  EXPECT_EQ(tok.BufferSize(), 262144u);
}

TEST(BinaryRecordTokenizer, BadLengthsGiveNoRecord) {
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  // A length of 2^31 with a few bytes behind it: no record, and the buffer
  // keeps its first size.
  std::string huge;
  huge.push_back(1);
  XqSystem::XqBAppendDataLength(huge, 1ull << 31);
  huge += std::string(100, 'y');
  ProbedTokenizer tok;
  EXPECT_TRUE(Records(tok, huge).empty());
  EXPECT_EQ(tok.BufferSize(), 65536u);
  // A length beyond 32 bits and a zero length.
  std::string wide;
  wide.push_back(1);
  XqSystem::XqBAppendDataLength(wide, 1ull << 40);
  wide += "abc";
  EXPECT_TRUE(Records(tok, wide).empty());
  std::string zero;
  zero.push_back(1);
  XqSystem::XqBAppendDataLength(zero, 0);
  zero += "abc";
  EXPECT_TRUE(Records(tok, zero).empty());
  EXPECT_NE(capture.Text().find("XqBReadDataLength failed in XqXqBTokenizer"), std::string::npos);
  // An empty input gives no record and no message.
  capture.TakeText();
  EXPECT_TRUE(Records(tok, "").empty());
  EXPECT_EQ(capture.TakeText(), "");
}
