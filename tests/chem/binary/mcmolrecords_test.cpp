// Multi-conformer molecule records: the conformer coordinates, the
// per-conformer data records, the whole record in plain and compressed form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqSystem::XqBReturn;

namespace {

using XqTest::Bytes;
using XqTest::FloatBytes;
using XqTest::ConfsOf;
using XqTest::CoordsOf;

using XqTest::StandardXqBHandler;

template <class Fxn>
std::string WritePart(const XqMCMolBase& mol) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(Fxn().Write(os, mol, StandardXqBHandler()));
  return os.str();
}

XqBReturn ReadRecord(const std::string& bytes, XqMCMolBase& mol) {
  XqPlatform::xqisstream is(bytes);
  return XqSystem::XqBReadTypedObject<XqMCMolBase>(is, mol, StandardXqBHandler());
}

std::string WriteMC(const XqMCMolBase& mol, XqSystem::XqBinaryIOHandler& h = StandardXqBHandler()) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMCMolBase>(os, mol, h));
  return os.str();
}

// A molecule of the SMILES with n conformers; conformer k has the
// coordinates 10 k + the coordinate number.
XqMol WithConfs(const char* smiles, unsigned n) {
  XqGraphMol graph = XqTest::Read(smiles);
  XqMol mol(*graph, XqMCMolImplType::MultiConf);
  mol->DeleteConfs();
  const unsigned size = 3 * mol->GetAtomIndexLimit();
  for (unsigned k = 0; k < n; ++k) {
    std::vector<float> xyz(size);
    for (unsigned i = 0; i < size; ++i) xyz[i] = float(10 * k + i);
    mol->NewConf(xyz.data())->SetDimension(3);
  }
  mol->SetActiveConf(ConfsOf(*mol)[0]);
  return mol;
}

using XqTest::ShortRecord;

}  // namespace

TEST(BinaryMCMol, CartesianConformerBytes) {
  XqMol mol = WithConfs("CO", 3);
  mol->SetActiveConf(ConfsOf(*mol)[1]);
  const std::string bytes = WritePart<XqMCMolCartConfWriteFxn>(*mol);
  std::string expected = Bytes({0x10, 0x80 | 75, 0x83, 0x81, 0x3F});
  for (XqConfBase* c : ConfsOf(*mol)) expected += FloatBytes(CoordsOf(*c));
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.size(), 2u + 75u);

  // Read back into the same graph: three conformers, the second active.
  XqMol back = WithConfs("CO", 1);
  ASSERT_EQ(ReadRecord(bytes, *back), 0);
  ASSERT_EQ(back->CountConfs(), 3u);
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(CoordsOf(*ConfsOf(*back)[k]), CoordsOf(*ConfsOf(*mol)[k]));
    EXPECT_EQ(ConfsOf(*back)[k]->GetDimension(), 3u);
  }
  EXPECT_EQ(back->GetActiveConf(), ConfsOf(*back)[1]);
}

TEST(BinaryMCMol, CartesianReaderCountsAndActiveConformer) {
  XqMol mol = WithConfs("CO", 3);
  std::string blocks;
  for (XqConfBase* c : ConfsOf(*mol)) blocks += FloatBytes(CoordsOf(*c));

  // An active value beyond the conformers makes the first one active.
  XqMol a7 = WithConfs("CO", 1);
  EXPECT_EQ(ReadRecord(ShortRecord(0x10, Bytes({0x83, 0x87, 0x3F}) + blocks), *a7), 0);
  ASSERT_EQ(a7->CountConfs(), 3u);
  EXPECT_EQ(a7->GetActiveConf()->GetIndex(), 0u);

  // Two blocks where the count says three: status 4, two conformers made.
  XqMol cut = WithConfs("CO", 1);
  EXPECT_EQ(ReadRecord(ShortRecord(0x10, Bytes({0x83, 0x80, 0x3F}) + blocks.substr(0, 48)), *cut),
            4);
  EXPECT_EQ(cut->CountConfs(), 2u);

  // A block cut short is not used.
  XqMol partial = WithConfs("CO", 1);
  EXPECT_EQ(
      ReadRecord(ShortRecord(0x10, Bytes({0x82, 0x80, 0x3F}) + blocks.substr(0, 30)), *partial), 4);
  EXPECT_EQ(partial->CountConfs(), 1u);

  // A molecule without atoms: status 1.
  XqMol empty;
  EXPECT_EQ(ReadRecord(ShortRecord(0x10, Bytes({0x81, 0x80, 0x3F}) + blocks.substr(0, 24)), *empty),
            1);

  // Floats of the other byte order are reversed.
  std::string swapped = blocks.substr(0, 24);
  for (size_t i = 0; i < swapped.size(); i += 4) std::reverse(swapped.begin() + i, swapped.begin() + i + 4);
  XqMol other = WithConfs("CO", 1);
  ASSERT_EQ(ReadRecord(ShortRecord(0x10, Bytes({0x81, 0x80, 0x00}) + swapped), *other), 0);
  EXPECT_EQ(CoordsOf(*ConfsOf(*other)[0]), CoordsOf(*ConfsOf(*mol)[0]));
}

TEST(BinaryMCMol, EnergyAndDimensionRecords) {
  XqMol mol = WithConfs("CO", 2);
  EXPECT_EQ(WritePart<XqMCMolConfEnergyWriteFxn>(*mol), "");
  ConfsOf(*mol)[1]->SetEnergy(1.5f);
  const std::string energy = WritePart<XqMCMolConfEnergyWriteFxn>(*mol);
  EXPECT_EQ(energy, Bytes({0x1E, 0x80 | 14, 1, 2, 0, 0, 0, 0x3F}) + FloatBytes({0.0f, 1.5f}));

  EXPECT_EQ(WritePart<XqMCMolConfDimensionWriteFxn>(*mol), "");
  ConfsOf(*mol)[1]->SetDimension(2);
  const std::string dims = WritePart<XqMCMolConfDimensionWriteFxn>(*mol);
  EXPECT_EQ(dims, Bytes({0x21, 0x82, 3, 2}));

  XqMol back = WithConfs("CO", 2);
  ASSERT_EQ(ReadRecord(energy, *back), 0);
  ASSERT_EQ(ReadRecord(dims, *back), 0);
  EXPECT_FLOAT_EQ(float(ConfsOf(*back)[1]->GetEnergy()), 1.5f);
  EXPECT_EQ(ConfsOf(*back)[1]->GetDimension(), 2u);

  // Counts that do not match the conformers, and short payloads.
  XqMol three = WithConfs("CO", 3);
  EXPECT_EQ(ReadRecord(energy, *three), 4);
  EXPECT_EQ(ReadRecord(dims, *three), 4);
  EXPECT_EQ(ReadRecord(ShortRecord(0x1E, Bytes({1, 2, 0, 0, 0, 0x3F, 0, 0})), *back), 4);
}

TEST(BinaryMCMol, PerConformerDataRecords) {
  XqMol mol = WithConfs("CO", 3);
  // The first conformer has no generic data: the next record keeps its own
  // position.
  ConfsOf(*mol)[1]->SetData(XqSystem::XqTagIdFor("n"), 7);
  const std::string pod = WritePart<XqMCMolConfPODWriteFxn>(*mol);
  ASSERT_GE(pod.size(), 3u);
  EXPECT_EQ(pod[0], 0x0E);
  EXPECT_EQ(static_cast<unsigned char>(pod[2]), 0x81);  // position 1
  XqMol back = WithConfs("CO", 3);
  ASSERT_EQ(ReadRecord(pod, *back), 0);
  EXPECT_FALSE(ConfsOf(*back)[0]->HasData(XqSystem::XqTagIdFor("n")));
  EXPECT_EQ(ConfsOf(*back)[1]->GetData<int>(XqSystem::XqTagIdFor("n")), 7);

  XqAppendSDTag(*ConfsOf(*mol)[2], "NAME", "x");
  const std::string sd = WritePart<XqMCMolConfSDDataWriteFxn>(*mol);
  EXPECT_EQ(sd, ShortRecord(0x0F, Bytes({0x82, 0x00, 0x84, 'N', 'A', 'M', 'E', 0x81, 'x'})));
  ASSERT_EQ(ReadRecord(sd, *back), 0);
  EXPECT_EQ(XqSDTagValue(*ConfsOf(*back)[2], "NAME"), "x");

  // A record naming position 5 of three conformers: status 1.
  EXPECT_EQ(ReadRecord(ShortRecord(0x0F, Bytes({0x85, 0x00, 0x84, 'N', 'A', 'M', 'E', 0x81, 'x'})),
                       *back),
            1);
}

TEST(BinaryMCMol, WholeMoleculeRoundTrip) {
  XqMol mol = WithConfs("OCCN", 3);
  mol->SetTitle("amino ethanol");
  mol->SetData(XqSystem::XqTagIdFor("mol n"), 3);
  const std::vector<XqConfBase*> confs = ConfsOf(*mol);
  confs[0]->SetTitle("first");
  confs[1]->SetTitle("second");
  confs[1]->SetEnergy(-2.25f);
  confs[2]->SetDimension(2);
  XqAppendSDTag(*confs[2], "SCORE", "12");
  confs[0]->SetData(XqSystem::XqTagIdFor("conf n"), 11);
  mol->SetActiveConf(confs[2]);

  const std::string bytes = WriteMC(*mol);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x0B);
  XqMol back;
  ASSERT_EQ(ReadRecord(bytes, *back), 0);
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol));
  EXPECT_STREQ(back->GetTitle(), "amino ethanol");
  EXPECT_EQ(back->GetData<int>(XqSystem::XqTagIdFor("mol n")), 3);
  const std::vector<XqConfBase*> got = ConfsOf(*back);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(back->GetActiveConf(), got[2]);
  EXPECT_STREQ(got[0]->GetTitle(), "first");
  EXPECT_STREQ(got[1]->GetTitle(), "second");
  EXPECT_FLOAT_EQ(float(got[1]->GetEnergy()), -2.25f);
  EXPECT_EQ(got[2]->GetDimension(), 2u);
  EXPECT_EQ(XqSDTagValue(*got[2], "SCORE"), "12");
  EXPECT_EQ(got[0]->GetData<int>(XqSystem::XqTagIdFor("conf n")), 11);
  for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(CoordsOf(*got[k]), CoordsOf(*confs[k]));
  // Written again, byte for byte.
  EXPECT_EQ(WriteMC(*back), bytes);
}

TEST(BinaryMCMol, CompressedFormHoldsThePlainPayload) {
  XqMol mol = WithConfs("OCCN", 2);
  mol->SetTitle("compressed");
  ConfsOf(*mol)[1]->SetEnergy(4.0f);
  XqSystem::XqBinaryIOHandler zipped;
  XqRegisterXqBFunctions(zipped, true);
  const std::string plain = WriteMC(*mol);
  const std::string packed = WriteMC(*mol, zipped);
  ASSERT_GE(packed.size(), 2u);
  EXPECT_EQ(packed[0], 0x22);  // "zXqMCMolBase"

  auto payloadOf = [](const std::string& record) {
    XqPlatform::xqisstream in(record);
    char name[XqSystem::XqBTagBufferSize];
    XqSystem::XqBReadTag(in, name);
    const uint64_t size = XqSystem::XqBReadDataLength(in);
    return record.substr(record.size() - size);
  };
  std::string inflated;
  ASSERT_TRUE(XqSystem::XqDecompress(inflated, payloadOf(packed), "gz"));
  EXPECT_EQ(inflated, payloadOf(plain));

  // Either handler reads either form; both give the same molecule.
  XqMol a, b;
  ASSERT_EQ(ReadRecord(plain, *a), 0);
  XqPlatform::xqisstream in(packed);
  ASSERT_EQ(XqSystem::XqBReadTypedObject<XqMCMolBase>(in, *b, StandardXqBHandler()), 0);
  EXPECT_EQ(WriteMC(*a), WriteMC(*b));
  EXPECT_EQ(WriteMC(*b), plain);

  // A compressed payload that does not inflate cleanly is refused.
  std::string corrupt = packed;
  corrupt[corrupt.size() - 3] ^= 0x55;
  XqMol c;
  XqTest::XqMessageCapture capture;
  EXPECT_NE(ReadRecord(corrupt, *c), 0);
}

TEST(BinaryMCMol, PlainMoleculeWriterAndCreatingReader) {
  XqMol mol = WithConfs("CCO", 2);
  mol->SetTitle("plain");
  XqMCMolXqMolBaseWriteFxn plain;
  XqPlatform::xqosstream empty;
  EXPECT_TRUE(plain.Write(empty, *mol, StandardXqBHandler()));
  EXPECT_EQ(empty.str(), "");  // its own handler has no writer yet
  XqSystem::XqCollectWriteFxn<XqMolBase> molWriter("XqMolBase");
  molWriter.AddPart(XqMolTitleWriteFxn());
  ASSERT_TRUE(plain.AddWriter(molWriter));
  XqMCMolXqMolBaseWriteFxn copy(plain);
  XqPlatform::xqosstream os;
  ASSERT_TRUE(copy.Write(os, *mol, StandardXqBHandler()));
  EXPECT_EQ(os.str(), ShortRecord(0x0A, ShortRecord(0x19, "plain")));

  XqCreateMCMolBaseReadFxn create;
  const std::string bytes = WriteMC(*mol);
  XqPlatform::xqisstream in(bytes);
  char name[XqSystem::XqBTagBufferSize];
  XqSystem::XqBReadTag(in, name);
  const uint64_t size = XqSystem::XqBReadDataLength(in);
  XqSystem::XqBase* made = nullptr;
  EXPECT_EQ(create.Read(in, made, size, StandardXqBHandler()), 0);
  ASSERT_NE(made, nullptr);
  std::unique_ptr<XqSystem::XqBase> owned(made);
  auto* got = static_cast<XqMCMolBase*>(made);
  EXPECT_EQ(got->CountConfs(), 2u);
  EXPECT_STREQ(got->GetTitle(), "plain");
}

TEST(BinaryMCMol, MoleculeWithoutAtomsReadsBack) {
  // No coordinate record for a molecule without atoms: its reader would
  // refuse it, and the empty molecule would not read back.
  XqMol empty;
  empty->SetTitle("nothing");
  EXPECT_EQ(WritePart<XqMCMolCartConfWriteFxn>(*empty), "");
  XqMol back;
  ASSERT_EQ(ReadRecord(WriteMC(*empty), *back), 0);
  EXPECT_STREQ(back->GetTitle(), "nothing");
  EXPECT_EQ(back->CountConfs(), 1u);
}

namespace {

const XqSystem::XqCollectWriteFxn<XqMCMolBase>* MCWriter(const XqSystem::XqBinaryIOHandler& h) {
  for (XqSystem::XqWriteFxnBase* w : h.WriterList())
    if (w->GetType() == XqSystem::XqTypeId<XqMCMolBase>())
      return dynamic_cast<const XqSystem::XqCollectWriteFxn<XqMCMolBase>*>(w);
  return nullptr;
}

const XqSystem::XqReadFxnBase* TorsionReader(const XqSystem::XqBinaryIOHandler& h) {
  for (XqSystem::XqReadFxnBase* r : h.ReaderList())
    if (std::strcmp(r->GetTag(), "XqConfTorsion") == 0) return r;
  return nullptr;
}

}  // namespace

TEST(BinaryMCMol, RegisteredWriterAndTorsionReader) {
  XqSystem::XqBinaryIOHandler plain, zipped, keeping, compressedSelection;
  XqRegisterXqBFunctions(plain, false);
  XqRegisterXqBFunctions(zipped, true);
  XqRegisterXqBFunctions(keeping, XqGetXqBTorsionSelection(), XqGetXqBTorsionSelection());
  XqRegisterXqBFunctions(compressedSelection, XqGetXqBCompressedSelection(),
                         XqGetXqBCompressedSelection());

  const auto* writer = MCWriter(plain);
  ASSERT_NE(writer, nullptr);
  EXPECT_STREQ(writer->GetTag(), "XqMCMolBase");
  EXPECT_FALSE(writer->IsCompressed());
  std::vector<std::string> parts;
  for (const auto* part : writer->GetParts()) parts.push_back(part->GetTag());
  EXPECT_EQ(parts, (std::vector<std::string>{"", "XqMCMolCartConf", "XqConfSDData",
                                             "XqConfPDBData", "XqConfPOD", "XqConfEnergy",
                                             "XqConfDimension", ""}));
  EXPECT_NE(dynamic_cast<const XqMCMolRotCompressWriteFxn*>(writer->GetParts()[1]), nullptr);
  for (XqSystem::XqBinaryIOHandler* h : {&zipped, &compressedSelection}) {
    ASSERT_NE(MCWriter(*h), nullptr);
    EXPECT_STREQ(MCWriter(*h)->GetTag(), "zXqMCMolBase");
    EXPECT_TRUE(MCWriter(*h)->IsCompressed());
  }
  EXPECT_STREQ(MCWriter(keeping)->GetTag(), "XqMCMolBase");

  // The standard registration drops the torsion data after reading; the
  // torsion selection keeps it.
  EXPECT_NE(dynamic_cast<const XqMCMolConfTorsionsDefaultReadFxn*>(TorsionReader(plain)), nullptr);
  const XqSystem::XqReadFxnBase* kept = TorsionReader(keeping);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(dynamic_cast<const XqMCMolConfTorsionsDefaultReadFxn*>(kept), nullptr);
  EXPECT_NE(dynamic_cast<const XqMCMolConfTorsionsReadFxn*>(kept), nullptr);
}

TEST(BinaryMCMol, DeepNestingIsRefused) {
  // Records nested thousands deep in a small file: refused with a status
  // instead of read until the stack runs out; moderate nesting still reads.
  for (int code : {0x0A, 0x0B}) {
    for (int depth : {10, 5000}) {
      std::string record = ShortRecord(0x19, "x");
      for (int i = 0; i < depth; ++i) {
        std::string length;
        XqSystem::XqBAppendDataLength(length, record.size());
        record = std::string(1, char(code)) + length + record;
      }
      XqPlatform::xqisstream is(record);
      XqMol mc;
      XqGraphMol plain;
      const int status =
          code == 0x0B ? XqSystem::XqBReadTypedObject<XqMCMolBase>(is, *mc, StandardXqBHandler())
                       : XqSystem::XqBReadTypedObject<XqMolBase>(is, *plain, StandardXqBHandler());
      EXPECT_EQ(status, depth == 10 ? 0 : 4) << code << " " << depth;
    }
  }
}
