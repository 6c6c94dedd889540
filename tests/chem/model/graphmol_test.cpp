// Graph molecule: creation, deletion, purge, ordering, titles, coordinates,
// state flags and record widths.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "xqtestsupport.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolhandle.h"

using namespace XqChem;
using XqTest::Chain;
using XqTest::Indices;

namespace {

// Returning a vector lets one EXPECT_EQ compare all three values.
std::vector<float> CoordsOf(const XqMolBase& mol, const XqAtomBase* atom) {
  float xyz[3];
  EXPECT_TRUE(mol.GetCoords(atom, xyz));
  return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

TEST(GraphMol, FreshMoleculeIsEmpty) {
  XqGraphMol handle(1);
  XqMolBase& mol = handle;
  EXPECT_EQ(mol.CountAtoms(), 0u);
  EXPECT_EQ(mol.CountBonds(), 0u);
  // A molecule without atoms counts as not valid.
  EXPECT_FALSE(mol.IsValid());
  EXPECT_EQ(mol.GetAtomIndexLimit(), 0u);
  EXPECT_EQ(mol.GetBondIndexLimit(), 0u);
  EXPECT_STREQ(mol.GetTitle(), "");
  EXPECT_EQ(mol.GetDimension(), 0u);
  EXPECT_EQ(mol.Count(4), 0u);
  // The whole-molecule form writes three floats for each atom index. With an index limit of 0 it
  // writes nothing, so one float is buffer enough, and the call still succeeds.
  float untouched = 42.0f;
  EXPECT_TRUE(mol.GetCoords(&untouched));
  EXPECT_EQ(untouched, 42.0f);
}

TEST(GraphMol, DeleteMiddleAtomThenPurge) {
  XqGraphMolImpl mol;
  XqAtomBase* a[3];
  const float xyz[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  for (int i = 0; i < 3; ++i) {
    a[i] = mol.NewAtom(6);
    mol.SetCoords(a[i], xyz[i]);
  }
  // Deletion only marks the atom. The others keep their indices 0 and 2, and the limit stays 3, so
  // arrays sized by atom count instead of index limit would be too short here.
  EXPECT_TRUE(mol.DeleteAtom(a[1]));
  EXPECT_EQ(mol.CountAtoms(), 2u);
  EXPECT_EQ(mol.GetAtomIndexLimit(), 3u);
  EXPECT_EQ(Indices(mol.GetAtoms()), (std::vector<unsigned>{0, 2}));

  // The purge closes the gap: a[2] moves from index 2 to 1 and its coordinates move with it.
  // Indices stored before a purge must not be used after it, while the pointers to kept atoms stay
  // good.
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(Indices(mol.GetAtoms()), (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(mol.GetAtomIndexLimit(), 2u);
  EXPECT_EQ(CoordsOf(mol, a[0]), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(CoordsOf(mol, a[2]), (std::vector<float>{7, 8, 9}));
}

TEST(GraphMol, DeletingMiddleAtomRemovesItsBonds) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 3);
  EXPECT_EQ(mol.CountBonds(), 2u);
  ASSERT_TRUE(mol.DeleteAtom(c[1]));
  EXPECT_EQ(mol.CountBonds(), 0u);
  // The neighbours lose the bonds at once, before the purge below.
  EXPECT_EQ(c[0]->GetExplicitDegree(), 0u);
  EXPECT_EQ(c[2]->GetExplicitDegree(), 0u);
  EXPECT_TRUE(XqTest::Collect(c[0]->GetAtoms()).empty());
  // A second deletion is refused.
  EXPECT_FALSE(mol.DeleteAtom(c[1]));
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(mol.GetBondIndexLimit(), 0u);
  EXPECT_TRUE(XqTest::Collect(mol.GetBonds()).empty());
}

TEST(GraphMol, OrderAtomsReversedThenPurge) {
  XqGraphMolImpl mol;
  std::vector<XqAtomBase*> atoms;
  for (int i = 0; i < 3; ++i) {
    atoms.push_back(mol.NewAtom(6 + i));
    const float xyz[3] = {float(i), float(10 * i), float(100 * i)};
    mol.SetCoords(atoms.back(), xyz);
  }
  std::vector<XqAtomBase*> reversed(atoms.rbegin(), atoms.rend());
  // Ordering atoms changes only the iteration order. The indices keep their old values, now met as
  // 2, 1, 0, until the purge renumbers them in the new order.
  EXPECT_TRUE(mol.OrderAtoms(reversed));
  EXPECT_EQ(Indices(mol.GetAtoms()), (std::vector<unsigned>{2, 1, 0}));
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(Indices(mol.GetAtoms()), (std::vector<unsigned>{0, 1, 2}));
  // The atom that was last is now first and keeps its own coordinates.
  EXPECT_EQ(atoms[2]->GetIndex(), 0u);
  EXPECT_EQ(atoms[2]->GetAtomicNum(), 8u);
  EXPECT_EQ(CoordsOf(mol, atoms[2]), (std::vector<float>{2, 20, 200}));
  EXPECT_EQ(CoordsOf(mol, atoms[0]), (std::vector<float>{0, 0, 0}));
}

TEST(GraphMol, OrderBondsRenumbersAtOnce) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 4);
  auto bonds = XqTest::Collect(mol.GetBonds());
  ASSERT_EQ(bonds.size(), 3u);
  // A partial list is enough: the named bond goes first and the rest follow in their old order.
  // Unlike atoms, bonds get their new indices without a purge.
  EXPECT_TRUE(mol.OrderBonds({bonds[2]}));
  EXPECT_EQ(bonds[2]->GetIndex(), 0u);
  EXPECT_EQ(bonds[0]->GetIndex(), 1u);
  EXPECT_EQ(bonds[1]->GetIndex(), 2u);
  EXPECT_EQ(XqTest::Collect(mol.GetBonds()).front(), bonds[2]);
}

TEST(GraphMol, TitleIsCutTo4091) {
  XqGraphMolImpl mol;
  mol.SetTitle(std::string(5000, 'x'));
  // The cut applies to the std::string and the char pointer form alike, without an error.
  EXPECT_EQ(std::string(mol.GetTitle()).size(), 4091u);
  mol.SetTitle(std::string(5000, 'y').c_str());
  EXPECT_EQ(std::string(mol.GetTitle()), std::string(4091, 'y'));
}

TEST(GraphMol, StateFlagsClearedByTopologyEdits) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 2);
  // Pairs an edit with the name printed on failure. The edits run one after another on the same
  // molecule, so DeleteAtom stands last: the cases before it still need c[1].
  struct Case {
    const char* edit;
    std::function<void()> run;
  };
  std::vector<Case> cases = {
      {"NewAtom(unsigned)", [&] { mol.NewAtom(8); }},
      {"NewAtom(atom)", [&] { mol.NewAtom(*c[0]); }},
      {"NewBond", [&] { mol.NewBond(c[0], c[1], 2); }},
      {"DeleteBond", [&] { mol.DeleteBond(mol.GetBond(c[0], c[1])); }},
      {"DeleteAtom", [&] { mol.DeleteAtom(c[1]); }},
  };
  for (auto& cs : cases) {
    // The flags are set afresh for each case because the edit before has cleared them.
    mol.SetStateFlag(0x93, true);
    ASSERT_TRUE(mol.HasStateFlag(0x93));
    cs.run();
    // Testing one bit at a time names the bit that survived.
    for (unsigned bit = 0; bit < 32; ++bit)
      EXPECT_FALSE(mol.HasStateFlag(1u << bit)) << cs.edit << " bit " << bit;
  }
}

TEST(GraphMol, PropertySettersClearOnlyTheirFlags) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(6);
  mol.SetStateFlag(0x93, true);
  // Rebuilds the whole flag word by asking for each bit, so that unexpected bits show up as well.
  auto word = [&] {
    unsigned w = 0;
    for (unsigned bit = 0; bit < 32; ++bit)
      if (mol.HasStateFlag(1u << bit)) w |= 1u << bit;
    return w;
  };
  atom->SetAtomicNum(7);
  // 0x93 is 0x80 + 0x10 + 0x02 + 0x01. A new atomic number clears 0x10 and 0x02, which leaves
  // 0x81.
  EXPECT_EQ(word(), 0x81u);

  mol.SetStateFlag(0x93, true);
  atom->SetFormalCharge(1);
  // The charge clears 0x02 alone: 0x93 - 0x02 = 0x91. The hydrogen count below does the same.
  EXPECT_EQ(word(), 0x91u);
  mol.SetStateFlag(0x93, true);
  atom->SetImplicitHCount(2);
  EXPECT_EQ(word(), 0x91u);
  atom->SetAromatic(true);
  atom->SetIsotope(13);
  // The flags are not set again before these two setters, so this shows that they leave the
  // remaining bits alone; 0x02 was already clear.
  EXPECT_EQ(word(), 0x91u);

  // A first assignment to a dummy atom touches nothing.
  XqGraphMolImpl other;
  XqAtomBase* dummy = other.NewAtom(0);
  other.SetStateFlag(0x93, true);
  // The number goes from 0 to 6 here. Above it went from 6 to 7, which did clear both flags.
  dummy->SetAtomicNum(6);
  EXPECT_TRUE(other.HasStateFlag(0x2) && other.HasStateFlag(0x10));

  // A bond's first order leaves aromaticity; a change clears it.
  XqBondBase* bond = other.NewBond(dummy, other.NewAtom(6), 0);
  other.SetStateFlag(0x2, true);
  bond->SetOrder(1);
  EXPECT_TRUE(other.HasStateFlag(0x2));
  bond->SetOrder(2);
  EXPECT_FALSE(other.HasStateFlag(0x2));
}

TEST(GraphMol, RecordWidths) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(6);
  atom->SetFormalCharge(-40000);
  // The charge is kept in 16 signed bits, so it wraps without an error: -40000 + 65536 = 25536.
  EXPECT_EQ(atom->GetFormalCharge(), 25536);
  atom->SetImplicitHCount(300);
  // Only the low 8 bits are kept: 300 - 256 = 44.
  EXPECT_EQ(atom->GetImplicitHCount(), 44u);
  atom->SetHyb(0x1ff);
  EXPECT_EQ(atom->GetHyb(), 0xffu);
}

TEST(GraphMol, AtomStereoByPermutationParity) {
  XqGraphMolImpl mol;
  XqAtomBase* centre = mol.NewAtom(6);
  XqAtomBase* n[4];
  for (auto& x : n) {
    x = mol.NewAtom(9);
    mol.NewBond(centre, x, 1);
  }
  XqAtomBase *A = n[0], *B = n[1], *C = n[2], *D = n[3];
  // The value belongs to the neighbour order it is given with. Reading it in another order returns
  // 2 or 3 depending on whether the two orders differ by an even or odd number of swaps.
  ASSERT_TRUE(centre->SetStereo({A, B, C, D}, 57, 2));
  EXPECT_EQ(centre->GetStereo({A, B, C, D}, 57), 2u);
  // One swap is odd, so 2 reads as 3. B, C, A, D below takes two swaps, which is even, and reads
  // as 2 again.
  EXPECT_EQ(centre->GetStereo({B, A, C, D}, 57), 3u);
  EXPECT_EQ(centre->GetStereo({B, C, A, D}, 57), 2u);
  // An atom answers 0 for a kind it holds nothing under, rather than the value stored for 57.
  EXPECT_EQ(centre->GetStereo({B, C, A, D}, 64), 0u);
  EXPECT_TRUE(centre->HasStereoSpecified(57));
  EXPECT_TRUE(centre->HasStereoSpecified(65));
  // Wrong value, stranger, repeat: refused.
  EXPECT_FALSE(centre->SetStereo({A, B, C, D}, 57, 4));
  EXPECT_FALSE(centre->SetStereo({A, A, C, D}, 57, 3));
  EXPECT_FALSE(centre->SetStereo({A, B, C, centre}, 57, 3));
  // A 3-entry list on a 4-neighbour centre has no permutation.
  EXPECT_FALSE(centre->SetStereo({A, B, C}, 57, 3));
  EXPECT_EQ(centre->GetStereo({A, B, C}, 57), 0u);
  // The refused calls above left the stored value alone.
  EXPECT_EQ(centre->GetStereo({A, B, C, D}, 57), 2u);
  // Value 0 clears it.
  EXPECT_TRUE(centre->SetStereo({A, B, C, D}, 57, 0));
  EXPECT_FALSE(centre->HasStereoSpecified(57));
  EXPECT_EQ(centre->GetStereo({A, B, C, D}, 57), 0u);
}

TEST(GraphMol, AtomStereoHydrogensLastInReference) {
  // The reference order puts the hydrogen last: H, A, B given as stored
  // order (A, B, H) is a cyclic shift, an even permutation.
  XqGraphMolImpl mol;
  XqAtomBase* centre = mol.NewAtom(6);
  // The hydrogen is bonded first on purpose: if the reference simply followed bond order, it would
  // be H, A, B.
  XqAtomBase* h = mol.NewAtom(1);
  XqAtomBase* a = mol.NewAtom(9);
  XqAtomBase* b = mol.NewAtom(17);
  mol.NewBond(centre, h, 1);
  mol.NewBond(centre, a, 1);
  mol.NewBond(centre, b, 1);
  ASSERT_TRUE(centre->SetStereo({a, b, h}, 57, 3));
  EXPECT_EQ(centre->GetStereo({h, a, b}, 57), 3u);
  // Going from (a, b, h) to (a, h, b) takes one swap, so 3 reads as 2.
  EXPECT_EQ(centre->GetStereo({a, h, b}, 57), 2u);
  // A fourth entry is ignored with three reference neighbours.
  EXPECT_EQ(centre->GetStereo({a, b, h, a}, 57), 3u);
}

TEST(GraphMol, BondStereoRelativeToReferenceNeighbours) {
  // F-C=C-F with an extra Cl on each carbon; the fluorines are the
  // reference neighbours (first non-hydrogen in each bond list).
  XqGraphMolImpl mol;
  XqAtomBase* c1 = mol.NewAtom(6);
  XqAtomBase* c2 = mol.NewAtom(6);
  XqAtomBase* f1 = mol.NewAtom(9);
  XqAtomBase* f2 = mol.NewAtom(9);
  XqAtomBase* cl1 = mol.NewAtom(17);
  XqAtomBase* cl2 = mol.NewAtom(17);
  // The double bond is made first, then each fluorine before its chlorine, because the order of
  // the calls decides which neighbour is the reference.
  XqBondBase* db = mol.NewBond(c1, c2, 2);
  mol.NewBond(c1, f1, 1);
  mol.NewBond(c1, cl1, 1);
  mol.NewBond(c2, f2, 1);
  mol.NewBond(c2, cl2, 1);
  ASSERT_TRUE(db->SetStereo({f1, f2}, 64, 3));
  EXPECT_EQ(db->GetStereo({f1, f2}, 64), 3u);
  EXPECT_EQ(db->GetStereo({f2, f1}, 64), 3u);
  // Naming the other substituent at one end flips the value from 3 to 4. Doing so at both ends, as
  // in the next check, flips it twice and gives 3 again.
  EXPECT_EQ(db->GetStereo({f1, cl2}, 64), 4u);
  EXPECT_EQ(db->GetStereo({cl1, cl2}, 64), 3u);
  // Swapping begin and end must not change the stereo, as it is tied to the neighbours and not to
  // the direction of the bond.
  ASSERT_TRUE(db->ReverseEnds());
  EXPECT_EQ(db->GetBeginAtom(), c2);
  EXPECT_EQ(db->GetBeginIndex(), c2->GetIndex());
  EXPECT_EQ(db->GetStereo({f1, cl2}, 64), 4u);
  EXPECT_EQ(db->GetStereo({f1, f2}, 64), 3u);
  // A pair not attached to the ends: nothing stored, still true.
  EXPECT_TRUE(db->SetStereo({cl1, f1}, 64, 4));
  EXPECT_EQ(db->GetStereo({f1, f2}, 64), 3u);
  // A bond refuses kind 57, which the atoms above accept.
  EXPECT_FALSE(db->SetStereo({f1, f2}, 57, 3));
  EXPECT_TRUE(db->HasStereoSpecified(65));
}

TEST(GraphMol, BondWithoutEndsHasSentinelIndices) {
  XqGraphMolImpl mol;
  // Null ends are allowed at creation, and the bond counts and iterates like any other, so code
  // that walks bonds must be ready for missing ends.
  XqBondBase* bond = mol.NewBond(nullptr, nullptr, 1);
  EXPECT_EQ(mol.CountBonds(), 1u);
  EXPECT_EQ(XqTest::Collect(mol.GetBonds()).size(), 1u);
  EXPECT_EQ(bond->GetBeginIndex(), XqNoAtomIndex);
  EXPECT_EQ(bond->GetEndIndex(), XqNoAtomIndex);
  XqAtomBase* a = mol.NewAtom(6);
  EXPECT_TRUE(bond->SetEndAtom(a));
  // An end can be set only while it is empty; a second atom is refused and the first stays.
  EXPECT_FALSE(bond->SetEndAtom(mol.NewAtom(7)));
  EXPECT_EQ(bond->GetEndAtom(), a);
  EXPECT_EQ(bond->GetEndIndex(), a->GetIndex());
  // The begin atom is still missing, so the question is answered with false.
  EXPECT_FALSE(bond->IsRotor());
  // Atoms of another molecule are refused as ends.
  XqGraphMolImpl other;
  EXPECT_FALSE(bond->SetBeginAtom(other.NewAtom(6)));
  // Null is refused here although NewBond accepts it, so an end can't be cleared this way.
  EXPECT_FALSE(bond->SetBeginAtom(nullptr));
}

TEST(GraphMol, CopySkipsDeletedAndKeepsCoordinatesAndFlags) {
  XqGraphMolImpl src;
  auto c = Chain(src, 3);
  for (unsigned i = 0; i < 3; ++i) {
    // x is the atom's old index plus 1, which lets the checks below recognise each atom after
    // renumbering.
    const float xyz[3] = {float(i + 1), 0, 0};
    src.SetCoords(c[i], xyz);
  }
  src.SetTitle("source");
  src.DeleteAtom(c[0]);
  // The flags have to be set after DeleteAtom, since a deletion clears them all.
  src.SetStateFlag(0x81, true);
  XqGraphMolImpl copy(src);
  EXPECT_EQ(copy.CountAtoms(), 2u);
  EXPECT_EQ(copy.CountBonds(), 1u);
  // The source still has indices 1 and 2 with a gap at 0; the copy numbers its atoms from 0
  // without gaps.
  EXPECT_EQ(Indices(copy.GetAtoms()), (std::vector<unsigned>{0, 1}));
  EXPECT_STREQ(copy.GetTitle(), "source");
  EXPECT_TRUE(copy.HasStateFlag(0x80) && copy.HasStateFlag(0x1));
  auto atoms = XqTest::Collect(copy.GetAtoms());
  EXPECT_EQ(CoordsOf(copy, atoms[0]), (std::vector<float>{2, 0, 0}));
  EXPECT_EQ(CoordsOf(copy, atoms[1]), (std::vector<float>{3, 0, 0}));
  EXPECT_TRUE(atoms[0]->IsConnected(atoms[1]));
}

TEST(GraphMol, SetCoordsOfFirstAtomCreatesZeroedArray) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 3);
  const float xyz[3] = {1, 1, 1};
  mol.SetCoords(c[0], xyz);
  // The -1 fill proves that zeros are really written for the two atoms without coordinates.
  std::vector<float> all(9, -1.0f);
  mol.GetCoords(all.data());
  EXPECT_EQ(all, (std::vector<float>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
  // An atom whose index was set beyond the limit still gets its own storage.
  c[2]->SetIndex(500);
  const float far[3] = {5, 6, 7};
  mol.SetCoords(c[2], far);
  EXPECT_EQ(CoordsOf(mol, c[2]), (std::vector<float>{5, 6, 7}));
}

TEST(GraphMol, SetWholeCoordsOnEmptyMoleculeCopiesNothing) {
  // Readers hand an empty molecule the coordinates of zero atoms, possibly as
  // a null array; nothing is read from it.
  XqGraphMolImpl mol;
  // The cast picks the whole-molecule overload, which a bare nullptr would not name clearly.
  EXPECT_TRUE(mol.SetCoords(static_cast<const float*>(nullptr)));
  EXPECT_EQ(mol.CountAtoms(), 0u);
}

TEST(GraphMol, AtomBondListAfterDeletionAndPurge) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 3);
  XqBondBase* first = mol.GetBond(c[0], c[1]);
  ASSERT_NE(first, nullptr);
  // The ends of a three-atom chain share no bond, which gives null.
  EXPECT_EQ(mol.GetBond(c[0], c[2]), nullptr);
  mol.DeleteBond(first);
  EXPECT_EQ(c[1]->GetExplicitDegree(), 1u);
  // Walking the neighbours skips the deleted bond even before the atom purges its list.
  EXPECT_EQ(XqTest::Collect(c[1]->GetAtoms()), (std::vector<XqAtomBase*>{c[2]}));
  EXPECT_TRUE(c[1]->PurgeDeleted());
  EXPECT_EQ(XqTest::Collect(c[1]->GetBonds()).size(), 1u);
  // A bond that is no longer in the atom's list can't be ordered, so the call is refused. An empty
  // list asks for nothing and succeeds.
  EXPECT_FALSE(c[1]->OrderBonds({first}));
  EXPECT_TRUE(c[1]->OrderBonds({}));
}

TEST(GraphMol, AtomCopyEmptiesBondList) {
  XqGraphMolImpl mol;
  auto c = Chain(mol, 2);
  XqAtomBase* iso = mol.NewAtom(1);
  iso->SetIsotope(2);
  mol.NewBond(c[0], iso, 1);
  // Isotope 2 is still atomic number 1, so it counts as a hydrogen.
  EXPECT_EQ(c[0]->GetExplicitHydrogenCount(), 1u);
  EXPECT_TRUE(c[1]->Copy(*c[0]));
  EXPECT_EQ(c[1]->GetExplicitDegree(), 0u);
  // Copying empties the list of c[1] but not that of c[0], so the bond is still found and still
  // leads to c[1]. After Copy the two atoms disagree about being joined.
  EXPECT_EQ(mol.GetBond(c[0], c[1])->GetNbr(c[0]), c[1]);
}

TEST(GraphMol, DerivedQuantitiesOfLoneAtom) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(7);
  atom->SetImplicitHCount(3);
  // With no bonds at all, valence and degree come from the 3 implicit hydrogens alone; the heavy
  // degree leaves them out.
  EXPECT_EQ(atom->GetValence(), 3u);
  EXPECT_EQ(atom->GetDegree(), 3u);
  EXPECT_EQ(atom->GetHeavyDegree(), 0u);
  EXPECT_EQ(atom->GetTotalHydrogenCount(), 3u);
  EXPECT_FALSE(atom->IsConjugated(false));
  atom->SetAromatic(true);
  // The aromatic mark alone makes the atom conjugated, even without any bond.
  EXPECT_TRUE(atom->IsConjugated(false));
  XqBondBase* plain = mol.NewBond(mol.NewAtom(6), mol.NewAtom(6), 1);
  // A bond without a type gives an empty string and not null, so the result can be compared
  // directly.
  EXPECT_STREQ(plain->GetType(), "");
}

TEST(GraphMol, NewBondRefusesAtomsOfAnotherMolecule) {
  XqGraphMolImpl graph;
  XqMCMolImplT multi;
  XqGraphMolImpl other;
  XqAtomBase* theirs = other.NewAtom(6);
  // Both molecule classes go through the base pointer, so each has to keep the same rule.
  for (XqMolBase* mol : {static_cast<XqMolBase*>(&graph), static_cast<XqMolBase*>(&multi)}) {
    XqAtomBase* mine = mol->NewAtom(6);
    EXPECT_EQ(mol->NewBond(mine, theirs, 1), nullptr);
    // A null end is allowed as such, but it does not excuse a foreign atom at the other end, on
    // either side.
    EXPECT_EQ(mol->NewBond(theirs, nullptr, 1), nullptr);
    EXPECT_EQ(mol->NewBond(nullptr, theirs, 1), nullptr);
    // Nothing was created: no bond, no index used, no atom touched.
    EXPECT_EQ(mol->CountBonds(), 0u);
    EXPECT_EQ(mol->GetBondIndexLimit(), 0u);
    EXPECT_EQ(mine->GetExplicitDegree(), 0u);
    EXPECT_EQ(theirs->GetExplicitDegree(), 0u);
    XqBondBase* own = mol->NewBond(mine, mol->NewAtom(7), 1);
    ASSERT_NE(own, nullptr);
    // Index 0 confirms that the three refused calls used up no bond index.
    EXPECT_EQ(own->GetIndex(), 0u);
  }
}
