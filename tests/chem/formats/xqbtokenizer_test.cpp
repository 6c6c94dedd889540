// The binary-format record tokenizer, alone and under the threaded streams:
// records come back byte for byte, headers are found in the first record,
// and a length field beyond the input neither gives a record nor makes the
// buffer grow to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqformat.h"
#include "xqchem/xqmolheader.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolthread.h"
#include "xqchem/xqtokenizer.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// The tokenizer with its buffer size in view.
class ProbedXqBTokenizer : public XqXqBTokenizer {
 public:
  std::size_t BufferSize() const { return m_buffer.size(); }
};

XqSystem::XqHeader Header(const char* program) {
  XqSystem::XqHeader header;
  header.SetProgram(program);
  header.SetComment("three molecules");
  return header;
}

// A binary-format file: a header and three molecules.
std::string BinaryFile() {
  xqmolostream os;
  os.SetFormat(XqFormat::BinaryV2);
  os.openstring(false);
  EXPECT_TRUE(XqWriteHeader(os, Header("writer")));
  for (const char* smiles : {"CCO", "c1ccccc1N", "[NH4+].[Cl-]"}) {
    XqGraphMol mol = XqTest::Read(smiles);
    mol->SetTitle(smiles);
    EXPECT_EQ(XqWriteMolToStream(os, mol), 0);
  }
  return os.GetString();
}

}  // namespace

TEST(XqBTokenizer, RecordsComeBackByteForByte) {
  const std::string file = BinaryFile();
  XqPlatform::xqisstream in(file.data(), file.size(), false);
  std::unique_ptr<XqTokenizerBase> tok(XqCreateTokenizer(XqFormat::BinaryV2, 0));
  ASSERT_NE(tok, nullptr);
  std::vector<std::string> records;
  while (std::string* r = tok->NextRecord(in)) {
    records.emplace_back(*r);
    delete r;
  }
  ASSERT_EQ(records.size(), 4u);
  std::string joined;
  for (const std::string& r : records) joined += r;
  EXPECT_EQ(joined, file);

  // Each record alone reads as its molecule.
  xqmolistream one;
  one.SetFormat(XqFormat::BinaryV2);
  one.openstring(records[2]);
  XqGraphMol mol;
  ASSERT_TRUE(XqReadMolFromStream(one, mol));
  EXPECT_STREQ(mol->GetTitle(), "c1ccccc1N");
}

TEST(XqBTokenizer, LengthBeyondTheInputGivesNoRecordAndNoGrowth) {
  // A one-byte tag code, a length of 2^31 and ten bytes of payload.
  std::string bytes(1, '\x05');
  for (unsigned long long v = 1ull << 31; v >= 128; v >>= 7) bytes.push_back(char(v & 0x7F));
  bytes.push_back(char(0x80 | ((1ull << 31) >> 28)));
  bytes += std::string(10, 'x');
  XqPlatform::xqisstream in(bytes.data(), bytes.size(), false);
  ProbedXqBTokenizer tok;
  XqTest::XqQuietMessages quiet;
  EXPECT_EQ(tok.NextRecord(in), nullptr);
  EXPECT_EQ(tok.BufferSize(), 65536u);
  EXPECT_EQ(tok.NextRecord(in), nullptr);

  // A length that does not fit in 32 bits.
  std::string huge(1, '\x05');
  for (int i = 0; i < 5; ++i) huge.push_back('\x7F');
  huge.push_back(char(0x81));
  huge += "payload";
  XqPlatform::xqisstream in2(huge.data(), huge.size(), false);
  EXPECT_EQ(tok.NextRecord(in2), nullptr);
  EXPECT_EQ(tok.BufferSize(), 65536u);
}

TEST(XqBTokenizer, ThreadedStreamsReadAndWriteHeaders) {
  xqmolithread is;
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  ASSERT_TRUE(is.openstring(BinaryFile()));
  XqSystem::XqHeader header;
  ASSERT_TRUE(XqReadHeader(is, header));
  EXPECT_EQ(header.GetProgram(), "writer");
  std::vector<std::string> titles;
  XqGraphMol mol;
  while (XqReadMolFromStream(is, mol)) titles.push_back(mol->GetTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"CCO", "c1ccccc1N", "[NH4+].[Cl-]"}));

  xqmolothread os;
  XqTest::XqMessageCapture capture;
  os.close();
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  EXPECT_FALSE(XqWriteHeader(os, Header("threads")));
  EXPECT_EQ(capture.lines,
            std::vector<std::string>{"Cannot write headers to a closed xqmolothread."});
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(XqWriteHeader(os, Header("threads")));
  XqGraphMol water = XqTest::Read("O");
  water->SetTitle("water");
  ASSERT_EQ(XqWriteMolToStream(os, water), 0);
  const std::string written = os.GetString();

  xqmolistream back;
  back.SetFormat(XqFormat::BinaryV2);
  back.openstring(written);
  XqSystem::XqHeader read;
  ASSERT_TRUE(XqReadHeader(back, read));
  EXPECT_EQ(read.GetProgram(), "threads");
  ASSERT_TRUE(XqReadMolFromStream(back, mol));
  EXPECT_STREQ(mol->GetTitle(), "water");

  // A header is only looked for in binary-format streams.
  xqmolothread text;
  ASSERT_TRUE(text.openstring());
  EXPECT_FALSE(XqWriteHeader(text, Header("x")));
}
