// ISIS sketch reader: drawings written record by record, in both byte
// orders, read into the expected molecules; malformed drawings fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binarybytes_util.h"
#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsketch.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::Bytes;

namespace {

// A sketch file under construction.
class Sketch {
 public:
  explicit Sketch(bool big = false) : m_big(big), m_b(big) {
    m_b.U8(1);
    if (big)
      m_b.U8(0).U8(3);
    else
      m_b.U8(3).U8(0);
    m_b.U8(0);
  }
  // A data builder in the file's byte order.
  Bytes Data() const { return Bytes(m_big); }
  Sketch& Rec(unsigned tag, const Bytes& data) {
    if (tag >= 255)
      m_b.U8(255).U8(tag - 255);
    else
      m_b.U8(tag);
    m_b.U16(static_cast<unsigned>(data.size() + 2)).Append(data);
    return *this;
  }
  Sketch& Object(unsigned type) { return Rec(3, Data().U8(type)); }
  // An atom object at (x, y) of the molecule's coordinates.
  Sketch& Atom(float x, float y, int element = -1) {
    Object(33).Rec(22, Data().F32((x + 6.0f) * 240.0f).F32((4.0f - y) * 240.0f));
    if (element >= 0) Rec(23, Data().U16(static_cast<unsigned>(element)));
    return *this;
  }
  Sketch& Bond(int i, int j, unsigned order = 1) {
    Object(32).Rec(39, Data().U16(static_cast<unsigned>(i)).U16(static_cast<unsigned>(j)));
    if (order != 1) Rec(40, Data().U8(order));
    return *this;
  }
  Sketch& Text(unsigned tag, const std::string& text) {
    return Rec(tag, Data().U8(static_cast<unsigned>(text.size())).Text(text));
  }
  // A reaction arrow from (x1, y1) to (x2, y2).
  Sketch& Arrow(float x1, float y1, float x2, float y2, unsigned head = 1) {
    auto u = [](float x) { return static_cast<unsigned>((x + 6.0f) * 240.0f); };
    auto v = [](float y) { return static_cast<unsigned>((4.0f - y) * 240.0f); };
    return Object(4)
        .Rec(13, Data().U16(u(x1)).U16(v(y1)).U16(u(x2)).U16(v(y2)))
        .Rec(56, Data().U8(head))
        .Rec(57, Data().U8(4));
  }
  const std::string& str() const { return m_b.str(); }

 private:
  bool m_big;
  Bytes m_b;
};

bool ReadSketch(const std::string& bytes, XqMolBase& mol) {
  xqmolistream is;
  is.SetFormat(XqFormat::ISISSketch);
  is.openstring(bytes);
  return XqReadSketchMolecule(is, mol);
}

// Acetate drawn as a group: title, comment, four atoms, three bonds.
std::string Acetate(bool big) {
  Sketch s(big);
  s.Text(64, "acetate").Text(65, "drawn by hand").Object(12);
  s.Atom(0.0f, 0.0f).Atom(1.5f, 0.0f).Atom(2.25f, 1.3f, 8).Atom(2.25f, -1.3f, 8);
  s.Rec(27, s.Data().U8(15));
  s.Bond(0, 1).Bond(1, 2, 2).Bond(1, 3);
  return s.str();
}

std::vector<unsigned> Elements(const XqMolBase& mol) {
  std::vector<unsigned> out;
  for (XqAtomBase& a : XqAtomsOf(mol)) out.push_back(a.GetAtomicNum());
  return out;
}

}  // namespace

TEST(SketchReader, BothByteOrdersReadTheSameDrawing) {
  for (bool big : {false, true}) {
    XqGraphMolImpl mol;
    ASSERT_TRUE(ReadSketch(Acetate(big), mol)) << big;
    EXPECT_STREQ(mol.GetTitle(), "acetate");
    EXPECT_STREQ(XqGetMolComment(mol), "drawn by hand");
    EXPECT_EQ(Elements(mol), (std::vector<unsigned>{6, 6, 8, 8}));
    EXPECT_EQ(mol.CountBonds(), 3u);
    EXPECT_EQ(mol.GetDimension(), 2u);
    EXPECT_EQ(XqTest::BondAt(mol, 1)->GetOrder(), 2u);
    EXPECT_EQ(XqTest::AtomAt(mol, 3)->GetFormalCharge(), -1);
    EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetImplicitHCount(), 3u);
    EXPECT_EQ(XqTest::AtomAt(mol, 3)->GetImplicitHCount(), 0u);
    EXPECT_EQ(XqTest::Coords(mol, XqTest::AtomAt(mol, 2)), (std::vector<float>{2.25f, 1.3f, 0.0f}));
    EXPECT_EQ(XqTest::Write(mol, 0x64), "CC(=O)[O-]");
  }
  // The byte orders really differ.
  EXPECT_NE(Acetate(false), Acetate(true));
}

TEST(SketchReader, AtomRecords) {
  Sketch s;
  s.Atom(0, 0);                                                   // no tag 23: carbon
  s.Atom(1, 0, 104);                                              // beyond 103: 0
  s.Atom(2, 0, 103);
  s.Atom(3, 0, 6).Rec(27, s.Data().U8(18));                       // charge +2
  s.Atom(4, 0, 6).Rec(29, s.Data().U8(20));                       // 12 + 20 - 19 = 13
  s.Object(33).Rec(23, s.Data().U16(275).U16(1).U16(7)).Text(232, "R1");  // map 7, named
  s.Atom(5, 0, 8).Text(232, "ignored").Text(25, "note").Rec(96, s.Data().U16(3));
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadSketch(s.str(), mol));
  EXPECT_EQ(Elements(mol), (std::vector<unsigned>{6, 0, 103, 6, 6, 0, 8}));
  EXPECT_EQ(XqTest::AtomAt(mol, 3)->GetFormalCharge(), 2);
  EXPECT_EQ(XqTest::AtomAt(mol, 4)->GetIsotope(), 13u);
  XqAtomBase* r = XqTest::AtomAt(mol, 5);
  EXPECT_EQ(r->GetMapIndex(), 7u);
  EXPECT_STREQ(r->GetName(), "R1");
  XqAtomBase* o = XqTest::AtomAt(mol, 6);
  EXPECT_STREQ(o->GetName(), "");
  EXPECT_EQ(o->GetMapIndex(), 3u);
  EXPECT_STREQ(XqGetAtomComment(o), "note");
}

TEST(SketchReader, HydrogensFromRadicalsAndValences) {
  // A carbon with three single bonds, radical code 2: 4 - 3 - 1 = 0.
  Sketch radical;
  radical.Atom(0, 0).Rec(28, radical.Data().U8(2)).Atom(1, 0).Atom(-1, 0).Atom(0, 1);
  radical.Bond(0, 1).Bond(0, 2).Bond(0, 3);
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadSketch(radical.str(), mol));
  EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetImplicitHCount(), 0u);
  EXPECT_EQ(XqTest::AtomAt(mol, 1)->GetImplicitHCount(), 3u);

  // Valence 15 suppresses every hydrogen; valence 5 on a one-bonded
  // nitrogen leaves four; radical codes 1 and 3 take two.
  Sketch valences;
  valences.Atom(0, 0, 6).Rec(30, valences.Data().U8(15));
  valences.Atom(1, 0, 7).Rec(30, valences.Data().U8(5));
  valences.Atom(2, 0, 6).Rec(28, valences.Data().U8(3));
  valences.Bond(0, 1);
  mol.Clear();
  ASSERT_TRUE(ReadSketch(valences.str(), mol));
  EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetImplicitHCount(), 0u);
  EXPECT_EQ(XqTest::AtomAt(mol, 1)->GetImplicitHCount(), 4u);
  EXPECT_EQ(XqTest::AtomAt(mol, 2)->GetImplicitHCount(), 2u);
}

TEST(SketchReader, BondEnds) {
  // The bond's second atom comes later in the file: completed at the end.
  Sketch later;
  later.Object(12).Atom(0, 0).Bond(0, 2).Atom(1, 0, 7);
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadSketch(later.str(), mol));
  ASSERT_EQ(mol.CountBonds(), 1u);
  EXPECT_EQ(XqTest::BondAt(mol, 0)->GetEndAtom()->GetAtomicNum(), 7u);

  // A group's base: indices count from the group's first entry.
  Sketch grouped;
  grouped.Atom(5, 5).Object(12).Atom(0, 0, 8).Atom(1, 0, 7).Bond(0, 1);
  mol.Clear();
  ASSERT_TRUE(ReadSketch(grouped.str(), mol));
  EXPECT_EQ(XqTest::BondAt(mol, 0)->GetBeginAtom()->GetAtomicNum(), 8u);

  // A bond naming another bond's entry, a negative index, one beyond the
  // table at the end, and an order record outside a created bond all fail.
  const std::string bad[] = {
      Sketch().Atom(0, 0).Atom(1, 0).Bond(0, 1).Bond(0, 2).str(),
      Sketch().Atom(0, 0).Atom(1, 0).Bond(0, -1).str(),
      Sketch().Atom(0, 0).Bond(0, 5).str(),
      Sketch().Atom(0, 0).Object(32).Rec(40, Bytes().U8(2)).str(),
  };
  for (const std::string& file : bad) {
    mol.Clear();
    EXPECT_FALSE(ReadSketch(file, mol));
  }
}

TEST(SketchReader, StereoMarks) {
  // Stereo code 1 is a wedge, 6 a hash, 3 nothing.
  Sketch s;
  s.Atom(0, 0).Atom(1, 0).Atom(-1, 0).Atom(0, 1, 8);
  s.Bond(0, 1).Rec(41, s.Data().U8(1)).Bond(0, 2).Rec(41, s.Data().U8(6)).Bond(0, 3).Rec(41, s.Data().U8(3));
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadSketch(s.str(), mol));
  EXPECT_EQ(XqGetBondMark(*XqTest::BondAt(mol, 0)), XqBondMark::Wedge);
  EXPECT_EQ(XqGetBondMark(*XqTest::BondAt(mol, 1)), XqBondMark::Hash);
  EXPECT_EQ(XqGetBondMark(*XqTest::BondAt(mol, 2)), XqBondMark::None);
}

TEST(SketchReader, ReactionArrow) {
  // Ethane on the left, methanol on the right, the arrow between them.
  auto drawing = [](unsigned head, bool secondArrow) {
    Sketch s;
    s.Atom(-4, 0).Atom(-3, 0).Bond(0, 1).Atom(3, 0).Atom(4, 0, 8).Bond(3, 4);
    s.Arrow(-1, 0, 1, 0, head);
    if (secondArrow) s.Arrow(-1, 2, 1, 2);
    return s.str();
  };
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadSketch(drawing(1, false), mol));
  EXPECT_TRUE(mol.IsReaction());
  std::vector<unsigned> roles;
  for (XqAtomBase& a : XqAtomsOf(mol)) roles.push_back(a.GetReactionRole());
  EXPECT_EQ(roles, (std::vector<unsigned>{1, 1, 3, 3}));

  // Head value 2: the head is the first point, so its side are products.
  mol.Clear();
  ASSERT_TRUE(ReadSketch(drawing(2, false), mol));
  roles.clear();
  for (XqAtomBase& a : XqAtomsOf(mol)) roles.push_back(a.GetReactionRole());
  EXPECT_EQ(roles, (std::vector<unsigned>{3, 3, 1, 1}));

  mol.Clear();
  ASSERT_TRUE(ReadSketch(drawing(1, true), mol));
  EXPECT_FALSE(mol.IsReaction());
  for (XqAtomBase& a : XqAtomsOf(mol)) EXPECT_EQ(a.GetReactionRole(), 0u);

  // A bond across the arrow: no roles.
  Sketch across;
  across.Atom(-3, 0).Atom(3, 0).Bond(0, 1).Arrow(-1, 0, 1, 0);
  mol.Clear();
  ASSERT_TRUE(ReadSketch(across.str(), mol));
  EXPECT_FALSE(mol.IsReaction());
}

TEST(SketchReader, RecordPlacementAndLengths) {
  XqGraphMolImpl mol;
  // A title after the first object.
  EXPECT_FALSE(ReadSketch(Sketch().Atom(0, 0).Text(64, "late").str(), mol));
  // An atom record outside an atom object, a known record of another length,
  // a length below 2 and data cut off inside a record.
  Sketch wrongObject;
  wrongObject.Object(32).Rec(23, wrongObject.Data().U16(8));
  Sketch wrongLength;
  wrongLength.Atom(0, 0).Rec(27, wrongLength.Data().U16(16));
  std::string shortLength = Sketch().Atom(0, 0).str() + std::string("\x1b\x01\x00", 3);
  std::string cut = Sketch().Atom(0, 0, 8).str();
  cut.pop_back();
  for (const std::string& file :
       {wrongObject.str(), wrongLength.str(), shortLength, cut, std::string("\x01\x03\x03\x00", 4)}) {
    mol.Clear();
    EXPECT_FALSE(ReadSketch(file, mol));
  }
  // Records two nesting levels deep are skipped, the wrong ones included;
  // tags above 255 are read as two bytes and skipped.
  Sketch nested;
  nested.Atom(0, 0).Rec(19, Bytes()).Rec(19, Bytes()).Text(64, "skipped").Rec(20, Bytes());
  nested.Rec(20, Bytes()).Rec(300, Bytes().U8(1).U8(2)).Rec(23, nested.Data().U16(7));
  mol.Clear();
  ASSERT_TRUE(ReadSketch(nested.str(), mol));
  EXPECT_STREQ(mol.GetTitle(), "");
  EXPECT_EQ(Elements(mol), std::vector<unsigned>{7});
  // A 3D group and 3D positions.
  Sketch threeD;
  threeD.Object(12).Rec(92, threeD.Data().U8(1)).Object(33).Rec(223, threeD.Data().F32(1).F32(2).F32(3));
  mol.Clear();
  ASSERT_TRUE(ReadSketch(threeD.str(), mol));
  EXPECT_EQ(mol.GetDimension(), 3u);
  EXPECT_EQ(XqTest::Coords(mol, XqTest::AtomAt(mol, 0)), (std::vector<float>{1, 2, 3}));
}

TEST(SketchReader, DispatchReadsOneMoleculePerFile) {
  XqTest::XqMessageCapture capture;
  xqmolistream is;
  is.SetFormat(XqFormat::ISISSketch);
  is.openstring(Acetate(false));
  XqGraphMol mol;
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_EQ(mol->CountAtoms(), 4u);
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
  EXPECT_TRUE(capture.lines.empty());
  // A drawing broken in its middle costs one warning and one error.
  std::string broken = Acetate(false);
  broken[40] = '\x40';
  xqmolistream bad;
  bad.SetFormat(XqFormat::ISISSketch);
  bad.openstring(broken);
  EXPECT_FALSE(XqReadMolFromStream(bad, mol));
  EXPECT_EQ(bad.GetErrorCount(), 1);
  EXPECT_EQ(capture.lines.size(), 1u);
}
