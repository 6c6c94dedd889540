// ChemDraw CDX: documents written out field by field are read into the
// expected molecules; what the writer produces is checked byte by byte where
// the layout is fixed and by reading it back elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binarybytes_util.h"
#include "formats_test_util.h"
#include "xqchem/xqcdx.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::Bytes;

namespace {

// A CDX file under construction: header, then objects and properties.
class CDX {
 public:
  // The version must have four characters: 4 + 4 + 4 + 16 makes the 28 bytes of header that come
  // before the first object.
  explicit CDX(const char* version = "0100") {
    m_b.Text("VjCD").Text(version).U8(4).U8(3).U8(2).U8(1).Text(std::string(16, '\0'));
  }
  // An object has a tag and an id but no length, so it stays open until a matching End(). The
  // caller keeps the two in balance.
  CDX& Object(unsigned tag, uint32_t id) {
    m_b.U16(tag).U32(id);
    return *this;
  }
  // A 16-bit zero where a tag would stand closes the innermost open object.
  CDX& End() {
    m_b.U16(0);
    return *this;
  }
  // The length is taken from the data and has 16 bits. Payloads have to stay below 0xFFFF, which
  // as a length announces a 32-bit one (see the Lengths test).
  CDX& Prop(unsigned tag, const Bytes& data) {
    m_b.U16(tag).U16(static_cast<unsigned>(data.size())).Append(data);
    return *this;
  }
  // Declares a length other than the data's.
  CDX& PropLength(unsigned tag, unsigned length, const Bytes& data) {
    m_b.U16(tag).U16(length).Append(data);
    return *this;
  }
  // Leaves the node open so that properties can be chained; the caller ends it. A carbon gets no
  // element property, so these files also rely on the reader taking a node without one as carbon.
  CDX& Node(uint32_t id, unsigned element = 6) {
    Object(0x8004, id);
    if (element != 6) Prop(0x0402, Bytes().U16(element));
    return *this;
  }
  // begin and end are node ids, not atom indices, and order is the raw bit value of the file, such
  // as 0x80 for aromatic. Order 1 is left out, which the reader has to take as a single bond. The
  // object stays open, as with Node().
  CDX& Bond(uint32_t id, uint32_t begin, uint32_t end, unsigned order = 1) {
    Object(0x8005, id).Prop(0x0604, Bytes().U32(begin)).Prop(0x0605, Bytes().U32(end));
    if (order != 1) Prop(0x0600, Bytes().U16(order));
    return *this;
  }
  // Document, page and fragment opened.
  CDX& Open() { return Object(0x8000, 1).Object(0x8001, 2).Object(0x8003, 3); }
  // Fragment, page and document closed.
  CDX& Close() { return End().End().End(); }
  const std::string& str() const { return m_b.str(); }

 private:
  Bytes m_b;
};

// Calls the CDX reader directly, past the format dispatch of XqReadMolFromStream. It does not
// clear mol; that is left to the caller.
bool ReadCDXText(const std::string& bytes, XqMolBase& mol) {
  xqmolistream is;
  is.SetFormat(XqFormat::CDX);
  is.openstring(bytes);
  return XqReadCDXMolecule(is, mol);
}

// Calls the CDX writer directly, so the molecule does not pass through the dispatch that
// XqTest::WriteToString uses.
std::string WriteCDXText(const XqMolBase& mol) {
  xqmolostream os;
  os.SetFormat(XqFormat::CDX);
  os.openstring(false);
  XqWriteCDXFile(os, mol);
  return os.GetString();
}

unsigned CountOrder(const XqMolBase& mol, unsigned order) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(mol)) n += b.GetOrder() == order;
  return n;
}

}  // namespace

// A short header and a wrong magic number stop the read, while an unknown version is reported and
// the document is read all the same. The captured lines are cleared between the cases, because
// each comparison is with the whole list.
TEST(CDXReader, HeaderChecks) {
  XqTest::XqMessageCapture capture;
  XqGraphMolImpl mol;
  // Only 12 of the 28 header bytes are there.
  EXPECT_FALSE(ReadCDXText(std::string("VjCD0100\x04\x03\x02\x01", 12), mol));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"CDX file header truncated!\n"});

  capture.lines.clear();
  // Close() already ends the document, so the last End() adds one more zero tag after it. The
  // reader accepts files with and without it: PageYAxisPointsDown reads one that stops after
  // Close().
  std::string bad = CDX().Open().Node(10).End().Close().End().str();
  // The rest of the file is valid, so the magic number alone causes the failure.
  bad[0] = 'X';
  EXPECT_FALSE(ReadCDXText(bad, mol));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"Incorrect CDX file magic number\n"});

  capture.lines.clear();
  mol.Clear();
  EXPECT_TRUE(ReadCDXText(CDX("0200").Open().Node(10, 8).End().Close().End().str(), mol));
  EXPECT_EQ(capture.lines, std::vector<std::string>{"Unrecognized CDX file version number\n"});
  ASSERT_EQ(mol.CountAtoms(), 1u);
  EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetAtomicNum(), 8u);
}

TEST(CDXReader, NodesAndHydrogens) {
  // Node 10 has no element (a carbon) and no hydrogen count; node 11 is a
  // nitrogen with hydrogen count 0; node 12 an oxygen with count 3.
  const std::string file = CDX()
                               .Open()
                               .Node(10)
                               .End()
                               .Node(11, 7)
                               .Prop(0x042B, Bytes().U16(0))
                               .End()
                               .Node(12, 8)
                               .Prop(0x042B, Bytes().U16(3))
                               .Prop(0x0421, Bytes().U8(0xFF))
                               .Prop(0x0420, Bytes().U16(18))
                               .End()
                               .Bond(20, 10, 11)
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  ASSERT_EQ(mol.CountAtoms(), 3u);
  XqAtomBase* c = XqTest::AtomAt(mol, 0);
  XqAtomBase* n = XqTest::AtomAt(mol, 1);
  XqAtomBase* o = XqTest::AtomAt(mol, 2);
  EXPECT_EQ(c->GetAtomicNum(), 6u);
  EXPECT_EQ(c->GetImplicitHCount(), 3u);  // from the MDL valence model
  EXPECT_EQ(n->GetImplicitHCount(), 0u);  // count 0 is kept
  EXPECT_EQ(o->GetImplicitHCount(), 3u);
  // The charge byte 0xFF is signed and means -1, not 255.
  EXPECT_EQ(o->GetFormalCharge(), -1);
  EXPECT_EQ(o->GetIsotope(), 18u);
  EXPECT_EQ(mol.CountBonds(), 1u);
  // No node has a position, so the molecule has no dimension.
  EXPECT_EQ(mol.GetDimension(), 0u);
}

TEST(CDXReader, FragmentNodeAndNestedFragment) {
  // A node of type 4 (a fragment label) is an atom of atomic number 0; the
  // atoms of its own fragment join the molecule.
  const std::string file = CDX()
                               .Open()
                               .Node(10)
                               .Prop(0x0400, Bytes().U16(4))
                               .Object(0x8003, 30)
                               .Node(31, 8)
                               .End()
                               .Node(32, 7)
                               .End()
                               .Bond(33, 31, 32)
                               .End()
                               .End()  // nested fragment
                               .End()  // node 10
                               .Node(11)
                               .End()
                               .Bond(20, 10, 11)
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  ASSERT_EQ(mol.CountAtoms(), 4u);
  std::vector<unsigned> elements;
  for (XqAtomBase& a : XqAtomsOf(mol)) elements.push_back(a.GetAtomicNum());
  // Atoms come in the order in which their nodes open: node 10, then 31 and 32 from inside it,
  // then 11.
  EXPECT_EQ(elements, (std::vector<unsigned>{0, 8, 7, 6}));
  // These are bonds 33 and 20. The label atom gets no bond to the atoms of its nested fragment.
  EXPECT_EQ(mol.CountBonds(), 2u);
}

TEST(CDXReader, FirstPositionIsKept) {
  // 2D position (y, x) then a 3D one, then the element: the 3D position is
  // skipped by its length and the element still reads.
  const std::string file = CDX()
                               .Open()
                               .Object(0x8004, 10)
                               .Prop(0x0200, Bytes().U32(2 * 65536).U32(65536 * 3))
                               .Prop(0x0201, Bytes().U32(7 * 65536).U32(8 * 65536).U32(9 * 65536))
                               .Prop(0x0402, Bytes().U16(17))
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  ASSERT_EQ(mol.CountAtoms(), 1u);
  XqAtomBase* a = XqTest::AtomAt(mol, 0);
  EXPECT_EQ(a->GetAtomicNum(), 17u);
  // The page's y axis points down: 2 points down is y = -2.
  EXPECT_EQ(XqTest::Coords(mol, a), (std::vector<float>{3.0f, -2.0f, 0.0f}));
  // The dimension follows the position that was kept, not the 3D one that came later.
  EXPECT_EQ(mol.GetDimension(), 2u);
}

// Six carbons in a ring, all bonds with the aromatic bits 0x80. The modulo closes the ring: for i
// = 5 the bond joins node 15 to node 10.
TEST(CDXReader, AromaticBondOrdersGiveAKekuleRing) {
  CDX file;
  file.Open();
  for (uint32_t i = 0; i < 6; ++i) file.Node(10 + i).End();
  for (uint32_t i = 0; i < 6; ++i) file.Bond(20 + i, 10 + i, 10 + (i + 1) % 6, 0x80).End();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file.Close().End().str(), mol));
  EXPECT_EQ(CountOrder(mol, 2), 3u);
  EXPECT_EQ(CountOrder(mol, 1), 3u);
  // Three double bonds in total could still meet at one atom. One double bond at each atom shows
  // that they alternate, and with one single bond beside it a carbon has 4 - 3 = 1 hydrogen left.
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    unsigned doubles = 0;
    for (XqBondBase& b : XqBondsOf(a)) doubles += b.GetOrder() == 2;
    EXPECT_EQ(doubles, 1u);
    EXPECT_EQ(a.GetImplicitHCount(), 1u);
  }
}

TEST(CDXReader, BondOrderBits) {
  // Order bits to integer types, tested in the order 0x80/0x100, 8, 4, 2.
  const struct {
    unsigned bits, order;
  } cases[] = {{0x1, 1}, {0x2, 2}, {0x4, 3}, {0x6, 3}, {0x40, 1}};
  // 0x6 has both bits 4 and 2 set and becomes a triple bond because 4 is tested first. 0x40
  // matches none of the tested bits and falls back to a single bond.
  for (const auto& c : cases) {
    const std::string file =
        CDX().Open().Node(10).End().Node(11).End().Bond(20, 10, 11, c.bits).End().Close().End().str();
    XqGraphMolImpl mol;
    ASSERT_TRUE(ReadCDXText(file, mol)) << c.bits;
    EXPECT_EQ(XqTest::BondAt(mol, 0)->GetOrder(), c.order) << c.bits;
  }
}

TEST(CDXReader, BondDisplays) {
  // Each row gives the display value in the file, the mark expected on the bond, and whether the
  // reader swaps the bond's ends. Display 5 is a value that leaves no mark.
  const struct {
    unsigned display, mark;
    bool reversed;
  } cases[] = {{2, 1, false}, {3, 1, false}, {4, 1, true},  {6, 2, false}, {7, 2, true},
               {9, 2, false}, {10, 2, true}, {11, 2, false}, {12, 2, true}, {5, 0, false}};
  for (const auto& c : cases) {
    const std::string file = CDX()
                                 .Open()
                                 .Node(10)
                                 .End()
                                 .Node(11, 8)
                                 .End()
                                 .Bond(20, 10, 11)
                                 .Prop(0x0601, Bytes().U16(c.display))
                                 .End()
                                 .Close()
                                 .End()
                                 .str();
    XqGraphMolImpl mol;
    ASSERT_TRUE(ReadCDXText(file, mol)) << c.display;
    XqBondBase* b = XqTest::BondAt(mol, 0);
    EXPECT_EQ(XqGetBondMark(*b), c.mark) << c.display;
    // Node 10 is a carbon and node 11 an oxygen, so the element of the begin atom tells the
    // direction. Display 3 keeps the bond starting at the carbon; display 4 gives the same mark
    // but starts it at the oxygen.
    EXPECT_EQ(b->GetBeginAtom()->GetAtomicNum(), c.reversed ? 8u : 6u) << c.display;
  }
}

TEST(CDXReader, ExplicitHydrogenNodeProperties) {
  // 0x042E adds a hydrogen on a wedge, 0x042F one on a hash.
  const std::string file = CDX()
                               .Open()
                               .Node(10)
                               .Prop(0x042E, Bytes())
                               .Prop(0x042F, Bytes())
                               .Prop(0x042B, Bytes().U16(0))
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  // The node and its two hydrogens, which are real atoms with bonds of their own, in the order of
  // the properties. Both properties are empty: their presence is enough. The hydrogen count of 0
  // does not take these atoms away.
  ASSERT_EQ(mol.CountAtoms(), 3u);
  EXPECT_EQ(XqTest::AtomAt(mol, 1)->GetAtomicNum(), 1u);
  EXPECT_EQ(XqGetBondMark(*XqTest::BondAt(mol, 0)), XqBondMark::Wedge);
  EXPECT_EQ(XqGetBondMark(*XqTest::BondAt(mol, 1)), XqBondMark::Hash);
}

TEST(CDXReader, StringPropertiesSkipTheirStyleRuns) {
  // Two style runs of 10 bytes: the text starts after 22 bytes.
  Bytes title;
  // The count 2 takes two bytes and the runs 2 * 10 = 20, filled with a byte that would show up in
  // the title if the reader started too early.
  title.U16(2).Text(std::string(20, '\x07')).Text("caffeine");
  Bytes number;
  // With a count of 0 the text starts right after the two count bytes.
  number.U16(0).Text("12");
  const std::string file = CDX()
                               .Object(0x8000, 1)
                               .Prop(0x0008, title)
                               .Object(0x8001, 2)
                               .Object(0x8003, 3)
                               .Node(10)
                               .Prop(0x0439, number)
                               .Prop(0x043A, Bytes().U8(1))
                               .Prop(0x043B, Bytes().U8(0))
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  EXPECT_STREQ(mol.GetTitle(), "caffeine");
  XqAtomBase* a = XqTest::AtomAt(mol, 0);
  EXPECT_EQ(a->GetData<std::string>(XqSystem::XqTagIdFor("CDX Atom Number")), "12");
  EXPECT_TRUE(a->GetData<bool>(XqSystem::XqTagIdFor("CDX Show Query")));
  // HasData shows that the false was stored, which the value alone would not tell from a flag that
  // was never set.
  EXPECT_TRUE(a->HasData(XqSystem::XqTagIdFor("CDX Show Stereo")));
  EXPECT_FALSE(a->GetData<bool>(XqSystem::XqTagIdFor("CDX Show Stereo")));
}

TEST(CDXReader, DeclaredLengthsAreHonoured) {
  // A charge of declared length 2: the value is its first byte, the rest is
  // passed over and the element after it reads.
  const std::string file = CDX()
                               .Open()
                               .Node(10)
                               .PropLength(0x0421, 2, Bytes().U8(0xFE).U8(0x55))
                               .Prop(0x0402, Bytes().U16(7))
                               .End()
                               .Close()
                               .End()
                               .str();
  XqGraphMolImpl mol;
  ASSERT_TRUE(ReadCDXText(file, mol));
  ASSERT_EQ(mol.CountAtoms(), 1u);
  // 0xFE as a signed byte is -2. Had the reader moved on by one byte instead of the declared two,
  // 0x55 would be taken as part of the next tag and the nitrogen below would be lost.
  EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetFormalCharge(), -2);
  EXPECT_EQ(XqTest::AtomAt(mol, 0)->GetAtomicNum(), 7u);

  XqTest::XqMessageCapture capture;
  // A 0x0403 count of 3 values in a property of 4 bytes.
  const std::string overrun = CDX()
                                  .Open()
                                  .Node(10)
                                  .PropLength(0x0403, 4, Bytes().U16(0xFFFD).U16(1))
                                  .Prop(0x0402, Bytes().U16(7))
                                  .End()
                                  .Close()
                                  .End()
                                  .str();
  // Each read starts from an empty molecule, so that nothing from the one before plays a part.
  mol.Clear();
  // After the two count bytes the property has two bytes left, too few for three values, and the
  // reader must not take them from the property that follows.
  EXPECT_FALSE(ReadCDXText(overrun, mol));
  // A charge property shorter than its one byte.
  const std::string shortCharge =
      CDX().Open().Node(10).PropLength(0x0421, 0, Bytes()).End().Close().End().str();
  mol.Clear();
  EXPECT_FALSE(ReadCDXText(shortCharge, mol));
  // A style-run count that runs past its string property.
  const std::string shortString =
      CDX().Open().Node(10).Prop(0x0439, Bytes().U16(3).Text("ab")).End().Close().End().str();
  mol.Clear();
  // Three style runs would need 30 bytes after the count, but only the two of "ab" follow.
  EXPECT_FALSE(ReadCDXText(shortString, mol));
}

TEST(CDXReader, BadDocumentsFail) {
  XqTest::XqMessageCapture capture;
  XqGraphMolImpl mol;
  // A bond without its end atom.
  EXPECT_FALSE(ReadCDXText(CDX()
                               .Open()
                               .Node(10)
                               .End()
                               .Object(0x8005, 20)
                               .Prop(0x0604, Bytes().U32(10))
                               .End()
                               .Close()
                               .End()
                               .str(),
                           mol));
  // A file cut off inside a fragment.
  mol.Clear();
  std::string cut = CDX().Open().Node(10).End().Node(11).End().Bond(20, 10, 11).End().str();
  // The three bytes cut off are the bond's two-byte end tag and the last byte of its end atom id,
  // so the file stops in the middle of a property.
  EXPECT_FALSE(ReadCDXText(cut.substr(0, cut.size() - 3), mol));
  // Nesting far deeper than any drawing: refused, not recursed into.
  CDX deep;
  deep.Object(0x8000, 1);
  // None of these objects is closed, so each lies inside the one before it.
  for (int i = 0; i < 100000; ++i) deep.Object(0x8002, 2 + i);
  mol.Clear();
  EXPECT_FALSE(ReadCDXText(deep.str(), mol));
  // A property length announcing more bytes than the file holds.
  mol.Clear();
  // 0xFFFF says that a 32-bit length follows, here 0x7FFFFFFF, and the file ends right there. The
  // read has to fail on the bytes that are not present.
  const std::string huge = CDX().Object(0x8000, 1).PropLength(0x0008, 0xFFFF, Bytes().U32(0x7FFFFFFF)).str();
  EXPECT_FALSE(ReadCDXText(huge, mol));
}

TEST(CDXReader, OneMoleculePerFile) {
  XqGraphMol a = XqTest::FromSmiles("CCO", "ethanol");
  XqGraphMol b = XqTest::FromSmiles("CN", "methylamine");
  // Both molecules are handed to the writer, but a reader gets the first one and then the end.
  const std::string text = XqTest::WriteToString(XqFormat::CDX, {&*a, &*b});
  xqmolistream is;
  is.SetFormat(XqFormat::CDX);
  is.openstring(text);
  XqGraphMolImpl mol;
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_STREQ(mol.GetTitle(), "ethanol");
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
}

TEST(CDXWriter, Header) {
  XqGraphMol mol = XqTest::FromSmiles("O", "water");
  const std::string text = WriteCDXText(*mol);
  // An assertion, not an expectation, because the substr calls below need at least these 28 bytes.
  ASSERT_GE(text.size(), 28u);
  EXPECT_EQ(text.substr(0, 28), std::string("VjCD0100\x04\x03\x02\x01", 12) + std::string(16, '\0'));
  // The document (id 0) with the creating program, the title and the bond
  // length of 30 points.
  const std::string document = Bytes()
                                   .U16(0x8000)
                                   .U32(0)
                                   .U16(0x0003)
                                   .U16(8)
                                   .U16(0)
                                   .Text("XqChem")
                                   .U16(0x0008)
                                   .U16(7)
                                   .U16(0)
                                   .Text("water")
                                   .U16(0x0805)
                                   .U16(4)
                                   .U32(30 * 65536)
                                   .U16(0x8001)
                                   .U32(1)
                                   .U16(0x8003)
                                   .U32(2)
                                   .str();
  // The string lengths include the two bytes of the style-run count: 2 + 6 = 8 for the program
  // name and 2 + 5 = 7 for the title. A different title would change both the length and the place
  // where the node starts.
  EXPECT_EQ(text.substr(28, document.size()), document);
  // One node (id 3): 3D position, element, hydrogen count; then the ends.
  const std::string node = Bytes()
                               .U16(0x8004)
                               .U32(3)
                               .U16(0x0201)
                               .U16(12)
                               .U32(0)
                               .U32(0)
                               .U32(0)
                               .U16(0x0402)
                               .U16(2)
                               .U16(8)
                               .U16(0x042B)
                               .U16(2)
                               .U16(2)
                               .U16(0)
                               .U16(0)
                               .U16(0)
                               .U16(0)
                               .str();
  // Compares all that is left of the file, so extra bytes at the end would fail too. The four zero
  // tags close node, fragment, page and document; unlike some files built above, no further one
  // follows. The ids 0 to 3 were given out in the order in which the objects open.
  EXPECT_EQ(text.substr(28 + document.size()), node);
}

TEST(CDXWriter, EmptyMoleculeWritesNothing) {
  XqTest::XqMessageCapture capture;
  XqGraphMolImpl mol;
  mol.SetTitle("nothing");
  EXPECT_EQ(XqTest::WriteToString(XqFormat::CDX, {&mol}), "");
  // The text is compared exactly, "noatoms" and the missing line end included, so a change of the
  // wording in the writer has to be made here as well.
  EXPECT_EQ(capture.lines, std::vector<std::string>{
                               "XqWriteCDXFile: molecule not written because noatoms were found"});
}

TEST(CDXWriter, TwoDimensionalLayoutInPoints) {
  XqGraphMolImpl mol;
  // An atom row is element, x, y, z; a bond row is begin index, end index, order.
  XqTest::Build(mol, {{6, 0.0f, 0.0f, 0.0f}, {6, 1.54f, 0.0f, 0.0f}, {8, 1.54f, 1.54f, 0.0f}},
                {{0, 1, 1}, {1, 2, 1}});
  mol.SetDimension(2);
  XqGraphMolImpl back;
  ASSERT_TRUE(ReadCDXText(WriteCDXText(mol), back));
  ASSERT_EQ(back.CountAtoms(), 3u);
  EXPECT_EQ(back.GetDimension(), 2u);
  const std::vector<float> a = XqTest::Coords(back, XqTest::AtomAt(back, 0));
  const std::vector<float> b = XqTest::Coords(back, XqTest::AtomAt(back, 1));
  const std::vector<float> c = XqTest::Coords(back, XqTest::AtomAt(back, 2));
  // A distance of 1.54 comes back as 30 because the writer scales a 2D layout to points and the
  // reader does not scale back. The second step stays positive as y is turned over once in writing
  // and once in reading. Differences are compared, so the test does not depend on where the layout
  // is placed.
  EXPECT_NEAR(b[0] - a[0], 30.0f, 1e-3);
  EXPECT_NEAR(c[1] - b[1], 30.0f, 1e-3);
  EXPECT_EQ(XqTest::AtomAt(back, 2)->GetAtomicNum(), 8u);
}

TEST(CDXWriter, RoundTrip) {
  // Charges, isotopes, hydrogen counts, marks and the display data survive.
  XqGraphMolImpl mol;
  const auto atoms = XqTest::Build(
      mol, {{6, 0.0f, 0.0f, 0.5f}, {7, 1.5f, 0.0f, -0.25f}, {8, 0.0f, 1.5f, 0.0f}, {9, -1.5f, 0.0f, 0.0f}},
      {{0, 1, 1}, {0, 2, 2}, {0, 3, 1}});
  atoms[1]->SetFormalCharge(1);
  atoms[1]->SetImplicitHCount(3);
  atoms[0]->SetIsotope(13);
  atoms[3]->SetData("CDX Atom Number", std::string("4"));
  atoms[3]->SetData("CDX Show Atom Number", true);
  // Bond 2 is the third row above, from the carbon to the fluorine.
  XqBondBase* hashed = XqTest::BondAt(mol, 2);
  XqSetBondMark(*hashed, XqBondMark::Hash);
  hashed->SetData("CDX Show Stereo", true);
  XqGraphMolImpl back;
  ASSERT_TRUE(ReadCDXText(WriteCDXText(mol), back));
  ASSERT_EQ(back.CountAtoms(), 4u);
  ASSERT_EQ(back.CountBonds(), 3u);
  // 3D positions come back without the scaling of the 2D case. They can be compared exactly below
  // because 1.5 and -0.25 are whole multiples of 1/65536: 0.25 * 65536 = 16384.
  EXPECT_EQ(back.GetDimension(), 3u);
  XqAtomBase* n = XqTest::AtomAt(back, 1);
  EXPECT_EQ(n->GetAtomicNum(), 7u);
  EXPECT_EQ(n->GetFormalCharge(), 1);
  EXPECT_EQ(n->GetImplicitHCount(), 3u);
  EXPECT_EQ(XqTest::AtomAt(back, 0)->GetIsotope(), 13u);
  EXPECT_EQ(XqTest::Coords(back, n), (std::vector<float>{1.5f, 0.0f, -0.25f}));
  XqAtomBase* f = XqTest::AtomAt(back, 3);
  EXPECT_EQ(f->GetData<std::string>(XqSystem::XqTagIdFor("CDX Atom Number")), "4");
  EXPECT_TRUE(f->GetData<bool>(XqSystem::XqTagIdFor("CDX Show Atom Number")));
  EXPECT_EQ(XqTest::BondAt(back, 1)->GetOrder(), 2u);
  XqBondBase* b = XqTest::BondAt(back, 2);
  EXPECT_EQ(XqGetBondMark(*b), XqBondMark::Hash);
  // Some hash displays swap the ends on reading (see BondDisplays). The hash must still start at
  // the carbon after the round trip, or it would belong to the other atom.
  EXPECT_EQ(b->GetBeginAtom()->GetAtomicNum(), 6u);
  EXPECT_EQ(b->GetEndAtom()->GetAtomicNum(), 9u);
  EXPECT_TRUE(b->GetData<bool>(XqSystem::XqTagIdFor("CDX Show Stereo")));
}

TEST(CDXWriter, DispatchWritesAromaticBondsInKekuleOrders) {
  // Through the dispatch, benzene's bonds go out as plain single (0x1) and
  // double (0x2) orders, which every reader of the format takes as a Kekule
  // ring; the aromatic order bits 0x80/0x100 are not written.
  XqGraphMol mol = XqTest::FromSmiles("C1=CC=CC=C1", "benzene");
  const std::string text = XqTest::WriteToString(XqFormat::CDX, {&*mol});
  // Counts the bond order properties with this value. Tag and length are part of the searched
  // bytes, so that the same value in another property does not count. Single bonds are expected
  // here with an explicit 0x1, although the reader does not need it.
  auto count = [&](uint16_t bits) {
    const std::string property = Bytes().U16(0x0600).U16(2).U16(bits).str();
    unsigned n = 0;
    for (std::size_t at = text.find(property); at != std::string::npos;
         at = text.find(property, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(0x1), 3u);
  EXPECT_EQ(count(0x2), 3u);
  EXPECT_EQ(count(0x80), 0u);
  EXPECT_EQ(count(0x100), 0u);
  xqmolistream is;
  is.SetFormat(XqFormat::CDX);
  is.openstring(text);
  XqGraphMolImpl back;
  ASSERT_TRUE(XqReadMolFromStream(is, back));
  // Read back, the alternating single and double bonds are again recognised as one aromatic ring.
  EXPECT_EQ(XqTest::Write(back, 0x64), "c1ccccc1");
}

TEST(CDXWriter, PageYAxisPointsDown) {
  // A 2D atom above the origin (y = 1.54) lies 30 points up the page: its
  // stored y is -30 points (y before x, in 1/65536 point).
  XqGraphMolImpl mol;
  XqTest::Build(mol, {{6, 0.0f, 0.0f, 0.0f}, {8, 0.77f, 1.54f, 0.0f}}, {{0, 1, 1}});
  mol.SetDimension(2);
  const std::string text = WriteCDXText(mol);
  // The scale is 30 / 1.54 points per unit, so x = 0.77 becomes 15 points. It does not follow the
  // bond, which is about 1.72 long here. The cast turns -30 * 65536 into its two's complement
  // form, 0xFFE20000.
  const std::string up = Bytes().U16(0x0200).U16(8).U32(static_cast<uint32_t>(-30 * 65536)).U32(15 * 65536).str();
  EXPECT_NE(text.find(up), std::string::npos);
  // And a node stored 30 points down the page reads with y = -30.
  XqGraphMolImpl back;
  ASSERT_TRUE(ReadCDXText(
      CDX().Open().Node(10).Prop(0x0200, Bytes().U32(30 * 65536).U32(0)).End().Close().str(), back));
  ASSERT_EQ(back.CountAtoms(), 1u);
  // 30 points read as 30 units: the reader changes the sign of y but not the size.
  EXPECT_EQ(XqTest::Coords(back, XqTest::AtomAt(back, 0)), (std::vector<float>{0.0f, -30.0f, 0.0f}));
}

TEST(CDXPrimitives, Messages) {
  XqTest::XqMessageCapture capture;
  xqmolistream is;
  is.SetFormat(XqFormat::CDX);
  is.openstring(std::string("\x01\x02\x03", 3));
  uint16_t v = 0;
  // The order of these calls matters. The null pointer and the block size 3 are refused before
  // anything is taken from the stream, so the third call still gets the first two of the three
  // bytes. One byte is left for the last call, which fails and reports position 2.
  EXPECT_FALSE(ReadData(is, nullptr, 2, 1));
  EXPECT_FALSE(ReadData(is, &v, 3, 1));
  EXPECT_TRUE(ReadData(is, &v, 2, 1));
  // The low byte comes first in the file: 01 02 gives 0x0201.
  EXPECT_EQ(v, 0x0201);
  EXPECT_FALSE(ReadData(is, &v, 2, 1));
  xqmolostream os;
  os.SetFormat(XqFormat::CDX);
  os.openstring(false);
  // A block size of 0 is refused, as a null pointer is in ReadData.
  EXPECT_FALSE(WriteData(os, &v, 0, 1));
  EXPECT_FALSE(WriteCDXString(os, nullptr));
  EXPECT_FALSE(WriteCDXPropertyString(os, 0x0008, nullptr));
  // One message for each refused call, in call order and compared exactly, "NULLparameter"
  // included.
  EXPECT_EQ(capture.lines, (std::vector<std::string>{
                               "Error: ReadData failed due to 0 valued parameter",
                               "Error: undefined block size - 3",
                               "Error: ReadData failed at position: 2",
                               "Error: WriteData failed due to 0 valued parameter",
                               "Error: WriteCDXString failed due to NULL parameter",
                               "Error: WriteCDXPropertyString failed due to NULLparameter",
                           }));
}

TEST(CDXPrimitives, Lengths) {
  xqmolostream os;
  os.SetFormat(XqFormat::CDX);
  os.openstring(false);
  ASSERT_TRUE(WriteCDXLength(os, 0xFFFE));
  ASSERT_TRUE(WriteCDXLength(os, 0xFFFF));
  ASSERT_TRUE(WriteCDXLength(os, 0x12345));
  const std::string text = os.GetString();
  // Lengths below 0xFFFF take two bytes. 0xFFFF is the mark for a 32-bit length, so it cannot
  // stand for itself and is written in the long form too: 2 + 6 + 6 = 14 bytes.
  EXPECT_EQ(text, Bytes().U16(0xFFFE).U16(0xFFFF).U32(0xFFFF).U16(0xFFFF).U32(0x12345).str());
  xqmolistream is;
  is.SetFormat(XqFormat::CDX);
  is.openstring(text);
  uint32_t v = 0;
  // The three lengths are read from one stream without repositioning, so each read must consume
  // exactly the two or six bytes of its own length for the next to come out right.
  for (uint32_t want : {0xFFFEu, 0xFFFFu, 0x12345u}) {
    ASSERT_TRUE(ReadCDXLength(is, v));
    EXPECT_EQ(v, want);
  }
}
