// The handler registry: the standard registration in order, the selective
// registration, the handler's operations and the typed dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqbgridrecords.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqannotation.h"
#include "xqsystem/xqheader.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqSystem::XqBinaryIOHandler;
using XqSystem::XqIter;
using XqSystem::XqTypeId;

namespace {

// One expected registration: which of the handler's three lists it belongs to, its tag, and the
// type id that TypeNamed found for the name in the data file.
struct Row {
  char list;  // 'R' reader, 'W' writer, 'T' typed writer
  std::string tag;
  int type;
};

// Maps a type name from the data file to its id at run time, so the file holds readable names
// instead of numbers. A name outside the table fails the test with that name in the message and
// yields -1, so the end iterator is not dereferenced.
int TypeNamed(const std::string& name) {
  static const std::map<std::string, int> types = {
      {"XqMolBase", XqTypeId<XqMolBase>()},
      {"XqBase", XqTypeId<XqSystem::XqBase>()},
      {"XqContainer", XqTypeId<XqSystem::XqContainer>()},
      {"XqHeader", XqTypeId<XqSystem::XqHeader>()},
      {"XqGraphMol", XqTypeId<XqGraphMol>()},
      {"XqMol", XqTypeId<XqMol>()},
      {"XqMCMolBase", XqTypeId<XqMCMolBase>()},
      {"XqAnnotation", XqTypeId<XqSystem::XqAnnotation>()},
      {"XqExprBase", XqTypeId<XqExprBase>()},
      {"XqExprBase*", XqTypeId<XqExprBase*>()},
      {"XqQMolBase", XqTypeId<XqQMolBase>()},
      {"XqGrid<int>", XqTypeId<XqSystem::XqGrid<int>>()},
      {"XqGrid<float>", XqTypeId<XqSystem::XqGrid<float>>()},
      {"XqMultiGrid<int>", XqTypeId<XqSystem::XqMultiGrid<int>>()},
      {"XqMultiGrid<float>", XqTypeId<XqSystem::XqMultiGrid<float>>()},
      {"XqFixedMultiGrid<float>", XqTypeId<XqSystem::XqFixedMultiGrid<float>>()},
  };
  auto it = types.find(name);
  EXPECT_NE(it, types.end()) << name;
  return it == types.end() ? -1 : it->second;
}

// Reads the expected rows as three whitespace-separated fields: list letter, tag, type name. File
// order is kept, because the tests compare it with the order of registration. If the file cannot
// be opened, the expectation fails and the result is empty.
std::vector<Row> ExpectedRows() {
  std::ifstream in(XQB_TEST_DATA_DIR "/registration.txt");
  EXPECT_TRUE(in.good());
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row row;
    std::string type;
    // Extraction stops at whitespace, so neither a tag nor a type name in the file may contain a
    // space.
    fields >> row.list >> row.tag >> type;
    row.type = TypeNamed(type);
    rows.push_back(row);
  }
  return rows;
}

// Picks the rows of one list in file order and gives them the same tag and type pairs as the
// iterator overload below, so that the two results compare directly.
std::vector<std::pair<std::string, int>> Listed(const std::vector<Row>& rows, char list) {
  std::vector<std::pair<std::string, int>> out;
  for (const Row& r : rows)
    if (r.list == list) out.emplace_back(r.tag, r.type);
  return out;
}

// Walks a handler's list until the iterator tests false. The iterator is taken by value, so the
// caller's own is not advanced.
template <class F>
std::vector<std::pair<std::string, int>> Listed(XqIter<F> it) {
  std::vector<std::pair<std::string, int>> out;
  for (; it; ++it) out.emplace_back(it->GetTag(), it->GetType());
  return out;
}

// Finds the first writer tagged "XqMolBase". A null result means either that no writer has that
// tag or that the one found does not collect parts. The pointer refers to the writer the iterator
// stands on, so the caller must not delete it.
const XqSystem::XqCollectWriteFxn<XqMolBase>* MolWriter(const XqBinaryIOHandler& h) {
  for (XqIter<XqSystem::XqWriteFxnBase> it = h.GetWriters(); it; ++it)
    if (std::strcmp(it->GetTag(), "XqMolBase") == 0)
      return dynamic_cast<const XqSystem::XqCollectWriteFxn<XqMolBase>*>(&*it);
  return nullptr;
}

// Lists the tags of the molecule writer's parts in the order they were added. Without such a
// writer the list is empty, so a comparison with kMolParts fails instead of going through a null
// pointer.
std::vector<std::string> PartTags(const XqBinaryIOHandler& h) {
  std::vector<std::string> tags;
  if (const auto* mol = MolWriter(h))
    for (const auto* part : mol->GetParts()) tags.push_back(part->GetTag());
  return tags;
}

// The 17 parts of the standard molecule writer in writing order; the first and the last have an
// empty tag. "XqMolResidue" is at index 5, which the insertions in SelectiveRegistration rely on.
const std::vector<std::string> kMolParts = {
    "",            "XqMolTitle", "XqMolCT",     "XqMolAtomNames",  "XqMolAtomTypes",
    "XqMolResidue", "XqMolSDData", "XqMolPDBData", "XqMolPartialCharge", "XqMolEnergy",
    "XqMolRadii",  "XqAtomPOD",  "XqBondPOD",   "XqMolFloatCoord", "XqMolDimension",
    "XqMolRotor", ""};

// Returns the bytes that the handler writes for the molecule. It uses EXPECT because ASSERT cannot
// be used in a function that returns a value, so after a failed write the caller still gets
// whatever is in the stream.
std::string WriteMol(const XqMolBase& mol, XqBinaryIOHandler& h) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMolBase>(os, mol, h));
  return os.str();
}

}  // namespace

TEST(BinaryRegistry, StandardRegistrationInOrder) {
  XqBinaryIOHandler h;
  ASSERT_TRUE(XqRegisterXqBFunctions(h, false));
  const std::vector<Row> rows = ExpectedRows();
  // Tags, types and order are all compared, so moving a registration breaks the test just as a
  // missing one does.
  EXPECT_EQ(Listed(h.GetReaders()), Listed(rows, 'R'));
  EXPECT_EQ(Listed(h.GetWriters()), Listed(rows, 'W'));
  EXPECT_EQ(Listed(h.GetTypedWriters()), Listed(rows, 'T'));
  EXPECT_EQ(PartTags(h), kMolParts);
  EXPECT_FALSE(MolWriter(h)->IsCompressed());
}

// Selections are hexadecimal bit masks passed separately for readers and writers. Against the
// standard 7C7E, the compressed one adds 0x80 (bit 7), the torsion one 0x100 (bit 8) and the
// integer type one 0x200 (bit 9).
TEST(BinaryRegistry, SelectiveRegistration) {
  EXPECT_STREQ(XqGetXqBStandardSelection(), "00007C7E");
  EXPECT_STREQ(XqGetXqBCompressedSelection(), "00007CFE");
  EXPECT_STREQ(XqGetXqBTorsionSelection(), "00007D7E");
  EXPECT_STREQ(XqGetXqBIntTypeSelection(), "00007E7E");
  EXPECT_STREQ(XqGetXqBConfTorsionTag(), "XqConfTorsion");
  EXPECT_STREQ(XqGetXqBRotorCartTag(), "XqMCMolRotorCart");
  EXPECT_STREQ(XqGetXqBRotorTag(), "__rotorTag__");

  // The standard selection loads the readers of the full form (the grid
  // readers before the held-object ones), and its bit 10 adds the bond
  // integer types to the molecule's parts.
  XqBinaryIOHandler full, standard;
  XqRegisterXqBFunctions(full, false);
  ASSERT_TRUE(XqRegisterXqBFunctions(standard, XqGetXqBStandardSelection(),
                                     XqGetXqBStandardSelection()));
  // The two registration forms add the same readers in a different order, so both lists are sorted
  // before they are compared.
  auto sortedReaders = [](const XqBinaryIOHandler& h) {
    auto list = Listed(h.GetReaders());
    std::sort(list.begin(), list.end());
    return list;
  };
  EXPECT_EQ(sortedReaders(standard), sortedReaders(full));
  // Checks the unsorted list, since sorting above hides where the readers were placed.
  EXPECT_EQ(Listed(standard.GetReaders()).back().first, "XqQMolBase");
  // Its writer section comes before the header functions; without bit 15
  // there is no writer of the fixed float multi-grid.
  std::vector<std::string> writers;
  // Drops the type ids, because the expected list below names the tags alone.
  for (const auto& w : Listed(standard.GetWriters())) writers.push_back(w.first);
  EXPECT_EQ(writers, (std::vector<std::string>{"XqBase", "XqMolBase", "XqMCMolBase", "XqQMolBase",
                                               "XqExprBase", "XqIntGrid", "XqIntMultiGrid",
                                               "XqFloatGrid", "XqFloatMultiGrid", "XqHeader",
                                               "XqAnnotation"}));
  EXPECT_EQ(Listed(standard.GetTypedWriters()), Listed(full.GetTypedWriters()));
  std::vector<std::string> parts = kMolParts;
  // Index 5 is the place between "XqMolAtomTypes" and "XqMolResidue".
  parts.insert(parts.begin() + 5, "XqMolBondIntType");
  EXPECT_EQ(PartTags(standard), parts);

  // Bit 9 adds the atom integer types before them.
  XqBinaryIOHandler intTypes;
  XqRegisterXqBFunctions(intTypes, XqGetXqBIntTypeSelection(), XqGetXqBIntTypeSelection());
  // Inserting at index 5 again moves "XqMolBondIntType" to index 6, so the atom types come first.
  parts.insert(parts.begin() + 5, "XqMolAtomIntType");
  EXPECT_EQ(PartTags(intTypes), parts);

  // Without bit 3 there is no "XqBase" writer.
  XqBinaryIOHandler noBase;
  // The value 4 sets bit 2 alone, and the null reader selection goes with a writer selection that
  // is not empty.
  XqRegisterXqBFunctions(noBase, nullptr, "00000004");
  EXPECT_EQ(Listed(noBase.GetWriters()).front().first, "XqMolBase");

  // Empty selections: only the held-object, header and annotation functions.
  XqBinaryIOHandler none;
  // An all-zero mask and a null pointer are both used here as an empty selection, one for the
  // readers and one for the writers.
  XqRegisterXqBFunctions(none, "00000000", nullptr);
  std::vector<std::pair<std::string, int>> readers = Listed(none.GetReaders());
  // Stops the test on an empty list, because front() on an empty vector is undefined.
  ASSERT_FALSE(readers.empty());
  EXPECT_EQ(readers.front().first, "XqBaseXqGraphMol");
  EXPECT_EQ(Listed(none.GetWriters()).front().first, "XqHeader");
  EXPECT_EQ(MolWriter(none), nullptr);
}

TEST(BinaryRegistry, ReplaceCopyAndClear) {
  XqBinaryIOHandler h;
  XqRegisterXqBFunctions(h, false);
  const auto before = Listed(h.GetReaders());
  // Same tag, other type: nothing matches.
  EXPECT_FALSE(h.ReplaceReader(XqSystem::XqGroupReadFxn<XqSystem::XqHeader, XqSystem::XqBase>()));
  // A replacement that finds no match must not add the function instead, so the list has to be
  // unchanged.
  EXPECT_EQ(Listed(h.GetReaders()), before);
  // This reader matches a registered one in tag and type. The unchanged list afterwards shows that
  // it takes over the same position.
  EXPECT_TRUE(h.ReplaceReader(XqMolTitleReadFxn()));
  EXPECT_EQ(Listed(h.GetReaders()), before);

  // A copy made through the interface has every function; clearing it
  // leaves the original intact.
  const XqSystem::XqBinaryIOHandlerBase& base = h;
  XqBinaryIOHandler copy(base);
  EXPECT_EQ(Listed(copy.GetReaders()), before);
  EXPECT_EQ(Listed(copy.GetTypedWriters()), Listed(h.GetTypedWriters()));
  // Clearing must reach the copy alone. If the two handlers shared their lists, the check of h
  // below would find its readers gone.
  copy.Clear();
  EXPECT_FALSE(copy.GetReaders());
  EXPECT_EQ(Listed(h.GetReaders()), before);

  // A cleared handler writes nothing and keeps every record read as
  // unhandled data, which the full registration then writes back.
  XqGraphMol mol = XqTest::Read("CCO");
  mol->SetTitle("ethanol");
  // WriteMol also expects success here: having no writer for the type is not an error, it just
  // gives no bytes.
  EXPECT_EQ(WriteMol(*mol, copy), "");
  const std::string record = WriteMol(*mol, h);
  XqGraphMol back;
  XqPlatform::xqisstream in(record);
  // Status 0 with no atoms shows that a record without a reader is not a failure. Its bytes stay
  // with the molecule for the write below.
  ASSERT_EQ(XqSystem::XqBReadTypedObject<XqMolBase>(in, *back, copy), 0);
  EXPECT_EQ(back->CountAtoms(), 0u);
  XqPlatform::xqosstream os;
  // The type id selects the records kept while reading as XqMolBase. Comparing with the original
  // shows that tag, length and payload all come back unchanged.
  ASSERT_TRUE(XqSystem::XqWriteUnknownRecords(os, *back, XqTypeId<XqMolBase>()));
  EXPECT_EQ(os.str(), record);
}

// Marker writes a single '!' so that its run is visible in the output. Its type is 0 and its tag
// is empty, so it is not registered as a writer for XqMolBase.
TEST(BinaryRegistry, DefaultWriterRunsForTypesWithoutWriter) {
  struct Marker final : XqSystem::XqDefaultWriteFxn, XqSystem::XqWriteFxnBase {
    const char* GetTag() const override { return ""; }
    int GetType() const override { return 0; }
    Marker* CreateCopy() const override { return new Marker(); }
    bool Write(XqSystem::xqostream& os, const void*, XqBinaryIOHandler&) const override {
      os.put('!');
      return true;
    }
  };
  XqBinaryIOHandler h;
  XqPlatform::xqosstream os;
  XqGraphMol mol = XqTest::Read("C");
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMolBase>(os, *mol, h));
  EXPECT_EQ(os.str(), "");
  // The temporary Marker is gone after this statement, so the write below depends on the handler
  // holding its own copy.
  h.AddWriter(Marker(), true);
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMolBase>(os, *mol, h));
  // The same stream took both writes. The first added nothing, so one '!' is the whole content.
  EXPECT_EQ(os.str(), "!");
}

TEST(BinaryRegistry, UnregisteredMoleculeFunctions) {
  XqBinaryIOHandler h;
  XqRegisterXqBFunctions(h, false);
  XqGraphMol mol = XqTest::Read("CC(=O)O");
  mol->SetTitle("acetic acid");
  mol->SetData(XqSystem::XqTagIdFor("n"), 5);
  const std::string record = WriteMol(*mol, h);

  // The creating reader: a new graph molecule from the record's payload.
  XqPlatform::xqisstream in(record);
  char name[XqSystem::XqBTagBufferSize];
  // The caller takes the tag and the length off the stream first, because the reader is given the
  // payload size and starts at the payload.
  ASSERT_TRUE(XqSystem::XqBReadTag(in, name));
  const uint64_t size = XqSystem::XqBReadDataLength(in);
  XqSystem::XqBase* made = nullptr;
  EXPECT_EQ(XqCreateMolBaseReadFxn().Read(in, made, size, h), 0);
  ASSERT_NE(made, nullptr);
  // Ownership is taken before the cast is checked, so an early return from the next assertion
  // still frees the object.
  std::unique_ptr<XqSystem::XqBase> owned(made);
  auto* read = dynamic_cast<XqMolBase*>(made);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(XqWriteCanonicalSmiles(*read), XqWriteCanonicalSmiles(*mol));
  EXPECT_STREQ(read->GetTitle(), "acetic acid");
  EXPECT_EQ(read->GetData<int>(XqSystem::XqTagIdFor("n")), 5);

  // The generic data alone, as an "XqBase" record (code 31).
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqMolXqBaseWriteFxn().Write(os, *mol, h));
  ASSERT_FALSE(os.str().empty());
  EXPECT_EQ(os.str()[0], 31);
  // Offset 2 steps over the tag and length of the outer record. The generic data is the molecule's
  // first part, so the same bytes must stand right there.
  EXPECT_EQ(record.substr(2, os.str().size()), os.str());
}

TEST(BinaryRegistry, CollectingWriter) {
  // Parts that succeed without a byte give no record.
  XqSystem::XqCollectWriteFxn<XqMolBase> empty("XqMolBase");
  empty.AddPart(XqMolEnergyWriteFxn());
  XqBinaryIOHandler h;
  XqPlatform::xqosstream os;
  XqGraphMol mol = XqTest::Read("CCO");
  // The handler has no registrations: the collecting writer runs the parts added to it and does
  // not look them up. This molecule has no energy, so even the outer tag and length are left out.
  EXPECT_TRUE(empty.Write(os, *mol, h));
  EXPECT_EQ(os.str(), "");

  // The compressed form holds the gzip stream of the same payload.
  XqSystem::XqCollectWriteFxn<XqMolBase> plain("Plain"), packed("Packed", true);
  plain.AddPart(XqMolCTWriteFxn());
  packed.AddPart(XqMolCTWriteFxn());
  XqPlatform::xqosstream a, b;
  ASSERT_TRUE(plain.Write(a, *mol, h));
  ASSERT_TRUE(packed.Write(b, *mol, h));
  XqPlatform::xqisstream in(b.str());
  char name[XqSystem::XqBTagBufferSize];
  ASSERT_TRUE(XqSystem::XqBReadTag(in, name));
  EXPECT_STREQ(name, "Packed");
  const uint64_t size = XqSystem::XqBReadDataLength(in);
  std::string gz;
  ASSERT_TRUE(XqSystem::XqBReadPayload(in, size, gz));
  std::string unpacked;
  ASSERT_TRUE(XqSystem::XqDecompress(unpacked, gz, "gz"));
  // The plain record ends with its payload, so cutting as many bytes off its end as were unpacked
  // gives that payload without parsing the header.
  EXPECT_EQ(a.str().substr(a.str().size() - unpacked.size()), unpacked);
}

TEST(BinaryRegistry, HeldObjectsRoundTrip) {
  XqBinaryIOHandler h;
  XqRegisterXqBFunctions(h, false);
  XqGraphMol mol = XqTest::Read("CCO");
  const unsigned box = XqSystem::XqTagIdFor("box");
  const unsigned conformers = XqSystem::XqTagIdFor("conformers");
  const unsigned empty = XqSystem::XqTagIdFor("emptyConformers");
  // Three held objects go through the round trip: a plain container, a molecule with one atom and
  // a title, and a molecule with nothing in it.
  mol->SetDataT(box, XqSystem::XqContainer());
  XqMol withAtoms;
  withAtoms->NewAtom(6);
  withAtoms->SetTitle("held");
  mol->SetDataT(conformers, withAtoms);
  mol->SetDataT(empty, XqMol());
  XqTest::XqMessageCapture capture;
  const std::string record = WriteMol(*mol, h);
  // A held object that could not be written might show up only as a message, so silence is checked
  // as well.
  EXPECT_TRUE(capture.lines.empty());

  XqGraphMol back;
  XqPlatform::xqisstream in(record);
  ASSERT_EQ(XqSystem::XqBReadTypedObject<XqMolBase>(in, *back, h), 0);
  EXPECT_TRUE(back->HasData(box));
  // An empty molecule must come back as data that is present, not vanish because it has no
  // content.
  EXPECT_TRUE(back->HasData(empty));
  ASSERT_TRUE(back->HasData(conformers));
  const XqMol& held = back->GetData<XqMol>(conformers);
  EXPECT_EQ(held->CountAtoms(), 1u);
  EXPECT_STREQ(held->GetTitle(), "held");
  EXPECT_EQ(XqWriteCanonicalSmiles(*back), XqWriteCanonicalSmiles(*mol));
}
