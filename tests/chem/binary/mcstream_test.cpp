// Multi-conformer molecules through molecule streams of the binary format:
// the single read that splits a record into molecules, the multi-conformer
// write and read, and bad records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

using XqTest::ConfsOf;
using XqTest::CoordsOf;

// Ethanol with three titled conformers, energies, SD and generic data.
XqMol ThreeConformers() {
  XqGraphMol graph = XqTest::Read("CCO");
  XqMol mol(*graph, XqMCMolImplType::MultiConf);
  mol->SetTitle("");
  // Clears whatever conformers came with the graph, so that the molecule ends up with exactly the
  // three made below.
  mol->DeleteConfs();
  const char* titles[] = {"one", "two", "three"};
  for (unsigned k = 0; k < 3; ++k) {
    std::vector<float> xyz(3 * mol->GetAtomIndexLimit());
    // Each conformer is the previous one shifted by 0.5: for k = 1 the values run 0.5, 1.0, 1.5
    // and so on. A conformer read back in the wrong place therefore shows up in its coordinates,
    // and multiples of 0.5 are exact in a float, so the tests can compare with EXPECT_EQ.
    for (size_t i = 0; i < xyz.size(); ++i) xyz[i] = float(k + i) * 0.5f;
    XqConfBase* conf = mol->NewConf(xyz.data());
    conf->SetDimension(3);
    conf->SetTitle(titles[k]);
    conf->SetEnergy(float(k) - 1.0f);
    XqAppendSDTag(*conf, "RANK", std::to_string(k));
    conf->SetData(XqSystem::XqTagIdFor("seed"), int(k * 7));
  }
  mol->SetActiveConf(ConfsOf(*mol)[0]);
  // This value sits on the molecule and "seed" on each conformer. The split read has to bring both
  // together on each single molecule.
  mol->SetData(XqSystem::XqTagIdFor("batch"), 42);
  return mol;
}

// The parameter is const, so the call below picks the copying form of XqWriteMCMolToStream. The
// result is the bytes of one record, which a test can patch or join to others.
std::string WriteStream(const XqMol& mol) {
  xqmolostream os;
  EXPECT_TRUE(os.openstring());
  EXPECT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  EXPECT_EQ(XqWriteMCMolToStream(os, mol), 0);
  return os.GetString();
}

}  // namespace

TEST(BinaryMCStream, SingleReadSplitsAMultiConformerRecord) {
  XqMol mol = ThreeConformers();
  // A plain molecule first, so that the multi-conformer record starts
  // inside the stream.
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  XqGraphMol water = XqTest::Read("O");
  ASSERT_EQ(XqWriteMolToStream(os, *water), 0);
  // The offset of the multi-conformer record, taken between the two writes. It is not zero, so the
  // tell() checks below can't pass by accident on a stream that rewound to its beginning.
  const int64_t start = static_cast<int64_t>(os.GetString().size());
  ASSERT_EQ(XqWriteMCMolToStream(os, mol), 0);
  const std::string bytes = os.GetString();
  EXPECT_EQ(bytes[start], 0x0B);  // one "XqMCMolBase" record

  xqmolistream is;
  ASSERT_TRUE(is.openstring(bytes));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqGraphMol first;
  ASSERT_TRUE(XqReadMolFromStream(is, *first));
  EXPECT_EQ(first->CountAtoms(), 1u);
  const std::vector<XqConfBase*> confs = ConfsOf(*mol);
  const char* titles[] = {"one", "two", "three"};
  for (unsigned k = 0; k < 3; ++k) {
    // While conformers of the record remain to be handed out, the reported position stays at the
    // start of that record; it does not move on with each molecule.
    if (k > 0) {
      EXPECT_EQ(is.tell(), start) << k;  // the record's start
    }
    XqGraphMol got;
    ASSERT_TRUE(XqReadMolFromStream(is, *got)) << k;
    EXPECT_STREQ(got->GetTitle(), titles[k]);
    EXPECT_EQ(got->CountAtoms(), 3u);
    EXPECT_EQ(CoordsOf(*got), CoordsOf(*confs[k]));
    EXPECT_EQ(XqSDTagValue(*got, "RANK"), std::to_string(k));
    EXPECT_EQ(got->GetData<int>(XqSystem::XqTagIdFor("seed")), int(k * 7));
    EXPECT_EQ(got->GetData<int>(XqSystem::XqTagIdFor("batch")), 42);
    // The conformer's title has become the title of the molecule and must not also remain as a
    // data entry under the conformer title tag.
    EXPECT_FALSE(got->HasData(XqGetConfTitleTag()));
  }
  XqGraphMol none;
  EXPECT_FALSE(XqReadMolFromStream(is, *none));
}

TEST(BinaryMCStream, MultiConformerWriteAndReadRoundTrip) {
  XqMol mol = ThreeConformers();
  // The middle conformer gets another dimension than its neighbours, and the active conformer is
  // the last instead of the first, so a reader that falls back on one shared dimension or on the
  // first conformer fails here.
  ConfsOf(*mol)[1]->SetDimension(2);
  mol->SetActiveConf(ConfsOf(*mol)[2]);
  XqMol second = ThreeConformers();
  second->SetTitle("second");
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  ASSERT_EQ(XqWriteMCMolToStream(os, mol), 0);
  // The copying form writes the same record from the caller's molecule.
  ASSERT_EQ(XqWriteMCMolToStream(os, static_cast<const XqMol&>(second)), 0);

  xqmolistream is;
  ASSERT_TRUE(is.openstring(os.GetString()));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqMol back;
  ASSERT_TRUE(XqReadMCMolFromStream(is, back));
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol));
  EXPECT_EQ(back->GetData<int>(XqSystem::XqTagIdFor("batch")), 42);
  const std::vector<XqConfBase*> got = ConfsOf(*back);
  const std::vector<XqConfBase*> want = ConfsOf(*mol);
  ASSERT_EQ(got.size(), 3u);
  // The pointers of the two molecules differ, so the active conformer is compared by its position,
  // index 2.
  EXPECT_EQ(back->GetActiveConf(), got[2]);
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_STREQ(got[k]->GetTitle(), want[k]->GetTitle());
    EXPECT_FLOAT_EQ(float(got[k]->GetEnergy()), float(want[k]->GetEnergy()));
    EXPECT_EQ(got[k]->GetDimension(), want[k]->GetDimension());
    EXPECT_EQ(XqSDTagValue(*got[k], "RANK"), std::to_string(k));
    EXPECT_EQ(got[k]->GetData<int>(XqSystem::XqTagIdFor("seed")), int(k * 7));
    EXPECT_EQ(CoordsOf(*got[k]), CoordsOf(*want[k]));
  }
  XqMol next;
  ASSERT_TRUE(XqReadMCMolFromStream(is, next));
  EXPECT_STREQ(next->GetTitle(), "second");
  EXPECT_EQ(next->CountConfs(), 3u);
  XqMol end;
  EXPECT_FALSE(XqReadMCMolFromStream(is, end));
}

TEST(BinaryMCStream, BadMultiConformerRecordWarnsAndCounts) {
  XqMol mol = ThreeConformers();
  mol->SetTitle("broken");
  std::string bad = WriteStream(mol);
  XqMol good = ThreeConformers();
  good->SetTitle("fine");
  const std::string next = WriteStream(good);
  // Raise the conformer count (3) of the Cartesian record, which follows
  // the molecule part, to 4.
  XqPlatform::xqisstream in(bad);
  char name[XqSystem::XqBTagBufferSize];
  // Reading the outer tag and length leaves the stream at the first inner record. Skipping that
  // one, the molecule part, leaves tell() at the tag of the Cartesian record.
  ASSERT_TRUE(XqSystem::XqBReadTag(in, name));
  XqSystem::XqBReadDataLength(in);
  ASSERT_EQ(XqSystem::XqBSkipRecord(in), 0);
  const size_t cart = static_cast<size_t>(in.tell());
  ASSERT_EQ(bad[cart], 0x10);
  // Steps over the length, whose last byte is the one with the top bit set. The byte after it
  // opens the payload and holds the conformer count as 0x80 | 3.
  size_t at = cart + 1;
  while (!(static_cast<unsigned char>(bad[at]) & 0x80)) ++at;
  ASSERT_EQ(static_cast<unsigned char>(bad[at + 1]), 0x83);
  // The new count takes one byte like the old one, so the lengths of the inner and outer records
  // still hold and the reader can find the record that follows.
  bad[at + 1] = static_cast<char>(0x84);

  xqmolistream is;
  ASSERT_TRUE(is.openstring(bad + next));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqTest::XqMessageCapture capture;
  XqMol back;
  // One call passes over the bad record and returns the next good one. The message can name
  // "broken" because the title lies in the molecule part, ahead of the damaged count.
  ASSERT_TRUE(XqReadMCMolFromStream(is, back));
  EXPECT_STREQ(back->GetTitle(), "fine");
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0],
            "Error reading multi-conformer mol \"broken\" from XqBinary v2.\nReturn value was "
            "\"Incorrect Size\"");
  EXPECT_EQ(is.GetErrorCount(), 1);
}

TEST(BinaryMCStream, CopyingFormsWriteTheMultiConformerRecord) {
  // The copying forms write the multi-conformer record from the caller's
  // molecule, whatever its conformers; the in-place form writes a molecule
  // without conformers as a plain molecule record.
  XqMol mol;
  mol->DeleteConfs();
  mol->SetTitle("no conformers");
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  ASSERT_EQ(XqWriteMCMolToStream(os, static_cast<const XqMol&>(mol)), 0);
  // The length of one record, used as a stride: both copying forms must write equally many bytes,
  // so the second record starts at first and the third at 2 * first. Were it zero, the three
  // checks below would look at the same byte, hence the ASSERT_GT.
  const size_t first = os.GetString().size();
  ASSERT_EQ(XqWriteMCMolToStream(os, static_cast<const XqMCMolBase&>(*mol)), 0);
  ASSERT_EQ(XqWriteMCMolToStream(os, mol), 0);
  const std::string bytes = os.GetString();
  ASSERT_GT(first, 0u);
  EXPECT_EQ(bytes[0], 0x0B);
  EXPECT_EQ(bytes[first], 0x0B);
  EXPECT_EQ(bytes[2 * first], 0x0A);
}
