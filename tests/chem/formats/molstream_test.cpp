// Molecule streams: opening by name, gzip, string output, reopening, and
// write failures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "formats_test_util.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqplatform/xqgzstream.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::FromSmiles;

namespace {

std::string TempPath(const std::string& leaf) {
  return ::testing::TempDir() + "xqformats_" + std::to_string(getpid()) + "_" + leaf;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The uncompressed content of a gzip file.
std::string Gunzip(const std::string& path) {
  XqPlatform::xqigzstream in(new XqPlatform::xqifstream(path.c_str()), true);
  std::string out;
  in >> out;
  return out;
}

// A stream class that can be copied, to reach the copy forms of the base.
class CopyableStream : public xqmolstreambase {
 public:
  CopyableStream() = default;
  CopyableStream(const CopyableStream&) = default;
  CopyableStream& operator=(const CopyableStream&) = default;
  bool open(const char*) override { return true; }
  bool SetFormat(unsigned format) override {
    m_format = format;
    return true;
  }
  bool SetFlavor(unsigned format, unsigned flavor) override {
    m_flavors[format] = flavor;
    return true;
  }
  bool close() override { return true; }
};

// A caller's writer for its own record, registered on one stream.
struct CallerWriter : XqSystem::XqWriteFxn<int> {
  const char* GetTag() const override { return "CallerRecord"; }
  CallerWriter* CreateCopy() const override { return new CallerWriter(*this); }
  bool Write(XqPlatform::xqostream&, const int&, XqSystem::XqBinaryIOHandler&) const override {
    return true;
  }
};

bool HasCallerWriter(XqSystem::XqBinaryIOHandler& handler) {
  for (const XqSystem::XqWriteFxnBase* f : handler.WriterList())
    if (std::string(f->GetTag()) == "CallerRecord") return true;
  return false;
}

}  // namespace

TEST(MolStream, CopiesTakeTheFlavoursAndTheHandlersFunctions) {
  CopyableStream source;
  source.SetFormat(XqFormat::BinaryV2);
  source.SetFlavor(XqFormat::MOL2, 0x20);
  ASSERT_TRUE(source.GetBinaryIOHandler().AddWriter(CallerWriter(), false));
  const size_t writers = source.GetBinaryIOHandler().WriterList().size();

  // Copy construction: the format, the flavour words and a handler of its
  // own holding the caller's writer.
  CopyableStream copy(source);
  EXPECT_EQ(copy.GetFormat(), unsigned(XqFormat::BinaryV2));
  EXPECT_EQ(copy.GetFlavor(XqFormat::MOL2), 0x20u);
  EXPECT_NE(&copy.GetBinaryIOHandler(), &source.GetBinaryIOHandler());
  EXPECT_TRUE(HasCallerWriter(copy.GetBinaryIOHandler()));
  EXPECT_EQ(copy.GetBinaryIOHandler().WriterList().size(), writers);

  // Assignment over a stream that had made its own handler already.
  CopyableStream assigned;
  assigned.GetBinaryIOHandler();
  assigned = source;
  EXPECT_EQ(assigned.GetFlavor(XqFormat::MOL2), 0x20u);
  EXPECT_TRUE(HasCallerWriter(assigned.GetBinaryIOHandler()));
  EXPECT_NE(&assigned.GetBinaryIOHandler(), &source.GetBinaryIOHandler());

  // A source without a handler yet gives a copy that makes the default one.
  CopyableStream fresh;
  CopyableStream fromFresh(fresh);
  EXPECT_FALSE(HasCallerWriter(fromFresh.GetBinaryIOHandler()));
  EXPECT_FALSE(fromFresh.GetBinaryIOHandler().WriterList().empty());
}

TEST(MolStream, OpensByExtension) {
  const std::string smi = TempPath("a.smi"), sdf = TempPath("a.sdf"), gz = TempPath("a.sdf.gz");
  XqGraphMol ethanol = FromSmiles("CCO", "ethanol");
  {
    xqmolostream os(smi);
    EXPECT_EQ(os.GetFormat(), 1u);
    EXPECT_FALSE(os.IsGzip());
    EXPECT_EQ(XqWriteMolToStream(os, *ethanol), 0);
    EXPECT_TRUE(os.open(sdf));
    EXPECT_EQ(os.GetFormat(), 9u);
    EXPECT_EQ(XqWriteMolToStream(os, *ethanol), 0);
    EXPECT_TRUE(os.open(gz));
    EXPECT_TRUE(os.IsGzip());
    EXPECT_EQ(os.GetFormat(), 9u);
    XqGraphMol water = FromSmiles("O", "water");
    EXPECT_EQ(XqWriteMolToStream(os, *water), 0);
    EXPECT_TRUE(os.close());
  }
  EXPECT_EQ(ReadFile(smi), "CCO ethanol\n");
  const std::string sd = ReadFile(sdf);
  EXPECT_EQ(sd.rfind("ethanol\n", 0), 0u);
  EXPECT_NE(sd.find("M  END\n$$$$\n"), std::string::npos);
  const std::string unzipped = Gunzip(gz);
  EXPECT_EQ(unzipped.rfind("water\n", 0), 0u);
  EXPECT_NE(unzipped.find("$$$$\n"), std::string::npos);
  EXPECT_EQ(unzipped.find("ethanol"), std::string::npos);
  std::remove(smi.c_str());
  std::remove(sdf.c_str());
  std::remove(gz.c_str());
}

TEST(MolStream, UpperCaseGzSuffixCompresses) {
  const std::string gz = TempPath("b.sdf.GZ");
  {
    xqmolostream os(gz);
    EXPECT_EQ(os.GetFormat(), 9u);
    EXPECT_TRUE(os.IsGzip());
    XqGraphMol m = FromSmiles("C", "methane");
    XqWriteMolToStream(os, *m);
  }
  const std::string raw = ReadFile(gz);
  ASSERT_GE(raw.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(raw[1]), 0x8b);
  EXPECT_EQ(Gunzip(gz).rfind("methane\n", 0), 0u);
  std::remove(gz.c_str());
}

// Reopening after a gzip file finishes that file; nothing of it reaches the
// next one, and the next one is plain when its name asks for no gzip.
TEST(MolStream, ReopenKeepsFilesApart) {
  const std::string gz = TempPath("c.smi.gz"), plain = TempPath("c.smi");
  {
    xqmolostream os(gz);
    XqGraphMol a = FromSmiles("CC", "first");
    XqWriteMolToStream(os, *a);
    EXPECT_TRUE(os.open(plain));
    EXPECT_FALSE(os.IsGzip());
    XqGraphMol b = FromSmiles("CN", "second");
    XqWriteMolToStream(os, *b);
  }
  EXPECT_EQ(Gunzip(gz), "CC first\n");
  EXPECT_EQ(ReadFile(plain), "CN second\n");
  std::remove(gz.c_str());
  std::remove(plain.c_str());
}

TEST(MolStream, StringOutputAndStandardNames) {
  xqmolostream os;
  EXPECT_EQ(os.GetFormat(), 1u);
  EXPECT_TRUE(os.openstring(false));
  XqGraphMol m = FromSmiles("c1ccccc1");
  XqWriteMolToStream(os, *m);
  XqGraphMol t = FromSmiles("N", "ammonia");
  os << *t;
  EXPECT_EQ(os.GetString(), "c1ccccc1\nN ammonia\n");
  EXPECT_TRUE(os.openstring(false));
  EXPECT_EQ(os.GetString(), "");

  // An extension-only name selects the format on standard output.
  EXPECT_TRUE(os.open(".mol2"));
  EXPECT_EQ(os.GetFormat(), 4u);
  EXPECT_TRUE(os.open("-"));
  EXPECT_EQ(os.GetFormat(), 1u);

  XqTest::XqMessageCapture capture;
  const std::string unknown = TempPath("d.unknown");
  EXPECT_TRUE(os.open(".sdf"));
  EXPECT_TRUE(os.open(unknown));
  EXPECT_EQ(os.GetFormat(), 9u);
  ASSERT_FALSE(capture.lines.empty());
  EXPECT_EQ(capture.lines.back(), "Unknown file format set in output stream.");
  os.close();
  std::remove(unknown.c_str());

  capture.lines.clear();
  EXPECT_FALSE(os.open("/nonexistent-dir/x.smi"));
  ASSERT_FALSE(capture.lines.empty());
  EXPECT_EQ(capture.lines.back(),
            "Unable to open \"/nonexistent-dir/x.smi\" for writing molecules.");
}

TEST(MolStream, GzipStringOutput) {
  xqmolostream os;
  EXPECT_TRUE(os.openstring(true));
  EXPECT_TRUE(os.IsGzip());
  XqGraphMol m = FromSmiles("CCl", "x");
  XqWriteMolToStream(os, *m);
  const std::string packed = os.GetString();
  XqPlatform::xqigzstream in(new XqPlatform::xqisstream(packed.data(), packed.size(), true),
                             true);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "CCl x\n");
}

// A full disk must not pass unnoticed: the write reports it once and every
// write from then on returns the failure status; close() answers false.
TEST(MolStream, WriteFailureIsReported) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  XqTest::XqMessageCapture capture;
  xqmolostream os("/dev/full");
  os.SetFormat(1);
  XqGraphMol m = FromSmiles("CCO", "ethanol");
  EXPECT_EQ(XqWriteMolToStream(os, *m), XqWriteStatus::WriteFailed);
  EXPECT_EQ(XqWriteMolToStream(os, *m), XqWriteStatus::WriteFailed);
  EXPECT_TRUE(os.HasWriteFailure());
  EXPECT_FALSE(os.close());
  unsigned reports = 0;
  for (const std::string& line : capture.lines)
    if (line == "Failed to write molecules to \"/dev/full\".") ++reports;
  EXPECT_EQ(reports, 1u);
}

TEST(MolStream, GzipWriteFailureShowsAtClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  XqTest::XqMessageCapture capture;
  // Compressed bytes reach the full device only when the member is finished.
  auto* full = new XqPlatform::xqofstream("/dev/full");
  xqmolostream gz(new XqPlatform::xqogzstream(full, true), true);
  XqGraphMol m = FromSmiles("CCO", "ethanol");
  XqWriteMolToStream(gz, *m);
  EXPECT_FALSE(gz.close());
  EXPECT_TRUE(gz.HasWriteFailure());
}

TEST(MolStream, InputOpenAndIterators) {
  const std::string sdf = TempPath("e.sdf.gz");
  {
    xqmolostream os(sdf);
    for (const char* s : {"C", "CC", "CCC"}) {
      XqGraphMol m = FromSmiles(s, s);
      XqWriteMolToStream(os, *m);
    }
  }
  {
    xqmolistream is(sdf);
    EXPECT_EQ(is.GetFormat(), 9u);
    EXPECT_TRUE(is.IsGzip());
    unsigned atoms = 0, count = 0;
    for (XqSystem::XqIter<XqMolBase> it = is.GetMolBases(); it; ++it) {
      atoms += it->CountAtoms();
      ++count;
    }
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(atoms, 6u);
  }
  {
    xqmolistream is(sdf);
    unsigned count = 0;
    for (XqSystem::XqIter<XqMCMolBase> it = is.GetMCMolBases(true); it; ++it) {
      EXPECT_EQ(it->CountConfs(), 1u);
      ++count;
    }
    EXPECT_EQ(count, 3u);
  }
  XqTest::XqMessageCapture capture;
  xqmolistream missing;
  EXPECT_FALSE(missing.open("/nonexistent-dir/x.sdf"));
  ASSERT_FALSE(capture.lines.empty());
  EXPECT_EQ(capture.lines.back(),
            "Unable to open \"/nonexistent-dir/x.sdf\" for reading molecules.");
  XqGraphMol mol;
  EXPECT_FALSE(XqReadMolFromStream(missing, mol));
  std::remove(sdf.c_str());
}

namespace {
class CountingTracer : public XqSystem::XqTracer {
 public:
  void Update(unsigned, unsigned) override { ++updates; }
  unsigned updates = 0;
};
}  // namespace

TEST(MolStream, TracerAndStringInput) {
  XqTest::XqMessageCapture capture;
  xqmolistream is;
  CountingTracer tracer;
  // More than one 64 KB window, so the tracer hears of the refills.
  std::string text;
  for (int i = 0; i < 7500; ++i) text += "CCO e\nCN\n";
  is.openstring(text);
  EXPECT_TRUE(is.SetTracer(&tracer, false));
  XqGraphMol mol;
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_STREQ(mol->GetTitle(), "e");
  unsigned count = 1;
  while (XqReadMolFromStream(is, mol)) ++count;
  EXPECT_EQ(count, 15000u);
  EXPECT_GT(tracer.updates, 0u);

  EXPECT_FALSE(is.openstring(std::string()));
  EXPECT_EQ(capture.lines.back(), "Unable to open xqmolistream string from buffer");
}

// A format whose reader is not part of this build fails the read instead of
// trying the same bytes again and again.
// Every readable format has its reader now; a file that is not of the
// stream's format costs one failed read, not a loop over its bytes.
TEST(MolStream, ForeignBytesDoNotLoop) {
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  xqmolistream is;
  is.openstring(std::string("some bytes that are not a sketch file\n"));
  ASSERT_TRUE(is.SetFormat(20));
  XqGraphMol mol;
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"Error reading molecule \"\" in MDL ISIS Sketch File format."});
  EXPECT_EQ(is.GetErrorCount(), 1);
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
  EXPECT_EQ(is.GetErrorCount(), 1);
}
