// The parent ring dispatch: which codes have a row, the changes each kind of
// row applies, and the derived benzene parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fragmentnotation.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parentrings.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;
using XqTest::BuiltResult;
using XqTest::MatchNotation;

// The letter argument is fixed at 0, so N(1) is N^1 and N() is the plain N without a number.
constexpr LocantCode N(std::uint32_t n = 0, std::uint32_t primes = 0) {
  return MakeLocant(LocantFamily::N, n, 0, primes);
}
constexpr LocantCode kAlpha = MakeLocant(LocantFamily::Alpha);
constexpr LocantCode kBeta = MakeLocant(LocantFamily::Beta);

unsigned AtomCount(XqMolBase& mol) {
  unsigned n = 0;
  // The atoms are counted by walking the range; the cast in the body just keeps the unused loop
  // variable from raising a warning.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    (void)atom;
    ++n;
  }
  return n;
}

// Describes the molecule from atom 0, so it must hold nothing but the one fragment under test;
// atoms left by an earlier build would count as differences. The ret, out1 and out2 pointers stay
// null, so no such labels may appear in the notation.
std::string Matches(const char* notation, XqMolBase& mol, const Fragment& f) {
  BuiltResult result;
  result.fragment = &f;
  return MatchNotation(notation, mol, 0, result);
}

// Sweeps the codes 0 to 3000 and pins how many of them build something, so a row that is added,
// lost or moved out of that range changes the total.
TEST(ParentDispatch, FiveHundredFourteenCodesHaveARow) {
  XqGraphMol mol;
  unsigned built = 0;
  for (std::uint32_t code = 0; code <= 3000; ++code) {
    // The molecule is shared by all the codes and keeps growing, so the check for a refused code
    // compares with the count taken just before the call, not with zero.
    const unsigned before = AtomCount(*mol);
    FragmentPtr f = BuildParentRing(*mol, code, 0);
    if (f)
      ++built;
    else
      EXPECT_EQ(AtomCount(*mol), before) << code;
  }
  EXPECT_EQ(built, 514u);
  // Four codes inside the swept range that have no row, and the largest 32-bit value, which must
  // be refused as well instead of being used as an index.
  for (std::uint32_t code : {0u, 32u, 1521u, 2634u, 0xffffffffu}) {
    XqGraphMol empty;
    EXPECT_FALSE(BuildParentRing(*empty, code, 0)) << code;
    EXPECT_EQ(AtomCount(*empty), 0u) << code;
  }
}

TEST(ParentDispatch, QuinolineTakesItsIndicatedHydrogen) {
  struct Case {
    std::uint32_t h;
    unsigned n1, c2;
  };
  // With 1 the nitrogen in slot 1 gets the hydrogen; with 2 it stays bare and carbon 2 goes from
  // one hydrogen to two; with 0 neither changes. The last case passes locant 1 as a full code,
  // 0x7f000100, and must give the same result as the plain 1.
  for (const Case& c : {Case{1, 1, 1}, Case{0, 0, 1}, Case{2, 0, 2}, Case{0x7f000100, 1, 1}}) {
    XqGraphMol mol;
    FragmentPtr f = BuildParentRing(*mol, 1984, c.h);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Slot(1)->GetAtomicNum(), 7u);
    EXPECT_EQ(f->Slot(1)->GetImplicitHCount(), c.n1) << c.h;
    EXPECT_EQ(f->Slot(2)->GetImplicitHCount(), c.c2) << c.h;
    // The nitrogen is reachable in three ways, by slot, by the N^1 key and by m_nAtom, and all of
    // them must lead to the same atom.
    EXPECT_EQ(f->GetAtom(N(1)), f->Slot(1));
    EXPECT_EQ(f->m_nAtom, f->Slot(1));
  }
}

TEST(ParentDispatch, RowsBuildTheirParents) {
  struct Case {
    std::uint32_t code;
    std::uint32_t h;
    const char* notation;
  };
  // Ring atoms are written in capitals with ":" bonds because the builders flag the bonds as
  // aromatic and not the atoms; a lower-case atom would not match. The number in t= and the slot
  // in # usually agree but are separate records: in code 322 ring carbon 1 keeps t=1 while the
  // nitrogen holds slot 1. Codes 94, 92 and 144 share one skeleton and differ in hydrogens: CH2 at
  // 3, NH at 1, or neither.
  const Case cases[] = {
      {1953, 0,
       "[N]{t=1,#1,N^1,*1}:1:[CH]{t=2,#2,o,alpha}:[CH]{t=3,#3,m,beta}:[CH]{t=4,#4,p}:[CH]{t=5,#5}"
       ":[CH]{t=6,#6}1"},
      {1966, 1, "[NH]{t=1,#1,N^1,*1}:1:[CH]{t=2,#2}:[CH]{t=3,#3}:[CH]{t=4,#4}:[CH]{t=5,#5}1"},
      {2456, 0, "[S]{t=1,#1,S,S^1}:1:[CH]{t=2,#2}:[CH]{t=3,#3}:[CH]{t=4,#4}:[CH]{t=5,#5}1"},
      {1889, 0,
       "[NH]{t=1,#1,N^1,*1}1[CH2]{t=2,#2}[CH2]{t=3,#3}[CH2]{t=4,#4}[CH2]{t=5,#5}[CH2]{t=6,#6}1"},
      {2012, 5,
       "[N]{t=1,#1,N^1,*1}:1:[CH]{t=2,#2,o}:[N]{t=3,#3,m,N^3,*2}:[CH]{t=4,#4,p}:[N]{t=5,#5,N'',N^5}"
       ":[CH]{t=6,#6}1"},
      {2543, 0,
       "[CH+]{t=1,#1}:1:[CH]{t=2,#2}:[CH]{t=3,#3}:[CH]{t=4,#4}:[CH]{t=5,#5}:[CH]{t=6,#6}"
       ":[CH]{t=7,#7}1"},
      // 2(3H)-pyridone: the nested pyridine with 3H, then the oxygen on C2.
      {94, 0,
       "[N]{t=1,#1,N^1,*1}:1:[C]{t=2,#2,o,alpha}(=[O]):[CH2]{t=3,#3,m,beta}:[CH]{t=4,#4,p}"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {92, 0,
       "[NH]{t=1,#1,N^1,*1}:1:[C]{t=2,#2,o,alpha}(=[O]):[CH]{t=3,#3,m,beta}:[CH]{t=4,#4,p}"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {144, 0,
       "[N]{t=1,#1,N^1,*1}:1:[C]{t=2,#2,o,alpha}(=[O]):[CH]{t=3,#3,m,beta}:[CH]{t=4,#4,p}"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      // Aniline: locant 1 names the nitrogen.
      {322, 0,
       "[C]{t=1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[NH2]{t=N,#1,N^1,*1}"},
      {1497, 0,
       "[C]{t=1,#1}:1([CH3]):[CH]{t=2,#2,o}:[C]{t=3,#3,m}([CH3]):[CH]{t=4,#4,p}:[C]{t=5,#5}([CH3])"
       ":[CH]{t=6,#6}1"},
      {1170, 0,
       "[NH]{t=1,#1,N^1,*1}1[C]{t=2,#2}(=[O])[NH]{t=3,#3,N^3,*2}[C]{t=4,#4}(=[O])[CH2]{t=5,#5}1"},
      {286, 0,
       "[NH]{t=1,#1,N^1,*1}1[C]{t=2,#2}(=[O])[NH]{t=3,#3,N^3}[C]{t=4,#4}(=[O])[C]{t=5,#5}(=[O])"
       "[C]{t=6,#6}1=[O]"},
      // Uracil: position 4 of the atom array holds ring carbon 6 as well, so
      // locant 4 names carbon 6 (4-methyluracil is 6-methyluracil); carbon
      // 4, which carries the oxygen, keeps no numeric locant. Thymine keeps
      // the plain numbering.
      {2580, 0,
       "[NH]{t=1,#1,N^1}1[C]{t=2,#2}([NH]{t=3,#3,N^3}[C]{t=4}([CH]{t=5,#5}:[CH]{t=6,#4,#6}1)=[O])"
       "=[O]"},
      {2479, 0,
       "[NH]{t=1,#1,N^1}1[C]{t=2,#2}([NH]{t=3,#3,N^3}[C]{t=4,#4}([C]{t=5,#5}([CH3]):[CH]{t=6,#6}1)"
       "=[O])=[O]"},
      {2394, 0,
       "[N]{t=1,N^1}:1([CH3]{t=C^1,#1,C^1}):[C]{t=2,#2}(=[O]):[N]{t=3,N^3}([CH3]{t=C^3,#3,C^3})"
       ":[C]{t=4,#4}:2:[C]{t=5,#5}(:[C]{t=6,#6}1=[O]):[N]{t=7,#7,N^7}:[CH]{t=8,#8}:[N]{t=9,#9,N^9}"
       "2"},
      {1076, 0,
       "[O]{t=1,#1}:1:[N]{t=2,#2,N^2,*1}(=[O]):[CH]{t=3,#3}:[CH]{t=4,#4}:[N]{t=5,#5,N^5,*2}1"},
      {507, 0,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[C]{t=1',#1'}:2:[CH]{t=2',#2',o'}:[CH]{t=3',#3',m'}:[CH]{t=4',#4',p'}:[CH]{t=5',#5'}"
       ":[CH]{t=6',#6'}2"},
      {459, 0,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([NH2]{N^4,*1}):[CH]{t=5,#5}"
       ":[CH]{t=6,#6}1)[C]{t=1',#1'}:2:[CH]{t=2',#2'}:[CH]{t=3',#3'}:[C]{t=4',#4'}([NH2]{N^4',*2})"
       ":[CH]{t=5',#5'}:[CH]{t=6',#6'}2"},
      {475, 0,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[C](=[O])[C]{t=1',#1'}:2:[CH]{t=2',#2'}:[CH]{t=3',#3'}:[CH]{t=4',#4'}:[CH]{t=5',#5'}"
       ":[CH]{t=6',#6'}2"},
      {2177, 0,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[CH]{t=alpha,alpha,r8}=[CH]{t=beta,beta}[C]{t=1',#1'}:2:[CH]{t=2',#2',o'}:[CH]{t=3',#3',m'}"
       ":[CH]{t=4',#4',p'}:[CH]{t=5',#5'}:[CH]{t=6',#6'}2"},
      // Tolan: the first ring takes the primed locants, as in biphenyl
      // (4,4'-dimethyltolan names both rings).
      {2489, 0,
       "[C]{t=1',#1'}:1(:[CH]{t=2',#2',o'}:[CH]{t=3',#3',m'}:[CH]{t=4',#4',p'}:[CH]{t=5',#5'}"
       ":[CH]{t=6',#6'}1)[C]#[C]{alpha}"
       "[C]{t=1,#1}:2:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}2"},
      {2398, 0,
       "[CH]{t=1,#1,alpha}:1:[CH]{t=2,#2,beta}:[CH]{t=3,#3}:[CH]{t=4,#4}:[C]{t=4a,4a}:2:[S]{t=5,#5,"
       "S,"
       "S^5}:[C]{t=5a,5a}:3:[CH]{t=6,#6}:[CH]{t=7,#7}:[CH]{t=8,#8}:[CH]{t=9,#9}:[C]{t=9a,9a}3"
       ":[S]{t=10,#10,S',S^10}:[C]{t=10a,10a}12"},
  };
  for (const Case& c : cases) {
    // A fresh molecule for each case, since the comparison takes in everything from atom 0 on.
    XqGraphMol mol;
    FragmentPtr f = BuildParentRing(*mol, c.code, c.h);
    // Must be fatal, because the next line dereferences the fragment.
    ASSERT_TRUE(f) << c.code;
    EXPECT_EQ(Matches(c.notation, *mol, *f), "") << c.code;
  }
}

TEST(ParentDispatch, IndicatedHydrogenArgument) {
  // The parser's locant 5 is the plain number 5.
  XqGraphMol a, b;
  // Both forms must put one hydrogen on the atom in slot 5: the plain 5, and 0x7f000500, which is
  // the same locant with its family byte and the number shifted up by eight bits.
  FragmentPtr five = BuildParentRing(*a, 53, 5);
  FragmentPtr code = BuildParentRing(*b, 53, 0x7f000500);
  ASSERT_TRUE(five && code);
  EXPECT_EQ(five->Slot(5)->GetImplicitHCount(), 1u);
  EXPECT_EQ(code->Slot(5)->GetImplicitHCount(), 1u);
  // A lettered locant reaches the builder unchanged.
  XqGraphMol c;
  FragmentPtr naph = BuildParentRing(*c, 1540, 0x7f000410);
  // The code 0x7f000410 is 4a, a fusion carbon that has no hydrogen in plain naphthalene, so the
  // one found here comes from the argument.
  EXPECT_EQ(naph->GetAtom(NumericLocant(4, 1))->GetImplicitHCount(), 1u);
  // Benzene ignores an indicated hydrogen.
  XqGraphMol d;
  FragmentPtr benzene = BuildParentRing(*d, 455, 1);
  // Had the argument 1 been applied, slot 1 would hold two hydrogens instead of one.
  for (std::uint32_t n = 1; n <= 6; ++n) EXPECT_EQ(benzene->Slot(n)->GetImplicitHCount(), 1u);
}

TEST(ParentDispatch, CodesOfOneRowBuildTheSameParent) {
  const char* naphthalene =
      "[CH]{t=1,#1}:1:[CH]{t=2,#2}:[CH]{t=3,#3}:[CH]{t=4,#4}:[C]{t=4a,4a}:2:[CH]{t=5,#5}"
      ":[CH]{t=6,#6}:[CH]{t=7,#7}:[CH]{t=8,#8}:[C]{t=8a,8a}12";
  // The three codes are checked against one notation, so they must agree in labels and hydrogens
  // as well as in the skeleton.
  for (std::uint32_t code : {1533u, 1536u, 1540u}) {
    XqGraphMol mol;
    FragmentPtr f = BuildParentRing(*mol, code, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(Matches(naphthalene, *mol, *f), "") << code;
  }
  struct Metal {
    std::uint32_t code;
    unsigned z;
  };
  // The second number is the atomic number of the metal: 39 yttrium, 40 zirconium, 42 molybdenum,
  // 26 iron. Exactly one such atom and five primed slots are expected, whichever metal the row
  // puts in.
  for (const Metal& m : {Metal{2628, 39}, Metal{2633, 40}, Metal{1518, 42}, Metal{1520, 42},
                         Metal{1032, 26}}) {
    XqGraphMol mol;
    FragmentPtr f = BuildParentRing(*mol, m.code, 0);
    ASSERT_TRUE(f);
    unsigned metals = 0;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol))
      if (atom.GetAtomicNum() == m.z) ++metals;
    EXPECT_EQ(metals, 1u) << m.code;
    EXPECT_EQ(f->PrimedCount(), 5u);
  }
  XqGraphMol mol;
  // The code comes from the generated word list here, not from a literal. The oxygen is written
  // without braces, so a slot, type or map key recorded for it would be a mismatch.
  FragmentPtr phenol = BuildParentRing(*mol, Word::PHENOL, 0);
  ASSERT_TRUE(phenol);
  EXPECT_EQ(Matches("[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}"
                    ":[CH]{t=6,#6}1)[OH]",
                    *mol, *phenol),
            "");
}

TEST(ParentDispatch, HeteroatomRowsAndTheirLocants) {
  struct Case {
    // The slot to look at is position, which need not be the place of the indicated hydrogen h.
    std::uint32_t code, h, position;
    unsigned z, hydrogens;
  };
  // Code 1322 shows the hydrogen moving: with h 2 the arsenic (33) in slot 2 carries it, with h 1
  // the arsenic is bare and carbon 1 has two. Code 266 has one hydrogen on carbon 10 by default
  // and two when h is 10. The rows with h 0 pin what a parent gets when no position is given.
  const Case cases[] = {
      {1322, 2, 2, 33, 1}, {1322, 1, 2, 33, 0}, {1322, 1, 1, 6, 2}, {1374, 2, 2, 15, 1},
      {944, 5, 5, 33, 1},  {944, 0, 5, 33, 0},  {949, 5, 5, 7, 1},  {266, 0, 10, 6, 1},
      {266, 10, 10, 6, 2}, {266, 0, 5, 33, 0},  {88, 0, 3, 6, 2},   {151, 0, 1, 7, 1},
      {2127, 0, 5, 14, 1},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    FragmentPtr f = BuildParentRing(*mol, c.code, c.h);
    ASSERT_TRUE(f) << c.code;
    EXPECT_EQ(f->Slot(c.position)->GetAtomicNum(), c.z) << c.code << " h " << c.h;
    EXPECT_EQ(f->Slot(c.position)->GetImplicitHCount(), c.hydrogens) << c.code << " h " << c.h;
  }
  // The builds from here on share this molecule. That works because the checks go through each
  // returned fragment and do not look at the molecule as a whole.
  XqGraphMol mol;
  FragmentPtr dbt = BuildParentRing(*mol, 952, 0);
  // The sulfur is registered twice, as plain S and as S^5, and both keys must give the atom in
  // slot 5.
  EXPECT_EQ(dbt->GetAtom(MakeLocant(LocantFamily::S)), dbt->Slot(5));
  EXPECT_EQ(dbt->GetAtom(MakeLocant(LocantFamily::S, 5)), dbt->Slot(5));
  // The isoindole N atom: cleared on every hetero analogue, arsenic included.
  for (std::uint32_t code : {1320u, 1372u, 105u, 117u}) {
    FragmentPtr f = BuildParentRing(*mol, code, 0);
    EXPECT_EQ(f->m_nAtom, nullptr) << code;
  }
  FragmentPtr isoindole = BuildParentRing(*mol, 1364, 0);
  EXPECT_EQ(isoindole->m_nAtom, isoindole->Slot(2));
  // The sulfur rows of the isoindole, isochromene and tetralin skeletons
  // register no S locant; their selenium twins do.
  for (std::uint32_t code : {115u, 116u, 117u, 1334u, 118u, 1335u, 1404u, 119u, 1336u, 1405u,
                             1403u}) {
    FragmentPtr f = BuildParentRing(*mol, code, 0);
    EXPECT_FALSE(f->HasLocant(MakeLocant(LocantFamily::S))) << code;
    EXPECT_FALSE(f->HasLocant(MakeLocant(LocantFamily::S, 2))) << code;
  }
  FragmentPtr selenium = BuildParentRing(*mol, 1385, 0);
  EXPECT_EQ(selenium->GetAtom(MakeLocant(LocantFamily::Se, 2)), selenium->Slot(2));
  // The two dioxins differ in their side locants: 1613 registers alpha and beta for slots 3 and 4,
  // while 1719 has no alpha at all.
  FragmentPtr oDioxin = BuildParentRing(*mol, 1613, 0);
  EXPECT_EQ(oDioxin->GetAtom(kAlpha), oDioxin->Slot(3));
  EXPECT_EQ(oDioxin->GetAtom(kBeta), oDioxin->Slot(4));
  FragmentPtr pDioxin = BuildParentRing(*mol, 1719, 0);
  EXPECT_FALSE(pDioxin->HasLocant(kAlpha));
  FragmentPtr arsanthrene = BuildParentRing(*mol, 357, 0);
  // With two arsenic atoms the plain key belongs to slot 5 and the primed one to slot 10, so the
  // primes follow the ring numbering.
  EXPECT_EQ(arsanthrene->GetAtom(MakeLocant(LocantFamily::As, 0, 0, 1)), arsanthrene->Slot(10));
  EXPECT_EQ(arsanthrene->GetAtom(MakeLocant(LocantFamily::As)), arsanthrene->Slot(5));
  FragmentPtr xanthylium = BuildParentRing(*mol, 2618, 0);
  EXPECT_EQ(xanthylium->Slot(10)->GetFormalCharge(), 1);
  FragmentPtr theobromine = BuildParentRing(*mol, 2393, 0);
  // The slot's atom has the type C^3, not the numeric locant 3. The cast is needed because
  // GetIntType returns a signed int while locant codes are unsigned.
  EXPECT_EQ(theobromine->Slot(3)->GetIntType(), static_cast<int>(MakeLocant(LocantFamily::C, 3)));
  EXPECT_EQ(theobromine->GetAtom(MakeLocant(LocantFamily::C, 7)), theobromine->Slot(7));
  FragmentPtr paraxanthine = BuildParentRing(*mol, 1727, 0);
  // Slot 1 holds a methyl carbon, as its three hydrogens show, but its type stays 0, unlike code
  // 2394, where the same slot has the type C^1.
  EXPECT_EQ(paraxanthine->Slot(1)->GetIntType(), 0);
  EXPECT_EQ(paraxanthine->Slot(1)->GetImplicitHCount(), 3u);
}

TEST(ParentDispatch, BiphenylPrimedSlots) {
  XqGraphMol mol;
  FragmentPtr f = BuildParentRing(*mol, 507, 0);
  ASSERT_TRUE(f);
  // Fatal, so that the loop does not ask for primed slots that are not there.
  ASSERT_EQ(f->PrimedCount(), 6u);
  for (std::uint32_t i = 1; i <= 6; ++i)
    EXPECT_EQ(f->PrimedSlot(i)->GetIntType(), static_cast<int>(0x7f000001u + (i << 8)));
  EXPECT_EQ(f->GetAtom(MakeLocant(LocantFamily::Para, 0, 0, 1)), f->PrimedSlot(4));
  // The bond between the rings must join 1 and 1'; the slots alone would not show that.
  EXPECT_TRUE(f->PrimedSlot(1)->IsConnected(f->Slot(1)));
}

// The position counts from the first group at ring atom 1, and the second group goes on the ring
// atom with that number: code 2620 at 3 has methyls on carbons 1 and 3, and code 478 is tried at
// both 4 and 2 to show the oxygen moving.
TEST(DerivedBenzeneParent, PutsTheSecondGroupAtThePosition) {
  struct Case {
    std::uint32_t code, position;
    const char* notation;
  };
  // Who owns slot 1 depends on the code. In 2493 ring carbon 1 keeps it and the nitrogen has just
  // its N^1 key, whereas in 2491, 2498 and 326 the carbon attached there takes the slot and ring
  // carbon 1 is left with t=1. Side-chain labels vary too: the methyl in 883 has the alpha key
  // without a type, that in 2491 has both, and 909 numbers its side carbons 7 to 10 and registers
  // no o, m or p.
  const Case cases[] = {
      {2493, 4,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([CH3]):[CH]{t=5,#5}:[CH]{t=6,#6}"
       "1)"
       "[NH2]{N^1,*1}"},
      {2620, 3,
       "[C]{t=1,#1}:1([CH3]{t=alpha,alpha}):[CH]{t=2,#2,o}:[C]{t=3,#3,m}([CH3]{t=alpha',alpha'})"
       ":[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {883, 2,
       "[C]{t=1,#1}:1(:[C]{t=2,#2,o}([CH3]{alpha}):[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}"
       ":[CH]{t=6,#6}1)[OH]"},
      {478, 4,
       "[C]{t=1,#1}:1(=[O]):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}(=[O]):[CH]{t=5,#5}"
       ":[CH]{t=6,#6}1"},
      {478, 2,
       "[C]{t=1,#1}:1(=[O]):[C]{t=2,#2,o}(=[O]):[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}"
       ":[CH]{t=6,#6}1"},
      {1877, 2,
       "[N]{t=1,#1,N^1,*1}:1:[C]{t=2,#2,o,alpha}([CH3]):[CH]{t=3,#3,m,beta}:[CH]{t=4,#4,p}"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {1808, 3,
       "[C]{t=1,#1}:1([NH2]{*1,pref}):[CH]{t=2,#2,o}:[C]{t=3,#3,m}([NH2]{*2}):[CH]{t=4,#4,p}"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {2491, 4,
       "[C]{t=1}:1([CH3]{#1}):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([CH3]{t=alpha,alpha})"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {2498, 4,
       "[C]{t=1}:1([CH]{#1}=[O]):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([CH3]{t=alpha,alpha})"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {2496, 4,
       "[C]{t=1,#1}:1([C]#[NH+]{*1}):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}"
       "([CH3]{t=alpha,alpha}):[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {2495, 4,
       "[C]{t=1,#1}:1([C]#[N]):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([CH3]{t=alpha,alpha})"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      {326, 4,
       "[C]{t=1}:1([CH3]{#1}):[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[C]{t=4,#4,p}([O][CH3]{alpha})"
       ":[CH]{t=5,#5}:[CH]{t=6,#6}1"},
      // p-Terphenyl in ring-assembly numbering (1,1':4',1''-terphenyl): a
      // terminal ring unprimed, the central ring primed, the other terminal
      // ring double-primed.
      {2368, 4,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2,o}:[CH]{t=3,#3,m}:[CH]{t=4,#4,p}:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[C]{t=1',#1'}:2:[CH]{t=2',#2',o'}:[CH]{t=3',#3',m'}:[C]{t=4',#4',p'}(:[CH]{t=5',#5'}"
       ":[CH]{t=6',#6'}2)[C]{t=1'',1''}:3:[CH]{t=2'',2''}:[CH]{t=3'',3''}:[CH]{t=4'',4''}"
       ":[CH]{t=5'',5''}:[CH]{t=6'',6''}3"},
      {909, 4,
       "[C]{t=1,#1}:1(:[CH]{t=2,#2}:[CH]{t=3,#3}:[C]{t=4,#4}(:[CH]{t=5,#5}:[CH]{t=6,#6}1)"
       "[CH]{t=8,#8}([CH3]{t=9,#9})[CH3]{t=10,#10})[CH3]{t=7,#7}"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    FragmentPtr f = BuildDerivedBenzeneParent(*mol, c.code, c.position);
    ASSERT_TRUE(f) << c.code;
    EXPECT_EQ(Matches(c.notation, *mol, *f), "") << c.code << " at " << c.position;
  }
}

TEST(DerivedBenzeneParent, OtherCodesAndPositionsBuildNothing) {
  // Code 1953 has a row in BuildParentRing and is still refused here, so the two builders do not
  // accept the same set of codes.
  for (std::uint32_t code : {2492u, 0u, 1953u, 5000u}) {
    XqGraphMol mol;
    EXPECT_FALSE(BuildDerivedBenzeneParent(*mol, code, 2)) << code;
    EXPECT_EQ(AtomCount(*mol), 0u);
  }
  // Position 1 is taken by the first group, so it is refused along with 0 and the numbers beyond
  // the six ring atoms. Code 2620 does build at position 3, which leaves the position as the
  // reason for the failure.
  for (std::uint32_t position : {0u, 1u, 7u, 100u}) {
    XqGraphMol mol;
    EXPECT_FALSE(BuildDerivedBenzeneParent(*mol, 2620, position)) << position;
    // A refused call must not leave a half-built ring behind.
    EXPECT_EQ(AtomCount(*mol), 0u);
  }
}

TEST(RetainedParents, OutOfRangePositionsBuildNothing) {
  XqGraphMol mol;
  EXPECT_FALSE(BuildSubstitutedBenzeneParent(*mol, 2492, 0));
  EXPECT_FALSE(BuildSubstitutedBenzeneParent(*mol, 2492, 7));
  // Position 1 is in range, as the toluene below shows, so here it is the code 455, plain benzene,
  // that is refused.
  EXPECT_FALSE(BuildSubstitutedBenzeneParent(*mol, 455, 1));
  EXPECT_FALSE(BuildCymeneParent(*mol, 0));
  EXPECT_FALSE(BuildMenthaneParent(*mol, 6));
  EXPECT_FALSE(BuildFlavanParent(*mol, 0, 4));
  // One count covers all six refused calls above, and it has to come before the builds below,
  // which add atoms to the same molecule.
  EXPECT_EQ(AtomCount(*mol), 0u);
  // Code 2492 is accepted by this builder although BuildDerivedBenzeneParent refuses it. With
  // position 1, the numeric locant 1 and alpha must name the same atom.
  FragmentPtr toluene = BuildSubstitutedBenzeneParent(*mol, 2492, 1);
  EXPECT_EQ(toluene->GetAtom(NumericLocant(1)), toluene->GetAtom(kAlpha));
  FragmentPtr uracil = BuildUracilRing(*mol, 34, 8);
  EXPECT_EQ(uracil->m_locantMap.size(), 2u);  // N^1 and N^3 only
}

}  // namespace
}  // namespace XqIUPAC
