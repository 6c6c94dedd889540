// SMILES writer: atom labels, bonds, ring digits, components, reactions,
// flags, and the stereo marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;
namespace F = XqSmilesWriteFlag;
using XqTest::AtomAt;
using XqTest::BondBetween;
using XqTest::XqMessageCapture;
using XqTest::Read;
using XqTest::Write;

TEST(SmilesWriter, InputOrderTexts) {
  const struct {
    const char* in;
    unsigned flags;
    const char* out;
  } cases[] = {
      {"CCO", 0, "CCO"},
      {"C1CC1C2CC2", 0, "C1CC1C2CC2"},
      {"c1ccc(cc1)O", 0, "c1ccc(cc1)O"},
      {"c1ccccc1", 0, "c1ccccc1"},
      {"c1ccccc1", F::NoAromaticCase, "C=1C=CC=CC1"},
      {"[Fe+2]", 0, "[Fe+2]"},
      {"[H][H]", 0, "[HH]"},
      {"[H]", 0, "[H]"},
      {"C[*:1]", F::AttachmentPoints, "C&1"},
      {"C=[*:1]", F::AttachmentPoints, "C&=1"},
      {"[*:1][*:2]", F::AttachmentPoints, "**"},
      {"C[*:2]", F::Mapped, "C[R2]"},
      // "[R2]" would lose the hydrogen or the charge.
      {"C[*H:2]", F::Mapped, "C[*H:2]"},
      {"C[*+:2]", F::Mapped, "C[*+:2]"},
      {"[NH4+]", 0, "[NH4+]"},
      {"[13CH4]", F::Isotopes, "[13CH4]"},
      {"[13CH4]", 0, "C"},
      {"[CH3:2]C", F::AtomMaps, "[CH3:2]C"},
      {"c1cc[nH]c1", 0, "c1cc[nH]c1"},
      {"[Na+].[Cl-]", 0, "[Na+].[Cl-]"},
      {"CC>>CO", 0, "CC>>CO"},
      {"CC>>", 0, "CC>>"},
      {">>CO", 0, ">>CO"},
      {"CC>O>CO", 0, "CC>O>CO"},
      {"c1ccccc1-c1ccccc1", 0, "c1ccccc1c2ccccc2"},
      {"c1cc-2ccc1-2", 0, "c1cc-2ccc12"},
      {"*", 0, "*"},
      {"[*H]", 0, "[*H]"},
      {"[#112]", 0, "[#112]"},
      {"[R3]C", F::RGroups, "[R3]C"},
      {"[Abcdefghijklmnop]", F::AtomNames, "[Abcdefghijkl]"},
      {"C", F::BracketHydrogens, "[CH4]"},
      {"[C+2]", 0, "[C+2]"},
      {"C#N", 0, "C#N"},
      {"C1CCCCCCCCCCCCC1", 0, "C1CCCCCCCCCCCCC1"},
      {"C12CCC1C2C3CC3C4CC4C5CC5C6CC6C7CC7C8CC8C9CC9C%10CC%10", 0,
       "C12CCC1C2C3CC3C4CC4C5CC5C6CC6C7CC7C8CC8C9CC9C1CC1"},
  };
  for (const auto& c : cases) {
    bool ok = false;
    XqGraphMol m = Read(c.in, &ok);
    ASSERT_TRUE(ok) << c.in;
    EXPECT_EQ(Write(*m, c.flags), c.out) << c.in << " flags " << c.flags;
  }
}

TEST(SmilesWriter, EmptyMoleculeAndWalk) {
  XqGraphMol empty;
  EXPECT_EQ(Write(*empty, 0), "");
  XqGraphMol m = Read("CC(O)N.[Na+]");
  std::vector<XqSmilesWalkPair> walk(m->GetAtomIndexLimit());
  std::string out;
  XqWriteSmilesWithWalk(out, *m, walk.data());
  EXPECT_EQ(out, "CC(O)N.[Na+]");
  EXPECT_EQ(walk[0].from, nullptr);
  EXPECT_EQ(walk[0].atom, AtomAt(*m, 0));
  EXPECT_EQ(walk[2].from, AtomAt(*m, 1));
  EXPECT_EQ(walk[2].atom, AtomAt(*m, 2));
  EXPECT_EQ(walk[4].from, nullptr);
}

TEST(SmilesWriter, TooManyOpenRingClosuresFail) {
  // A hub bonded to every atom of a chain: written from the hub, one ring
  // per chain atom after the first stays open at the hub.
  auto build = [](unsigned chain) {
    XqGraphMol m;
    XqAtomBase* hub = m->NewAtom(6);
    std::vector<XqAtomBase*> atoms;
    for (unsigned i = 0; i < chain; ++i) atoms.push_back(m->NewAtom(6));
    m->NewBond(hub, atoms[0], 1)->SetIntType(1);
    for (unsigned i = 1; i < chain; ++i) {
      m->NewBond(atoms[i - 1], atoms[i], 1)->SetIntType(1);
      m->NewBond(hub, atoms[i], 1)->SetIntType(1);
    }
    return m;
  };
  std::string out;
  XqGraphMol fits = build(100);
  EXPECT_TRUE(XqSmilesOf(out, *fits, 0));
  EXPECT_NE(out.find("%99"), std::string::npos);
  XqGraphMol tooMany = build(101);
  XqMessageCapture capture;
  out = "x";
  EXPECT_FALSE(XqSmilesOf(out, *tooMany, 0));
  EXPECT_EQ(out, "");
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST(SmilesWriter, StereoMarks) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"F/C=C/F", "F/C=C/F"},
      {"F/C=C\\F", "F/C=C\\F"},
      {"F[C@](Cl)(Br)I", "F[C@](Cl)(Br)I"},
      {"F[C@@](Cl)(Br)I", "F[C@@](Cl)(Br)I"},
      {"[C@@H](F)(Cl)Br", "[C@@H](F)(Cl)Br"},
      {"F[C@H](Cl)Br", "F[C@H](Cl)Br"},
      {"C1CC/C=C/CCC1", "C1CC/C=C/CCC1"},
      {"C1C/C=C\\CC1", "C1CC=CCC1"},
      {"C/C=C/C=C/C", "C/C=C/C=C/C"},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.in);
    EXPECT_EQ(Write(*m, F::Stereo), c.out) << c.in;
  }
}

// The reader gives stereo to any double bond with a marked bond on each side,
// so the marks of stereo double bonds must never flank one without stereo.
TEST(SmilesWriter, DoubleBondWithoutStereoGetsNoMarksOnBothSides) {
  const struct {
    const char* in;
    const char* out;
    unsigned stereoBonds;  // double bonds with stereo when the output is read
    std::size_t warnings;
  } cases[] = {
      // The ring closure of the left stereo bond would flank the exocyclic
      // double bond; the other ring bond takes the mark alone.
      {"C/C=C2/CC2=C/C=C/C", "C/C=C1/CC1=C/C=C/C", 2, 0},
      // Both sides of the middle bond have another bond to mark.
      {"C/C=C(/F)C=CC(/Cl)=C/C", "C/C=C(/F)C=CC(=C\\C)\\Cl", 2, 0},
      // No other bond on either side (the hydrogens fold into their atoms):
      // both stereo bonds are given up rather than the middle one invented.
      {"C/C=C(/[H])C=C([H])/C=C/C", "CC=CC=CC=CC", 0, 1},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.in);
    XqMessageCapture capture;
    std::string out = Write(*m, F::Stereo);
    EXPECT_EQ(out, c.out) << c.in;
    EXPECT_EQ(capture.lines.size(), c.warnings) << c.in;
    XqGraphMol back = Read(out);
    unsigned stereoBonds = 0;
    for (const XqBondBase& b : XqBondsOf(*back))
      if (b.GetOrder() == 2 && b.HasStereoSpecified(64)) ++stereoBonds;
    EXPECT_EQ(stereoBonds, c.stereoBonds) << c.in;
  }
}

// A double bond leaving an aromatic ring from an atom with no other single
// bond keeps its stereo: the ring bond carries the mark, as RDKit writes it
// ("CC(C)/N=c1/cc2..." for clofazimine). RDKit reads each expected text as
// the input molecule, stereo included.
TEST(SmilesWriter, MarksOnRingBondsOfExocyclicDoubleBonds) {
  const struct {
    const char* in;
    const char* out;  // input order
    unsigned a, b;    // atoms on either side of the stereo double bond
    unsigned value;   // 4 trans, 3 cis
  } cases[] = {
      {"C/N=c1/cccc[nH]1", "C/N=c\\1/cccc[nH]1", 0, 3, 4},
      {"C/N=c1\\cccc[nH]1", "C/N=c/1\\cccc[nH]1", 0, 3, 3},
      {"O=c1cc/c(=N/O)cc1", "O=c1cc/c(=N/O)/cc1", 3, 6, 4},
      {"N/N=c1\\[nH][nH]/c(=N\\N)c2ccccc12", "N/N=c/1\\[nH][nH]/c(=N\\N)/c2c1cccc2", 0, 3, 3},
      {"CC(C)/N=c1/cc2n(-c3ccc(Cl)cc3)c3ccccc3nc-2cc1Nc1ccc(Cl)cc1",
       "CC(C)/N=c\\1/cc-2n(c3ccccc3nc2cc1Nc4ccc(cc4)Cl)c5ccc(cc5)Cl", 1, 5, 4},
  };
  for (const auto& c : cases) {
    XqGraphMol m = Read(c.in);
    XqMessageCapture capture;
    const std::string out = Write(*m, F::Stereo);
    EXPECT_EQ(out, c.out) << c.in;
    EXPECT_TRUE(capture.lines.empty()) << c.in;
    XqGraphMol back = Read(out);
    XqBondBase* dbl = nullptr;
    for (XqBondBase& b : XqBondsOf(*back))
      if (b.GetOrder() == 2 && !b.IsInRing() && b.HasStereoSpecified(64) &&
          (b.GetBeginAtom()->IsConnected(AtomAt(*back, c.a)) ||
           b.GetEndAtom()->IsConnected(AtomAt(*back, c.a))))
        dbl = &b;
    ASSERT_NE(dbl, nullptr) << c.in;
    std::vector<XqAtomBase*> pair = {AtomAt(*back, c.a), AtomAt(*back, c.b)};
    EXPECT_EQ(dbl->GetStereo(pair, 64), c.value) << c.in;
    // The canonical text reads back as itself.
    const std::string canonical = XqWriteCanonicalIsomericSmiles(*m);
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*Read(canonical)), canonical) << c.in;
  }
  // The Kekule form has no lower-case ring bond to mark (a mark would
  // replace a ring bond's order): the stereo is not written, as before.
  XqGraphMol m = Read("C/N=c1/cccc[nH]1");
  EXPECT_EQ(Write(*m, F::Stereo | F::NoAromaticCase).find('/'), std::string::npos);
}

TEST(SmilesWriter, StereoAtomWithManyNeighbours) {
  // A stereo mark on an atom with eight neighbours cannot be expressed; the
  // writer lists all of them and leaves the mark out.
  XqGraphMol m = Read("[S](F)(F)(F)(F)(F)(F)(F)F");
  XqAtomBase* s = AtomAt(*m, 0);
  s->SetData(57u, 2u);
  ASSERT_TRUE(s->HasStereoSpecified(65));
  EXPECT_EQ(Write(*m, F::AtomStereo), "S(F)(F)(F)(F)(F)(F)(F)F");
  EXPECT_EQ(Write(*m, F::CanonicalIsomeric), "FS(F)(F)(F)(F)(F)(F)F");
}

TEST(SmilesWriter, LongChains) {
  std::string chain(100000, 'C');
  XqGraphMol m = Read("F/C=C/" + chain);
  EXPECT_EQ(Write(*m, 0), "FC=C" + chain);
  EXPECT_EQ(Write(*m, F::BondStereo), "F/C=C/" + chain);
}

TEST(SmilesWriter, NamedFlagWordsKeepTheirValues) {
  // Stored stream flavours and lookup keys hold these numbers.
  EXPECT_EQ(F::All, 0x7ffu);
  EXPECT_EQ(F::Stereo, 0x18u);
  EXPECT_EQ(F::Isomeric, 0x19u);
  EXPECT_EQ(F::CanonicalIsomeric, 0x59u);
  EXPECT_EQ(F::Mapped, 0x24u);
  EXPECT_EQ(F::CanonicalMapped, 0x64u);
  EXPECT_EQ(F::CanonicalIsomericMapped, 0x7du);
  XqGraphMol alanine = Read("C[C@@H](N)C(=O)O");
  EXPECT_EQ(XqWriteCanonicalSmiles(*alanine), Write(*alanine, 0x64));
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*alanine), Write(*alanine, 0x7d));
}
