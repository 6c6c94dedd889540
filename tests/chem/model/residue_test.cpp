// Residue records on atoms and the residue predicates.
#include <gtest/gtest.h>

#include <memory>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqresidue.h"

using namespace XqChem;

TEST(Residue, DefaultsAndStorage) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(6);
  EXPECT_FALSE(XqAtomHasResidue(*atom));
  // Reading the residue of an atom without a record gives the default values, so callers need no
  // test for a missing record first.
  const XqResidue& def = XqAtomResidue(*atom);
  EXPECT_EQ(def.GetName(), "UNL");
  EXPECT_FLOAT_EQ(def.GetOccupancy(), 1.0f);
  EXPECT_EQ(def.GetResidueNumber(), 1);
  EXPECT_EQ(def.GetChainId(), ' ');
  EXPECT_EQ(def.GetAlternateLocation(), ' ');
  EXPECT_EQ(def.GetInsertCode(), ' ');
  EXPECT_FALSE(def.IsHetAtom());
  EXPECT_FALSE(def.DiffersFromDefault());
  // Storing a default record still counts as having one. XqAtomHasResidue tells whether a record
  // is there, DiffersFromDefault whether its values are unusual.
  EXPECT_TRUE(XqStoreAtomResidue(*atom, XqResidue()));
  EXPECT_TRUE(XqAtomHasResidue(*atom));

  XqResidue r;
  r.SetName("ALA");
  r.SetChainId('B');
  r.SetResidueNumber(7);
  r.SetFragmentNumber(2);
  EXPECT_TRUE(r.DiffersFromDefault());
  XqStoreAtomResidue(*atom, r);
  EXPECT_EQ(XqAtomResidue(*atom).GetName(), "ALA");
  EXPECT_TRUE(XqSameResidue(r, XqAtomResidue(*atom)));
  XqResidue other = r;
  other.SetOccupancy(0.5f);
  // Occupancy plays no part in residue identity, but the residue number does. Numbers 7 and 8 are
  // different residues, yet both lie in chain B.
  EXPECT_TRUE(XqSameResidue(r, other));
  other.SetResidueNumber(8);
  EXPECT_FALSE(XqSameResidue(r, other));
  EXPECT_TRUE(XqSameChain(r, other));

  EXPECT_TRUE(XqHasChainId('B')(*atom));
  EXPECT_FALSE(XqHasChainId(' ')(*atom));
  EXPECT_TRUE(XqHasResidueNumber(7)(*atom));
  EXPECT_TRUE(XqHasFragmentNumber(2)(*atom));
  XqAtomBase* plain = mol.NewAtom(6);
  // An atom without a record matches the predicates by the default values: blank chain, number 1
  // and fragment 0.
  EXPECT_TRUE(XqHasChainId(' ')(*plain));
  EXPECT_TRUE(XqHasResidueNumber(1)(*plain));
  EXPECT_TRUE(XqHasFragmentNumber(0)(*plain));
  // The record travels with a copied molecule.
  XqGraphMolImpl copy(mol);
  EXPECT_EQ(XqAtomResidue(*copy.GetAtom(XqHasChainId('B'))).GetResidueNumber(), 7);
}

TEST(Residue, CopyToHydrogens) {
  XqGraphMolImpl mol;
  XqAtomBase* cb = mol.NewAtom(6);
  cb->SetName(" CB ");
  XqResidue r;
  r.SetName("ALA");
  r.SetResidueNumber(3);
  XqStoreAtomResidue(*cb, r);
  XqAtomBase* h1 = mol.NewAtom(1);
  XqAtomBase* h2 = mol.NewAtom(1);
  h2->SetIsotope(2);
  mol.NewBond(cb, h1, 1);
  mol.NewBond(cb, h2, 1);
  // Gives one hydrogen a record of its own. Copying must fill in the residue of the carbon but
  // keep this occupancy of 0.5.
  XqResidue keep;
  keep.SetOccupancy(0.5f);
  XqStoreAtomResidue(*h1, keep);
  XqCopyResidueToHydrogens(*cb);
  // The hydrogens take the name of their carbon with H for C and a leading number, as there are
  // two. Isotope 2 gives D, hence "1HB " and "2DB ".
  EXPECT_STREQ(h1->GetName(), "1HB ");
  EXPECT_STREQ(h2->GetName(), "2DB ");
  EXPECT_EQ(XqAtomResidue(*h1).GetResidueNumber(), 3);
  EXPECT_FLOAT_EQ(XqAtomResidue(*h1).GetOccupancy(), 0.5f);
  EXPECT_EQ(XqAtomResidue(*h2).GetName(), "ALA");

  XqAtomBase* ca = mol.NewAtom(6);
  ca->SetName(" CA ");
  XqAtomBase* ha = mol.NewAtom(1);
  mol.NewBond(ca, ha, 1);
  XqCopyResidueToHydrogens(*ca);
  // A single hydrogen gets no number: " CA " gives " HA ".
  EXPECT_STREQ(ha->GetName(), " HA ");
  // Nothing happens when called on a hydrogen.
  ha->SetName("keep");
  XqCopyResidueToHydrogens(*ha);
  EXPECT_STREQ(ha->GetName(), "keep");

  XqAtomBase* c = mol.NewAtom(6);
  c->SetName(" C  ");
  XqResidue formyl;
  formyl.SetName("FOR");
  XqStoreAtomResidue(*c, formyl);
  XqAtomBase* hc = mol.NewAtom(1);
  mol.NewBond(c, hc, 1);
  XqCopyResidueToHydrogens(*c);
  // The hydrogen on " C  " of "FOR" gets a name of its own, not one derived from the carbon. In
  // "ALA" the vocabulary tests expect " H' " for that position.
  EXPECT_STREQ(hc->GetName(), " H1 ");
}
