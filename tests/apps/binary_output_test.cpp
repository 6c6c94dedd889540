// nomcraft writing the toolkit's own binary format: the file reads back, with
// the toolkit's binary reader, as the molecules and titles of the SD output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nomcraft_run.h"
#include "xqchem/xqbframing.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"

using namespace NomcraftTest;
using namespace XqChem;

namespace {

// Converts the same four names to binary, SD and gzipped binary output, then compares the results.
// ReadAll reduces a file to title and SMILES pairs, so that two formats can be compared with one
// equality check. The binary file is also checked as raw bytes, by its first byte and its record
// count.
struct Entry {
  std::string title;
  std::string smiles;
  bool operator==(const Entry& o) const { return title == o.title && smiles == o.smiles; }
};

std::vector<Entry> ReadAll(const std::string& path, unsigned format) {
  std::vector<Entry> out;
  xqmolistream is;
  EXPECT_TRUE(is.open(path.c_str())) << path;
  EXPECT_TRUE(is.SetFormat(format));
  XqGraphMol mol;
  // A failed read ends the loop just as the end of the file does, so the caller has to check the
  // number of entries.
  while (XqReadMolFromStream(is, *mol))
    out.push_back({mol->GetTitle(), XqWriteCanonicalIsomericSmiles(*mol)});
  return out;
}

}  // namespace

TEST(NomcraftBinaryOutput, FileReadsBackAsTheSdMolecules) {
  const std::string dir = MakeTempDir();
  WriteFile(dir + "/names.txt", "ethanol\nbenzoic acid\n(2R)-butan-2-ol\nsodium chloride\n");
  for (const char* out : {"x.xqb", "x.sdf", "x.xqb.gz"}) {
    const RunResult r = RunNomcraft({"-nobanner", "-in", "names.txt", "-out", out}, dir);
    ASSERT_EQ(r.status, 0) << out << ": " << r.err;
  }
  const std::string bytes = ReadFile(dir + "/x.xqb");
  // Stops the test here if the file is empty, since bytes[0] is read next.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x0A);  // an "XqMolBase" record
  XqPlatform::xqisstream in(bytes);
  int count = 0;
  EXPECT_EQ(XqSystem::XqBCountRecords(in, count), 0);
  EXPECT_EQ(count, 4);

  // Canonical SMILES do not depend on atom order, so the comparison is about structure and not
  // about how each format lists its atoms.
  const std::vector<Entry> binary = ReadAll(dir + "/x.xqb", XqFormat::BinaryV2);
  const std::vector<Entry> sd = ReadAll(dir + "/x.sdf", XqFormat::SDF);
  // Fatal on a mismatch, because binary[0] needs an entry.
  ASSERT_EQ(binary.size(), 4u);
  EXPECT_EQ(binary[0].title, "ethanol");
  EXPECT_EQ(binary, sd);
  // Compression must change nothing in the content: unpacked, the file equals the plain one byte
  // for byte.
  EXPECT_EQ(ReadGzipFile(dir + "/x.xqb.gz"), bytes);
}
