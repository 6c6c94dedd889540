// Molecule records: connection table, per-atom arrays, title, energy,
// dimension, data pairs, residues, whole molecules and the stream format.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolheader.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqbinitializer.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqSystem::XqBReturn;

namespace {

using XqTest::Bytes;

XqSystem::XqBinaryIOHandler& Standard() { return XqTest::StandardXqBHandler(); }

// Runs one part writer by itself. The string holds a complete record with tag and length, or is
// empty when the molecule has nothing for that part; Write returns true in both cases.
template <class Fxn>
std::string WritePart(const XqMolBase& mol) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(Fxn().Write(os, mol, Standard()));
  return os.str();
}

// Reads one record (tag, length, payload) into the molecule.
XqBReturn ReadRecord(const std::string& bytes, XqMolBase& mol) {
  // The tag selects the reader, so this takes a whole molecule record as well as a lone part such
  // as a title or a connection table. The result is 0 on success and a nonzero status otherwise.
  XqPlatform::xqisstream is(bytes);
  return XqSystem::XqBReadTypedObject<XqMolBase>(is, mol, Standard());
}

std::string WriteMol(const XqMolBase& mol) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqSystem::XqBWriteTypedObject<XqMolBase>(os, mol, Standard()));
  return os.str();
}

// The pointers refer to atoms owned by the molecule, so the molecule must outlive the vector. The
// order is that of the atom iteration, which the tests use as the atom's position.
std::vector<XqAtomBase*> AtomsOf(const XqMolBase& mol) {
  std::vector<XqAtomBase*> out;
  for (XqAtomBase& a : XqAtomsOf(mol)) out.push_back(&a);
  return out;
}

TEST(BinaryConnectionTable, EthanolBytesAndHydrogens) {
  XqGraphMol mol = XqTest::Read("CCO");
  // Tag 0x13, then 0x8B for 11 payload bytes: 0x83 and the three characters of the atom text, 0x82
  // for two bonds, then begin, end and order of each bond, 0-1 single and 1-2 single.
  EXPECT_EQ(WritePart<XqMolCTWriteFxn>(*mol),
            Bytes({0x13, 0x8B, 0x83, 'C', 'C', 'O', 0x82, 0, 1, 1, 1, 2, 1}));
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(WritePart<XqMolCTWriteFxn>(*mol), *back), 0);
  std::vector<unsigned> h;
  // The atom text "CCO" holds no hydrogen counts, so 3, 2 and 1 have to be worked out again on
  // reading.
  for (XqAtomBase* a : AtomsOf(*back)) h.push_back(a->GetImplicitHCount());
  EXPECT_EQ(h, (std::vector<unsigned>{3, 2, 1}));
}

TEST(BinaryConnectionTable, KekuleBenzeneWithAromaticFlags) {
  XqGraphMol mol = XqTest::Read("C1=CC=CC=C1");
  // The flags are set by hand on the Kekule form, so the bonds keep their orders 1 and 2 while
  // also being aromatic and in a ring. Both facts must survive in the one flag byte of a bond.
  for (XqAtomBase& a : XqAtomsOf(*mol)) {
    a.SetAromatic(true);
    a.SetInRing(true);
  }
  for (XqBondBase& b : XqBondsOf(*mol)) {
    b.SetAromatic(true);
    b.SetInRing(true);
  }
  const std::string record = WritePart<XqMolCTWriteFxn>(*mol);
  ASSERT_GE(record.size(), 10u);
  // Offset 3 is past the tag, the length and the text count. Aromatic atoms appear in lower case;
  // the bond count follows at offset 9 and the bonds begin at 10.
  EXPECT_EQ(record.substr(3, 6), "cccccc");
  // Six bonds of three bytes after the bond count; flags C1 and C2 alternate
  // around the ring.
  ASSERT_EQ(record.size(), 10u + 18u);
  std::string flags;
  // The third byte of each bond, at offsets 12, 15 and so on up to 27. The low bits hold the
  // order, and 0xC0 is added when the aromatic and ring flags are both set.
  for (std::size_t i = 10 + 2; i < record.size(); i += 3) flags.push_back(record[i]);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(flags[i] == '\xC1' || flags[i] == '\xC2') << i;
    // The modulus also compares the last bond with the first, which closes the ring.
    EXPECT_NE(flags[i], flags[(i + 1) % 6]) << i;
  }
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(record, *back), 0);
  for (XqAtomBase& a : XqAtomsOf(*back)) EXPECT_TRUE(a.IsInRing() && a.IsAromatic());
  for (XqBondBase& b : XqBondsOf(*back)) EXPECT_TRUE(b.IsInRing() && b.IsAromatic());
}

TEST(BinaryConnectionTable, BracketTokens) {
  const struct {
    const char* smiles;
    const char* text;
  } cases[] = {
      {"[NH4+]", "[NH4+]"},  {"[13CH3]C", "[13CH3]C"}, {"[OH-]", "[OH-]"},
      {"[O-2]", "[O-2]"},    {"[*:3]", "[R3]"},         {"[C:12]", "[C:12]"},
  };
  for (const auto& c : cases) {
    XqGraphMol mol = XqTest::Read(c.smiles);
    const std::string record = WritePart<XqMolCTWriteFxn>(*mol);
    // substr throws when its start lies beyond the end, so a record that is too short has to stop
    // the test first.
    ASSERT_GE(record.size(), 3u) << c.smiles;
    // Compares just the leading token, as more atoms may follow. The text can differ from the
    // input: a mapped wildcard "[*:3]" is stored as "[R3]", and the comparison of canonical SMILES
    // below shows that it reads back as the same molecule.
    EXPECT_EQ(record.substr(3, std::strlen(c.text)), c.text) << c.smiles;
    XqGraphMol back;
    ASSERT_EQ(ReadRecord(record, *back), 0) << c.smiles;
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol))
        << c.smiles;
  }
  XqGraphMol mapped;
  ASSERT_EQ(ReadRecord(WritePart<XqMolCTWriteFxn>(*XqTest::Read("[C:12]")), *mapped), 0);
  EXPECT_EQ(AtomsOf(*mapped)[0]->GetMapIndex(), 12u);
}

TEST(BinaryConnectionTable, MalformedTextAndBadPositionsGiveStatus4) {
  // "C[C:12H]C" and no bonds: the parse fails at "H".
  const std::string text = "C[C:12H]C";
  // The text has 9 characters, so its count byte is 0x89; with the final 0x80 for no bonds the
  // payload is 11 bytes. Oring a size with 0x80 gives a valid one-byte length just up to 127,
  // which these short payloads keep to.
  std::string payload = Bytes({static_cast<int>(0x80 | text.size())}) + text + Bytes({0x80});
  XqGraphMol mol;
  EXPECT_EQ(ReadRecord(Bytes({0x13, static_cast<int>(0x80 | payload.size())}) + payload, *mol), 4);

  // "CXxC": Xx is skipped; a bond to position 2 fails.
  payload = Bytes({0x84}) + "CXxC" + Bytes({0x81, 0, 2, 1});
  // The count 0x84 measures characters, not atoms: "CXxC" gives two atoms, at positions 0 and 1.
  // The bond 0-2 therefore points past the end.
  XqGraphMol two;
  EXPECT_EQ(ReadRecord(Bytes({0x13, static_cast<int>(0x80 | payload.size())}) + payload, *two), 4);
  // The atoms made before the failing bond stay in the molecule, so a caller that gets a nonzero
  // status may be holding a partly filled molecule.
  EXPECT_EQ(two->CountAtoms(), 2u);
}

TEST(BinaryConnectionTable, WidePositionsAndMarkers) {
  std::string smiles;
  // With 300 atoms the positions run to 299, more than one byte can hold, so the bonds need the
  // wider form. The last byte of the record is still the order of the last bond, 1.
  for (int i = 0; i < 300; ++i) smiles += 'C';
  XqGraphMol mol = XqTest::Read(smiles);
  std::string record = WritePart<XqMolCTWriteFxn>(*mol);
  EXPECT_EQ(record.back(), 1);
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(record, *back), 0);
  EXPECT_EQ(back->CountBonds(), 299u);
  EXPECT_EQ(XqWriteCanonicalSmiles(*back), XqWriteCanonicalSmiles(*mol));
}

TEST(BinaryConnectionTable, ElementsWithoutSymbolAndManyHydrogens) {
  XqGraphMol mol;
  // Covers three special cases at once: an element written without a symbol, an implicit hydrogen
  // count of two digits, and a hydrogen that is an atom of its own. The last must come back as an
  // atom and not be folded into its neighbour's count, hence three atoms below.
  XqAtomBase* heavy = mol->NewAtom(113);
  XqAtomBase* c = mol->NewAtom(6);
  XqAtomBase* h = mol->NewAtom(1);
  c->SetImplicitHCount(11);
  mol->NewBond(c, h, 1);
  mol->NewBond(heavy, c, 1);
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(WritePart<XqMolCTWriteFxn>(*mol), *back), 0);
  const auto atoms = AtomsOf(*back);
  ASSERT_EQ(atoms.size(), 3u);
  EXPECT_EQ(atoms[0]->GetAtomicNum(), 113u);
  EXPECT_EQ(atoms[1]->GetImplicitHCount(), 11u);
}

TEST(BinaryConnectionTable, StereoSurvives) {
  // Two tetrahedral centres and two double bonds. The isomeric SMILES contains the stereo marks,
  // so a lost or inverted one makes the strings differ.
  for (const char* smiles : {"C[C@H](N)O", "C[C@@](F)(Cl)Br", "F/C=C/F", "F/C=C\\Cl"}) {
    XqGraphMol mol = XqTest::Read(smiles);
    XqGraphMol back;
    ASSERT_EQ(ReadRecord(WritePart<XqMolCTWriteFxn>(*mol), *back), 0) << smiles;
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back), XqWriteCanonicalIsomericSmiles(*mol))
        << smiles;
  }
}

TEST(BinaryArrays, CoordinatesNamesAndCharges) {
  XqGraphMol mol = XqTest::Read("CC");
  const float a[3] = {1, 2, 3};
  // Setting one atom is enough for the whole array to be written: 0x99 is 25 bytes, the marker
  // 0x3F plus 12 for each of two atoms. The second atom appears as twelve zero bytes, whereas a
  // molecule without coordinates gives no record.
  mol->SetCoords(AtomsOf(*mol)[0], a);
  EXPECT_EQ(WritePart<XqMolFloatCoordWriteFxn>(*mol),
            Bytes({0x14, 0x99, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}) +
                std::string(12, '\0'));
  EXPECT_EQ(WritePart<XqMolFloatCoordWriteFxn>(*XqTest::Read("CC")), "");

  // Marker 00: every float reversed.
  XqGraphMol one = XqTest::Read("C");
  // 0x8D is 13 bytes, the marker and one atom. 1.0f is stored here as 3F 80 00 00, the reverse of
  // the order written above.
  ASSERT_EQ(ReadRecord(Bytes({0x14, 0x8D, 0x00, 0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0}),
                       *one),
            0);
  float p[3];
  one->GetCoords(AtomsOf(*one)[0], p);
  EXPECT_EQ(p[0], 1.0f);
  EXPECT_EQ(p[1], 2.0f);
  EXPECT_EQ(p[2], 3.0f);

  XqGraphMol named = XqTest::Read("CCO");
  AtomsOf(*named)[0]->SetName("C1");
  AtomsOf(*named)[2]->SetName("O");
  // Names have no count; each ends in a zero byte, and an atom without a name takes just that
  // byte: "C1" 0, 0, "O" 0 makes 6 bytes.
  EXPECT_EQ(WritePart<XqMolAtomNamesWriteFxn>(*named),
            Bytes({0x11, 0x86, 'C', '1', 0, 0, 'O', 0}));
  XqGraphMol three = XqTest::Read("CCC");
  // One name for three atoms is accepted. It goes to the first atom, and the others keep an empty
  // name.
  ASSERT_EQ(ReadRecord(Bytes({0x11, 0x82, 'N', 0}), *three), 0);
  EXPECT_STREQ(AtomsOf(*three)[0]->GetName(), "N");
  EXPECT_STREQ(AtomsOf(*three)[1]->GetName(), "");

  XqGraphMol zero = XqTest::Read("CC");
  // Negative zero compares equal to zero, so the charges still count as all zero and no record is
  // written, although its bits differ.
  AtomsOf(*zero)[0]->SetPartialCharge(-0.0f);
  EXPECT_EQ(WritePart<XqMolPartialChargeWriteFxn>(*zero), "");

  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += 'C';
  XqGraphMol big = XqTest::Read(sixteen);
  XqTest::XqMessageCapture capture;
  // 0xBD is 61 bytes, the marker and 15 floats, one short of the 16 atoms. The array must match
  // the atom count exactly, unlike the names above.
  EXPECT_EQ(ReadRecord(Bytes({0x15, 0xBD}) + std::string(61, '\0'), *big), 4);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "size of partial charge array appears to be corrupt");
}

TEST(BinaryProperties, TitleEnergyDimensionAndPairs) {
  XqGraphMol mol = XqTest::Read("CCO");
  mol->SetTitle("ethanol");
  EXPECT_EQ(WritePart<XqMolTitleWriteFxn>(*mol), Bytes({0x19, 0x87}) + "ethanol");
  XqGraphMol titled;
  // The payload has 4 bytes, but the title ends at the embedded zero, so "c" is dropped without an
  // error.
  ASSERT_EQ(ReadRecord(Bytes({0x19, 0x84, 'a', 'b', 0, 'c'}), *titled), 0);
  EXPECT_STREQ(titled->GetTitle(), "ab");

  EXPECT_EQ(WritePart<XqMolEnergyWriteFxn>(*mol), "");
  mol->SetEnergy(-1.5);
  // The marker and a four-byte float, -1.5 being 0xBFC00000 with its low byte first. The energy is
  // a double in the call but has just float precision in the record.
  EXPECT_EQ(WritePart<XqMolEnergyWriteFxn>(*mol), Bytes({0x28, 0x85, 0x3F, 0, 0, 0xC0, 0xBF}));
  // Four bytes leave three for the float after the marker, which is refused.
  EXPECT_EQ(ReadRecord(Bytes({0x28, 0x84, 0x3F, 0, 0, 0}), *titled), 4);

  mol->SetDimension(3);
  // A dimension of 3 leaves no record, while 2 takes one byte.
  EXPECT_EQ(WritePart<XqMolDimensionWriteFxn>(*mol), "");
  mol->SetDimension(2);
  EXPECT_EQ(WritePart<XqMolDimensionWriteFxn>(*mol), Bytes({0x20, 0x81, 0x02}));

  XqGraphMol sd = XqTest::Read("C");
  XqAppendSDTag(*sd, "NAME", "x");
  // 0x88 is 8 payload bytes: 0x00, then the tag with its count 0x84 and the value with its count
  // 0x81.
  EXPECT_EQ(WritePart<XqMolSDDataWriteFxn>(*sd),
            Bytes({0x18, 0x88, 0x00, 0x84, 'N', 'A', 'M', 'E', 0x81, 'x'}));
}

// Six atoms that fill each part of the record: stereo, title, tag data, coordinates, charges,
// names and residues. The numbers are exact in binary, such as charges in steps of 0.125, so that
// they can be compared without a tolerance.
XqGraphMol RichMolecule() {
  XqGraphMol mol = XqTest::Read("C[C@H](N)/C=C/O");
  mol->SetTitle("rich");
  XqAppendSDTag(*mol, "K", "one");
  // The same tag again, with an empty value: neither the repetition nor the empty string may be
  // lost or merged.
  XqAppendSDTag(*mol, "K", "");
  XqAppendPDBTag(*mol, "HEADER", "test");
  mol->SetDimension(2);
  unsigned i = 0;
  for (XqAtomBase& a : XqAtomsOf(*mol)) {
    const float p[3] = {static_cast<float>(i), 1.5f, -2.0f};
    mol->SetCoords(&a, p);
    a.SetPartialCharge(0.125f * static_cast<float>(i));
    a.SetName(("A" + std::to_string(i)).c_str());
    XqResidue r;
    r.SetName("ALA");
    r.SetResidueNumber(static_cast<int>(i) + 7);
    r.SetAuxiliaryNumber(42);
    r.SetChainId('B');
    r.SetHetAtom(i % 2 == 1);
    XqStoreAtomResidue(a, r);
    ++i;
  }
  return mol;
}

void ExpectSame(const XqMolBase& a, const XqMolBase& b) {
  EXPECT_STREQ(a.GetTitle(), b.GetTitle());
  EXPECT_EQ(a.GetDimension(), b.GetDimension());
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(a), XqWriteCanonicalIsomericSmiles(b));
  EXPECT_EQ(XqGetTagData(a, "K", "SDTagData"), XqGetTagData(b, "K", "SDTagData"));
  const auto x = AtomsOf(a), y = AtomsOf(b);
  // Protects the indexing of y below. A failed ASSERT leaves just this helper, and the calling
  // test runs on.
  ASSERT_EQ(x.size(), y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    float p[3], q[3];
    a.GetCoords(x[i], p);
    b.GetCoords(y[i], q);
    EXPECT_EQ(std::vector<float>(p, p + 3), std::vector<float>(q, q + 3));
    EXPECT_EQ(x[i]->GetPartialCharge(), y[i]->GetPartialCharge());
    EXPECT_STREQ(x[i]->GetName(), y[i]->GetName());
    const XqResidue& r = XqAtomResidue(*x[i]);
    const XqResidue& s = XqAtomResidue(*y[i]);
    EXPECT_EQ(r.GetName(), s.GetName());
    EXPECT_EQ(r.GetResidueNumber(), s.GetResidueNumber());
    EXPECT_EQ(r.GetAuxiliaryNumber(), s.GetAuxiliaryNumber());
    EXPECT_EQ(r.GetChainId(), s.GetChainId());
    EXPECT_EQ(r.IsHetAtom(), s.IsHetAtom());
  }
}

TEST(BinaryMolecule, WholeMoleculeRoundTrip) {
  XqGraphMol mol = RichMolecule();
  const std::string bytes = WriteMol(*mol);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x0A);
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(bytes, *back), 0);
  ExpectSame(*mol, *back);
  // Both SD pairs with the one tag, in order.
  std::vector<std::string> values;
  // The call returns an iterator that the caller must delete, so it goes straight into a
  // unique_ptr; the loop also allows for a null one.
  std::unique_ptr<XqSystem::XqIterBase<XqTagEntry>> it(XqSDTagEntries(*back));
  for (; it && it->IsValid(); it->Increment()) values.push_back(it->Current().GetValue());
  EXPECT_EQ(values, (std::vector<std::string>{"one", ""}));
  // Checked here because ExpectSame looks at SD data alone.
  EXPECT_TRUE(XqHasPDBTag(*back, "HEADER"));
}

TEST(BinaryMolecule, UnknownInnerRecordComesBackLast) {
  XqGraphMol mol = XqTest::Read("CC");
  const std::string ct = WritePart<XqMolCTWriteFxn>(*mol);
  const std::string comment = Bytes({0x1D, 0x82, 'h', 'i'});
  const std::string payload = ct + comment;
  // The comment record is placed after the connection table on purpose. A record without a reader
  // of its own is kept and written after the known parts, so the bytes can match the input in this
  // order.
  std::string record = Bytes({0x0A, static_cast<int>(0x80 | payload.size())}) + payload;
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(record, *back), 0);
  EXPECT_EQ(WriteMol(*back), record);
}

TEST(BinaryMolecule, CutPayloadAndHugeLength) {
  XqGraphMol mol = XqTest::Read("CCO");
  const std::string bytes = WriteMol(*mol);
  XqGraphMol back;
  // The outer length still promises the two missing bytes.
  EXPECT_EQ(ReadRecord(bytes.substr(0, bytes.size() - 2), *back), 4);
  std::string huge = Bytes({0x0A});
  // A length of 2^40 with three bytes behind it. The reader must give a status for it, without
  // trying to provide that much memory first.
  XqSystem::XqBAppendDataLength(huge, 1ull << 40);
  XqGraphMol none;
  EXPECT_EQ(ReadRecord(huge + "abc", *none), 4);
}

// An output stream that takes at most `room` bytes in all.
class ShortStream : public XqPlatform::xqostream {
 public:
  explicit ShortStream(std::size_t room) : m_room(room) {}
  bool flush() override {
    // The bytes between m_start and m_cur are waiting in the buffer. Nothing is stored: a flush
    // just charges them to m_room, which shrinks over the life of the stream.
    const std::size_t pending = static_cast<std::size_t>(m_cur - m_start);
    if (pending > m_room) {
      m_error = true;
      m_eof = true;
      return false;
    }
    m_room -= pending;
    // The position has to be advanced before m_cur is reset, as the number of bytes comes from the
    // distance between the two pointers.
    m_pos += m_cur - m_start;
    m_cur = m_start;
    return true;
  }

 private:
  std::size_t m_room;
};

TEST(BinaryMolecule, ShortOutputFails) {
  // A record larger than the stream's window reaches the target at once.
  XqGraphMol mol = XqTest::Read(std::string(70000, 'C'));
  // With four bytes of room, the first flush that has more than four waiting fails. That failure
  // must come back as the result of the write and not just stay in the stream's error flag.
  ShortStream small(4);
  EXPECT_FALSE(XqSystem::XqBWriteTypedObject<XqMolBase>(small, *mol, Standard()));
}

TEST(BinaryStream, FormatFifteenRoundTripUsesTheStartupHook) {
  // The tests above pass Standard() to each read and write. The streams here get no handler from
  // the test, so the startup hook has to be in place.
  EXPECT_NE(XqSystem::XqStartupXqBFunctions, nullptr);
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  XqGraphMol a = RichMolecule();
  XqGraphMol b = XqTest::Read("c1ccccc1O");
  b->SetTitle("phenol");
  EXPECT_EQ(XqWriteMolToStream(os, *a), 0);
  EXPECT_EQ(XqWriteMolToStream(os, *b), 0);
  const std::string bytes = os.GetString();
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x0A);

  xqmolistream is;
  ASSERT_TRUE(is.openstring(bytes));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqGraphMol x, y, z;
  ASSERT_TRUE(XqReadMolFromStream(is, *x));
  ASSERT_TRUE(XqReadMolFromStream(is, *y));
  EXPECT_FALSE(XqReadMolFromStream(is, *z));
  ExpectSame(*a, *x);
  EXPECT_STREQ(y->GetTitle(), "phenol");
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*y), XqWriteCanonicalIsomericSmiles(*b));
}

TEST(BinaryStream, BadRecordWarnsAndReadingGoesOn) {
  XqGraphMol mol = XqTest::Read("CC");
  // The charge record holds the marker and one float for two atoms. The outer length is computed
  // over the faulty payload, so the reader can still step to the next molecule.
  std::string payload = WritePart<XqMolCTWriteFxn>(*mol) + Bytes({0x15, 0x85, 0x3F, 0, 0, 0, 0});
  const std::string bad = Bytes({0x0A, static_cast<int>(0x80 | payload.size())}) + payload;
  XqGraphMol good = XqTest::Read("O");
  good->SetTitle("water");
  xqmolistream is;
  ASSERT_TRUE(is.openstring(bad + WriteMol(*good)));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqTest::XqMessageCapture capture;
  XqGraphMol x;
  ASSERT_TRUE(XqReadMolFromStream(is, *x));
  EXPECT_STREQ(x->GetTitle(), "water");
  // The inner complaint comes before that of the format. The check asks for at least two lines, so
  // a further message from the stream does not fail it.
  ASSERT_GE(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "size of partial charge array appears to be corrupt");
  EXPECT_EQ(capture.lines[1], "Error reading from XqBinary v2, return value was \"Incorrect Size\"");
}

}  // namespace

namespace {

// An object without data may have no impl at all, which counts as zero entries.
std::size_t EntryCount(const XqSystem::XqBase& o) {
  return o.GetImpl() ? o.GetImpl()->Entries().size() : 0;
}

TEST(BinaryGenericData, RecordBytesAndKinds) {
  XqGraphMol mol;
  mol->AddData("n", 5);
  mol->AddData("s", std::string("ab"));
  XqPlatform::xqosstream os;
  ASSERT_TRUE(XqSystem::XqWriteBasePOD(os, *mol, "XqBasePOD", Standard()));
  const std::string record = os.str();
  // 0x91 is 17 bytes: two marker bytes, then the entries. Each has 0x00 with the counted tag name,
  // a type byte (0x01 for an int, 0x10 for a string) and the value: 8 bytes for "n", 7 for "s".
  EXPECT_EQ(record, Bytes({0x01, 0x91, 0x01, 0x3F, 0x00, 0x81, 'n', 0x01, 5, 0, 0, 0, 0x00, 0x81,
                           's', 0x10, 0x82, 'a', 'b'}));
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(record, *back), 0);
  EXPECT_EQ(back->GetData<int>("n"), 5);
  EXPECT_EQ(back->GetData<std::string>("s"), "ab");

  // Markers 00 00: every number reversed.
  XqGraphMol swapped;
  ASSERT_EQ(ReadRecord(Bytes({0x01, 0x8A, 0x00, 0x00, 0x00, 0x81, 'n', 0x01, 0, 0, 0, 7}),
                       *swapped),
            0);
  EXPECT_EQ(swapped->GetData<int>("n"), 7);

  XqGraphMol none;
  // An entry holding false is left out, and with nothing else to write there is no record, yet the
  // call succeeds.
  none->SetData("f", false);
  XqPlatform::xqosstream empty;
  ASSERT_TRUE(XqSystem::XqWriteBasePOD(empty, *none, "XqBasePOD", Standard()));
  EXPECT_EQ(empty.str(), "");

  // Unassigned tag code 5 comes back as "UnknownXqB5" and is written as 5.
  XqGraphMol unknown;
  // The code 5 stands where 0x00 and a spelled-out name would be. The made-up name must turn back
  // into the bare code on writing, or the bytes would change.
  const std::string coded = Bytes({0x01, 0x88, 0x01, 0x3F, 0x05, 0x01, 9, 0, 0, 0});
  ASSERT_EQ(ReadRecord(coded, *unknown), 0);
  EXPECT_EQ(unknown->GetData<int>("UnknownXqB5"), 9);
  XqPlatform::xqosstream again;
  ASSERT_TRUE(XqSystem::XqWriteBasePOD(again, *unknown, "XqBasePOD", Standard()));
  EXPECT_EQ(again.str(), coded);
}

TEST(BinaryGenericData, AtomDataRecords) {
  XqGraphMol mol = XqTest::Read("CCCCC");
  EXPECT_EQ(WritePart<XqMolAtomPODWriteFxn>(*mol), "");
  AtomsOf(*mol)[2]->AddData("q", 3);
  const std::string record = WritePart<XqMolAtomPODWriteFxn>(*mol);
  // 0x82 is the position of the atom, 2, followed by the same markers and entry layout as in the
  // molecule's own data record.
  EXPECT_EQ(record, Bytes({0x0C, 0x8B, 0x82, 0x01, 0x3F, 0x00, 0x81, 'q', 0x01, 3, 0, 0, 0}));
  XqGraphMol back = XqTest::Read("CCCCC");
  ASSERT_EQ(ReadRecord(record, *back), 0);
  EXPECT_EQ(AtomsOf(*back)[2]->GetData<int>("q"), 3);
  std::string far = record;
  // Position 7 in a molecule of five atoms. This gives status 1, not the 4 of the size and format
  // errors.
  far[2] = static_cast<char>(0x87);
  EXPECT_EQ(ReadRecord(far, *back), 1);
}

TEST(BinaryGenericData, MoleculeWithDataWritesTheSameBytesAgain) {
  XqGraphMol mol = RichMolecule();
  mol->AddData("count", 12);
  mol->AddData("weights", std::vector<double>{1.5, -2.0});
  AtomsOf(*mol)[1]->AddData("label", std::string("centre"));
  const std::string first = WriteMol(*mol);
  XqGraphMol back;
  ASSERT_EQ(ReadRecord(first, *back), 0);
  ExpectSame(*mol, *back);
  EXPECT_EQ(back->GetData<int>("count"), 12);
  EXPECT_EQ(AtomsOf(*back)[1]->GetData<std::string>("label"), "centre");
  // Equal bytes need the entries to come back in the same order and with the same types.
  EXPECT_EQ(WriteMol(*back), first);
  for (std::size_t i = 0; i < AtomsOf(*mol).size(); ++i)
    EXPECT_EQ(EntryCount(*AtomsOf(*back)[i]), EntryCount(*AtomsOf(*mol)[i])) << i;
  // The byte comparison can't see an entry that the writer skips, so the counts are compared too:
  // reading must not leave additional entries on the molecule or its atoms.
  EXPECT_EQ(EntryCount(*back), EntryCount(*mol));
}

}  // namespace

namespace {

TEST(BinaryStream, HeaderComesFirst) {
  XqSystem::XqHeader header;
  header.AddData("creator", std::string("test"));
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  ASSERT_TRUE(XqWriteHeader(os, header));
  XqGraphMol mol = XqTest::Read("CCO");
  EXPECT_EQ(XqWriteMolToStream(os, *mol), 0);
  {
    XqTest::XqMessageCapture capture;
    // Once a molecule has been written, a header is refused with a message. The bytes fetched
    // below still start with the first header.
    EXPECT_FALSE(XqWriteHeader(os, header));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0], "Headers must be written first to an xqmolstream.");
  }
  const std::string bytes = os.GetString();
  ASSERT_GT(bytes.size(), 10u);
  // This record is tagged by name instead of a one-byte code: 0x00, then the counted name, 0x88
  // for the 8 letters of "XqHeader", 10 bytes in all.
  EXPECT_EQ(bytes.substr(0, 10), Bytes({0x00, 0x88}) + "XqHeader");

  xqmolistream is;
  ASSERT_TRUE(is.openstring(bytes));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqSystem::XqHeader back;
  ASSERT_TRUE(XqReadHeader(is, back));
  EXPECT_EQ(back.GetData<std::string>("creator"), "test");
  XqGraphMol read;
  ASSERT_TRUE(XqReadMolFromStream(is, *read));
  EXPECT_EQ(XqWriteCanonicalSmiles(*read), XqWriteCanonicalSmiles(*mol));
}

}  // namespace

namespace {

TEST(BinaryStream, RecordsOtherThanMoleculesArePassedOver) {
  XqSystem::XqHeader header;
  header.AddData("creator", std::string("test"));
  xqmolostream os;
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  ASSERT_TRUE(XqWriteHeader(os, header));
  XqGraphMol mol = XqTest::Read("CCO");
  mol->SetTitle("ethanol");
  EXPECT_EQ(XqWriteMolToStream(os, *mol), 0);
  const std::string comment = Bytes({0x1D, 0x82, 'h', 'i'});
  const std::string bytes = os.GetString() + comment;

  // The header, then the molecule, then a lone comment record: one molecule
  // and not a word.
  xqmolistream is;
  ASSERT_TRUE(is.openstring(bytes));
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  XqTest::XqMessageCapture capture;
  XqGraphMol read;
  // XqReadHeader is not called here, so the molecule read itself has to step over the header.
  ASSERT_TRUE(XqReadMolFromStream(is, *read));
  EXPECT_STREQ(read->GetTitle(), "ethanol");
  // The comment at the end is stepped over as well, after which the data is used up. The false
  // result means the end and not an error, so no message may appear.
  EXPECT_FALSE(XqReadMolFromStream(is, *read));
  EXPECT_TRUE(capture.lines.empty());
  EXPECT_EQ(capture.Text(), "");

  // A non-molecule record cut short is reported, once by the format and
  // once by the stream, and the reading goes on.
  xqmolistream cut;
  // The length byte 0x80 says zero, which gives "Zero Size". The capture was still empty at this
  // point, so the two lines counted below both come from this stream.
  ASSERT_TRUE(cut.openstring(Bytes({0x1D, 0x80}) + WriteMol(*mol)));
  ASSERT_TRUE(cut.SetFormat(XqFormat::BinaryV2));
  XqGraphMol next;
  ASSERT_TRUE(XqReadMolFromStream(cut, *next));
  EXPECT_STREQ(next->GetTitle(), "ethanol");
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "Error reading from XqBinary v2, return value was \"Zero Size\"");
  // The title is empty because no molecule had been read when the error arose.
  EXPECT_EQ(capture.lines[1], "Error reading molecule \"\" in XqBinary v2 format.");
}

}  // namespace
