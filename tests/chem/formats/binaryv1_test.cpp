// Old binary format: records written field by field (big-endian) read into
// the expected molecules and conformers; malformed records are refused
// without taking bytes of the next record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "binarybytes_util.h"
#include "formats_test_util.h"
#include "xqchem/xqbinaryv1.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::Bytes;

namespace {

using BondRow = std::array<unsigned, 3>;

// Title, counts, elements and bonds.
Bytes Graph(const std::string& title, const std::vector<unsigned>& elements,
            const std::vector<BondRow>& bonds) {
  // The old format is big-endian throughout, so the builders here ask for that order. The title
  // length is a single byte, which limits titles to 255 characters.
  Bytes b(true);
  b.U8(static_cast<unsigned>(title.size())).Text(title);
  // Both counts share one word, atoms in the upper 16 bits and bonds in the lower: two atoms and
  // one bond give 0x00020001.
  b.U32((static_cast<uint32_t>(elements.size()) << 16) | static_cast<uint32_t>(bonds.size()));
  for (unsigned e : elements) b.U8(e);
  // A bond row is two atom numbers, counted from 1, and the bond order.
  for (const BondRow& r : bonds) b.U8(r[0]).U8(r[1]).U8(r[2]);
  return b;
}

// Origin 0 and ranges of 1023 (one unit per step) unless given.
Bytes Frame(uint32_t confs, uint32_t driven, std::array<int32_t, 3> origin = {0, 0, 0},
            std::array<int32_t, 3> range = {1023000000, 1023000000, 1023000000}) {
  // Origins and ranges are stored as millionths, so 1023000000 is a range of 1023. With 1023 steps
  // that makes one unit per step. The numbers of coordinate sets and driven conformers follow.
  Bytes b(true);
  for (int32_t o : origin) b.U32(static_cast<uint32_t>(o));
  for (int32_t r : range) b.U32(static_cast<uint32_t>(r));
  return b.U32(confs).U32(driven);
}

// A packed coordinate word: x signed in 12 bits, y and z in 10 bits each.
uint32_t Pack(int x, unsigned y, unsigned z) {
  // The mask keeps the low 12 bits of a negative x, so -3 is stored as 0xFFD. y and z are not
  // masked and must stay within 0 to 1023, or they would run into the neighbouring field.
  return (static_cast<uint32_t>(x & 0xFFF) << 20) | (y << 10) | z;
}

// Packed coordinates are single-precision sums: compared to within 1e-4.
void ExpectCoords(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-4) << k;
}

// Puts the four-byte length in front of the body. The length does not count itself.
std::string Record(const Bytes& body) { return Bytes(true).U32(static_cast<uint32_t>(body.size())).Append(body).str(); }

// Keeps the stream open between calls, so that repeated Next calls read successive records. Tests
// of a single record use a temporary one.
struct Reader {
  explicit Reader(const std::string& bytes) {
    is.SetFormat(XqFormat::BinaryV1);
    is.openstring(bytes);
  }
  bool Next(XqMCMolBase& mol) { return XqReadBinaryV1Molecule(is, mol); }
  xqmolistream is;
};

std::vector<XqConfBase*> Confs(const XqMCMolBase& mol) {
  return XqTest::Collect(mol.GetConfs());
}

std::vector<float> ConfCoords(const XqConfBase& conf, unsigned atom) {
  // Coordinates lie as x, y, z per atom in one array, so an atom starts at three times its index.
  const float* p = conf.GetCoordsPtr() + 3 * atom;
  return {p[0], p[1], p[2]};
}

// Methanol with one conformer.
std::string Methanol(const std::string& title = "methanol") {
  Bytes body = Graph(title, {6, 8}, {{1, 2, 1}});
  // One coordinate set and no driven conformers: carbon at the origin and oxygen one unit along x.
  body.Append(Frame(1, 0)).U32(Pack(0, 0, 0)).U32(Pack(1, 0, 0));
  return Record(body);
}

}  // namespace

TEST(BinaryV1Reader, GraphAndTitle) {
  Reader r(Methanol() + Methanol(""));
  XqMol mol;
  ASSERT_TRUE(r.Next(*mol));
  EXPECT_STREQ(mol->GetTitle(), "methanol");
  EXPECT_EQ(mol->CountAtoms(), 2u);
  EXPECT_EQ(mol->CountBonds(), 1u);
  EXPECT_EQ(mol->GetDimension(), 3u);
  // The record stores no hydrogens. The reader has to derive them, three on the carbon and one on
  // the oxygen.
  EXPECT_EQ(XqTest::AtomAt(*mol, 0)->GetImplicitHCount(), 3u);
  EXPECT_EQ(XqTest::AtomAt(*mol, 1)->GetImplicitHCount(), 1u);
  ASSERT_TRUE(r.Next(*mol));
  // An empty title is replaced by four asterisks. The same molecule is reused, so this also shows
  // that the earlier title is gone.
  EXPECT_STREQ(mol->GetTitle(), "****");
  EXPECT_FALSE(r.Next(*mol));
}

TEST(BinaryV1Reader, RefusedCountsAndBonds) {
  auto withBonds = [](unsigned atoms, std::vector<BondRow> bonds) {
    Bytes body = Graph("x", std::vector<unsigned>(atoms, 6), bonds);
    body.Append(Frame(1, 0));
    // Supplies the coordinates as well, so that the counts or bonds are the sole reason for a
    // refusal.
    for (unsigned i = 0; i < atoms; ++i) body.U32(Pack(static_cast<int>(i), 0, 0));
    return Record(body);
  };
  auto withFrame = [](uint32_t confs, uint32_t driven) {
    Bytes body = Graph("x", {6}, {});
    body.Append(Frame(confs, driven));
    // Writes at most two coordinate words even for 10001 sets, since such a count has to be
    // refused before the coordinates matter.
    for (uint32_t i = 0; i < confs && i < 2; ++i) body.U32(0);
    return Record(body);
  };
  // In order: 1001 bonds, no atoms, atom number 0, atom 3 of 2, bond order 6, no coordinate sets,
  // 10001 sets and 20001 driven conformers.
  const std::string refused[] = {
      withBonds(2, std::vector<BondRow>(1001, {1, 2, 1})),
      withBonds(0, {}),
      withBonds(2, {{0, 2, 1}}),
      withBonds(2, {{1, 3, 1}}),
      withBonds(2, {{1, 2, 6}}),
      withFrame(0, 0),
      withFrame(10001, 0),
      withFrame(1, 20001),
  };
  for (const std::string& rec : refused) {
    // The next record still reads: the refused one was consumed whole.
    Reader r(rec + Methanol());
    XqMol mol;
    EXPECT_FALSE(r.Next(*mol));
    ASSERT_TRUE(r.Next(*mol));
    EXPECT_STREQ(mol->GetTitle(), "methanol");
  }
  // The limits themselves are accepted.
  XqMol mol;
  // Exactly 1000 bonds pass, and they all join the same two atoms, so repeated bonds are counted
  // rather than merged.
  EXPECT_TRUE(Reader(withBonds(2, std::vector<BondRow>(1000, {1, 2, 0}))).Next(*mol));
  EXPECT_EQ(mol->CountBonds(), 1000u);
}

TEST(BinaryV1Reader, PackedCoordinates) {
  Bytes body = Graph("frame", {6, 6, 6}, {});
  body.Append(Frame(1, 0, {0, 0, 0}, {1023000000, 0, 0}));
  // The y and z ranges are zero, so those fields must be ignored whatever they hold. 2047 is the
  // largest x that fits in 12 signed bits.
  body.U32(5u << 20).U32(Pack(-3, 7, 9)).U32(Pack(2047, 1023, 1023));
  XqMol mol;
  ASSERT_TRUE(Reader(Record(body)).Next(*mol));
  ExpectCoords(XqTest::Coords(*mol, XqTest::AtomAt(*mol, 0)), {5.0f, 0.0f, 0.0f});
  ExpectCoords(XqTest::Coords(*mol, XqTest::AtomAt(*mol, 1)), {-3.0f, 0.0f, 0.0f});

  // Ranges of 0.01 or less put every atom at the origin on that axis; the
  // steps of larger ones are a 1023rd of the range.
  Bytes small = Graph("origin", {6, 6}, {});
  small.Append(Frame(1, 0, {1000000, -2000000, 500000}, {10000, -10000, 2046000000}));
  // The z range of 2046 gives steps of 2 from the origin 0.5, so field 3 becomes 6.5 and field
  // 1023 becomes 2046.5. The x and y ranges are 0.01 and -0.01, which leaves the origin values 1
  // and -2.
  small.U32(Pack(100, 200, 3)).U32(Pack(-100, 1023, 1023));
  ASSERT_TRUE(Reader(Record(small)).Next(*mol));
  ExpectCoords(XqTest::Coords(*mol, XqTest::AtomAt(*mol, 0)), {1.0f, -2.0f, 6.5f});
  ExpectCoords(XqTest::Coords(*mol, XqTest::AtomAt(*mol, 1)), {1.0f, -2.0f, 2046.5f});
}

TEST(BinaryV1Reader, CoordinateSetsAreConformers) {
  Bytes body = Graph("two", {6, 8}, {{1, 2, 1}});
  // The words run set by set with the atoms in order inside a set: the first two belong to
  // conformer 0, the last two to conformer 1.
  body.Append(Frame(2, 0)).U32(Pack(0, 0, 0)).U32(Pack(1, 0, 0)).U32(Pack(0, 1, 0)).U32(Pack(0, 2, 0));
  XqMol mol;
  ASSERT_TRUE(Reader(Record(body)).Next(*mol));
  const std::vector<XqConfBase*> confs = Confs(*mol);
  ASSERT_EQ(confs.size(), 2u);
  ExpectCoords(ConfCoords(*confs[0], 1), {1, 0, 0});
  ExpectCoords(ConfCoords(*confs[1], 0), {0, 1, 0});
  ExpectCoords(ConfCoords(*confs[1], 1), {0, 2, 0});
  for (XqConfBase* c : confs) EXPECT_EQ(c->GetDimension(), 3u);
}

TEST(BinaryV1Reader, DrivenConformers) {
  // Butane a-b-c-d, cis in base set 0 and at 45 degrees in set 1; four
  // driven conformers with angle bytes 128 (-179.3 degrees) on set 0, 64
  // (90.4) on set 1, 255 (0) on set 0 and 0 on set 1.
  for (bool reversedBond : {false, true}) {
    const BondRow middle = reversedBond ? BondRow{3, 2, 1} : BondRow{2, 3, 1};
    Bytes body = Graph("butane", {6, 6, 6, 6}, {{1, 2, 1}, middle, {3, 4, 1}});
    body.Append(Frame(2, 4));
    body.U32(Pack(0, 1, 0)).U32(Pack(0, 0, 0)).U32(Pack(1, 0, 0)).U32(Pack(1, 1, 0));
    body.U32(Pack(0, 1, 0)).U32(Pack(0, 0, 0)).U32(Pack(1, 0, 0)).U32(Pack(1, 1, 1));
    // One driven torsion over atoms 1 to 4. The next line holds a pair for each driven conformer:
    // its base set and its angle byte.
    body.U32(1).U8(1).U8(2).U8(3).U8(4);
    body.U8(0).U8(128).U8(1).U8(64).U8(0).U8(255).U8(1).U8(0);
    XqMol mol;
    ASSERT_TRUE(Reader(Record(body)).Next(*mol)) << reversedBond;
    const std::vector<XqConfBase*> confs = Confs(*mol);
    // Four, not six: the two base sets serve as starting points and do not become conformers
    // themselves.
    ASSERT_EQ(confs.size(), 4u);
    // A byte covers the circle in 255 steps. 128 gives 180.706 degrees, or -179.294 after taking
    // off a full turn, and 64 gives 90.353. The angle is the final torsion, not a turn added to
    // the base set: byte 0 takes the 45 degrees of set 1 to 0.
    const double want[4] = {128 * 360.0 / 255.0 - 360.0, 64 * 360.0 / 255.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
      const float* p = confs[i]->GetCoordsPtr();
      const double got = XqPointTorsion(p, p + 3, p + 6, p + 9) * 180.0 / M_PI;
      // Wrapping the difference to within half a turn lets 359.999 and 0 count as equal.
      EXPECT_NEAR(std::remainder(got - want[i], 360.0), 0.0, 1e-3) << i << " " << reversedBond;
      // Rigid turns: the bond lengths stay.
      EXPECT_NEAR(XqPointDistance(p + 6, p + 9), i % 2 ? std::sqrt(2.0) : 1.0, 1e-5);
      EXPECT_NEAR(XqPointDistance(p, p + 3), 1.0, 1e-5);
      // One side of the middle bond stays where it was.
      const unsigned fixed = reversedBond ? 2 : 1;
      ExpectCoords(ConfCoords(*confs[i], fixed), ConfCoords(*confs[0], fixed));
    }
    // Checks the arithmetic of the expected value itself, not the reader.
    EXPECT_NEAR(std::fabs(-179.294 - want[0]), 0.0, 1e-3);
  }
}

TEST(BinaryV1Reader, DrivenConformersCheckTheirData) {
  // Builds a record with one base set, one driven conformer and one torsion, where the torsion
  // atoms, the base set number and the middle bond can be made wrong one at a time.
  auto driven = [](std::vector<unsigned> torsion, unsigned base, bool bonded) {
    Bytes body = Graph("t", {6, 6, 6, 6}, bonded ? std::vector<BondRow>{{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}
                                                 : std::vector<BondRow>{{1, 2, 1}, {3, 4, 1}});
    body.Append(Frame(1, 1));
    body.U32(Pack(0, 1, 0)).U32(Pack(0, 0, 0)).U32(Pack(1, 0, 0)).U32(Pack(1, 1, 0));
    body.U32(1);
    for (unsigned v : torsion) body.U8(v);
    body.U8(base).U8(10);
    return Record(body);
  };
  XqMol mol;
  EXPECT_TRUE(Reader(driven({1, 2, 3, 4}, 0, true)).Next(*mol));
  // The faults in turn: atom 5 of four, base set 1 where set 0 is the only one, and no bond
  // between the middle atoms 2 and 3.
  EXPECT_FALSE(Reader(driven({1, 2, 3, 5}, 0, true)).Next(*mol));
  EXPECT_FALSE(Reader(driven({1, 2, 3, 4}, 1, true)).Next(*mol));
  EXPECT_FALSE(Reader(driven({1, 2, 3, 4}, 0, false)).Next(*mol));
  // A driven conformer cut off by the record's end fails without a message.
  XqTest::XqMessageCapture capture;
  std::string cut = driven({1, 2, 3, 4}, 0, true);
  cut.pop_back();
  // Byte 3 is the lowest byte of the big-endian length. The body shrinks from 77 to 76 bytes with
  // it, so the record still fits its stated length and just the angle byte is missing.
  cut[3] = static_cast<char>(cut[3] - 1);
  EXPECT_FALSE(Reader(cut).Next(*mol));
  EXPECT_TRUE(capture.lines.empty());
}

TEST(BinaryV1Reader, AromaticBitSets) {
  Bytes body = Graph("ring", std::vector<unsigned>(6, 6),
                     {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 2}});
  body.Append(Frame(1, 0));
  for (int i = 0; i < 6; ++i) body.U32(Pack(i, 0, 0));
  XqMol mol;
  ASSERT_TRUE(Reader(Record(body)).Next(*mol));
  // The aromatic words are optional; a record that ends after the coordinates marks nothing.
  for (XqAtomBase& a : XqAtomsOf(*mol)) EXPECT_FALSE(a.IsAromatic());
  // Two words follow the coordinates, the atoms first and then the bonds, with bit 0 for index 0.
  // 0x15 sets bits 0, 2 and 4, and 0x21 sets bits 0 and 5.
  body.U32(0x15).U32(0x21);
  ASSERT_TRUE(Reader(Record(body)).Next(*mol));
  std::vector<unsigned> atoms, bonds;
  for (XqAtomBase& a : XqAtomsOf(*mol))
    if (a.IsAromatic()) atoms.push_back(a.GetIndex());
  for (XqBondBase& b : XqBondsOf(*mol))
    if (b.IsAromatic()) bonds.push_back(b.GetIndex());
  EXPECT_EQ(atoms, (std::vector<unsigned>{0, 2, 4}));
  EXPECT_EQ(bonds, (std::vector<unsigned>{0, 5}));
}

TEST(BinaryV1Reader, OverrunIsAWarningAndTheNextRecordReads) {
  // The counts announce two coordinate words; the record holds one.
  Bytes body = Graph("short", {6, 8}, {{1, 2, 1}});
  body.Append(Frame(1, 0)).U32(Pack(0, 0, 0));
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::Strict);
  Reader r(Record(body) + Methanol());
  XqMol mol;
  EXPECT_FALSE(r.Next(*mol));
  // Exactly one warning is expected, even with strict checking. The read after it shows that the
  // second coordinate word was not taken from the methanol record.
  EXPECT_EQ(capture.lines, std::vector<std::string>{"Read beyond record length in old XqBINARY format"});
  ASSERT_TRUE(r.Next(*mol));
  EXPECT_STREQ(mol->GetTitle(), "methanol");
  // Aromatic sets that do not fit the record are an overrun as well.
  Bytes partial = Graph("partial", {6, 8}, {{1, 2, 1}});
  // The coordinates are complete here, but a single byte follows where the aromatic words would
  // be.
  partial.Append(Frame(1, 0)).U32(0).U32(0).U8(1);
  EXPECT_FALSE(Reader(Record(partial)).Next(*mol));
  // The same capture is still active, so the count of two includes the warning checked earlier.
  EXPECT_EQ(capture.lines.size(), 2u);
}

TEST(BinaryV1Reader, LengthBeyondTheStream) {
  // A record length far beyond the bytes present fails at once.
  XqMol mol;
  // Replaces the four length bytes of a good record with a length of nearly 2 GB.
  const std::string huge = Bytes(true).U32(0x7FFFFFF0).str() + Methanol().substr(4);
  EXPECT_FALSE(Reader(huge).Next(*mol));
  EXPECT_FALSE(Reader(Bytes(true).U32(0).str()).Next(*mol));
  // The explicit size is needed because the text consists of zero bytes. Two bytes end the stream
  // inside the length itself.
  EXPECT_FALSE(Reader(std::string("\x00\x00", 2)).Next(*mol));
}

TEST(BinaryV1Dispatch, SingleReadsHandOutConformersOneByOne) {
  Bytes body = Graph("three", {6, 8}, {{1, 2, 1}});
  body.Append(Frame(3, 0));
  // The oxygen moves to x = 1, 2 and 3 in the three sets, so the test can tell which conformer a
  // read returned.
  for (int c = 0; c < 3; ++c) body.U32(Pack(0, 0, 0)).U32(Pack(1 + c, 0, 0));
  xqmolistream is;
  is.SetFormat(XqFormat::BinaryV1);
  is.openstring(Record(body) + Methanol());
  XqGraphMolImpl mol;
  // Three reads are served from one record before the stream moves on to methanol, and title and
  // hydrogens have to be right on each of them.
  for (int c = 0; c < 3; ++c) {
    ASSERT_TRUE(XqReadMolFromStream(is, mol)) << c;
    EXPECT_STREQ(mol.GetTitle(), "three");
    ExpectCoords(XqTest::Coords(mol, XqTest::AtomAt(mol, 1)), {1.0f + c, 0, 0});
    EXPECT_EQ(XqTest::AtomAt(mol, 1)->GetImplicitHCount(), 1u);
  }
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_STREQ(mol.GetTitle(), "methanol");
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
}

TEST(BinaryV1Dispatch, MultiConformerReadsOneMoleculePerRecord) {
  Bytes body = Graph("two", {6, 8}, {{1, 2, 1}});
  body.Append(Frame(2, 0)).U32(0).U32(Pack(1, 0, 0)).U32(0).U32(Pack(2, 0, 0));
  // Bond order 7 makes the middle record invalid, while its length is still correct.
  Bytes bad = Graph("bad", {6, 8}, {{1, 2, 7}});
  bad.Append(Frame(1, 0)).U32(0).U32(0);
  XqTest::XqMessageCapture capture;
  xqmolistream is;
  is.SetFormat(XqFormat::BinaryV1);
  is.openstring(Record(body) + Record(bad) + Methanol());
  XqMol mol;
  ASSERT_TRUE(XqReadMCMolFromStream(is, mol));
  EXPECT_STREQ(mol->GetTitle(), "two");
  EXPECT_EQ(mol->CountConfs(), 2u);
  // The bad record is passed over inside this one call: it is reported and counted, and the call
  // still succeeds with the record after it.
  ASSERT_TRUE(XqReadMCMolFromStream(is, mol));
  EXPECT_STREQ(mol->GetTitle(), "methanol");
  EXPECT_EQ(mol->CountConfs(), 1u);
  EXPECT_EQ(capture.lines,
            std::vector<std::string>{"Error reading multi-conformer mol \"\" with XqBinary v1 format."});
  EXPECT_EQ(is.GetErrorCount(), 1);
  EXPECT_FALSE(XqReadMCMolFromStream(is, mol));
}
