// Compact molecules, atoms and bonds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "xqtestsupport.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqminimol.h"

using namespace XqChem;

// Checks a compact molecule that can be edited or packed into a compressed form, and that gives up
// some operations and sizes in return. Each atom reaches its bonds through a chain of bond
// indices, newest bond first, and several tests verify that this chain survives reversal,
// deletion, purging, copying and compression. Deletion marks entries and purging renumbers them,
// as in the larger molecule classes. Refusals show as null or false, often with a warning;
// XqMessageCapture collects the warnings, and TakeText returns the text and empties it, so each
// check sees only what came since the last one.
TEST(MiniMol, FreshMolecule) {
  XqMiniMol mol;
  EXPECT_EQ(mol.CountAtoms(), 0u);
  EXPECT_FALSE(mol.IsValid());
  EXPECT_EQ(mol.GetAtomIndexLimit(), 0u);
  EXPECT_TRUE(XqTest::Collect(mol.GetAtoms()).empty());
  EXPECT_TRUE(XqTest::Collect(mol.GetBonds()).empty());
}

TEST(MiniMol, UnavailableOperationsWarn) {
  XqTest::XqMessageCapture capture;
  XqMiniMol mol;
  XqAtomBase* atom = mol.NewAtom(6);
  double d[3];
  float f[3];
  // Pairs a call with the exact text it must print. The lambdas capture by reference, so they have
  // to run while the molecule, atom and buffers above are alive.
  struct Case {
    std::function<void()> call;
    const char* text;
  };
  std::vector<Case> cases = {
      {[&] { EXPECT_FALSE(mol.SetEnergy(1.0)); },
       "Warning: XqMiniMol::SetEnergy(double) method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.SetEnergy(1.0f)); },
       "Warning: XqMiniMol::SetEnergy(float) method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_EQ(mol.GetEnergy(), 0.0); },
       "Warning: XqMiniMol::GetEnergy() method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.SetCoords(d)); },
       "Warning: XqMiniMol::SetCoords(const double*) method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.SetCoords(atom, f)); },
       "Warning: XqMiniMol::SetCoords(const XqAtomBase*, const float*) method is not available "
       "in XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.GetCoords(atom, d)); },
       "Warning: XqMiniMol::GetCoords(const XqAtomBase*,double*) method is not available in "
       "XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.GetCoords(atom, f)); },
       "Warning:  XqMiniMol::GetCoords(const XqAtomBase*,float* method is not available in "
       "XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.SetDimension(3)); },
       "Warning: XqMiniMol::SetDimension() method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_EQ(mol.GetDimension(), 0u); },
       "Warning: XqMiniMol::GetDimension() method is not available in XqMiniMol!\n"},
      {[&] { EXPECT_FALSE(mol.OrderAtoms({})); },
       "Warning: XqMiniMol::OrderAtoms() method is not implemented yet!\n"},
      {[&] { EXPECT_TRUE(atom->AddBond(nullptr)); },
       "Warning: XqMiniAtom::AddBond method is not implemented yet!\n"},
  };
  for (auto& c : cases) {
    c.call();
    // The whole text is compared, so an extra warning or one left over from an earlier case fails
    // too.
    EXPECT_EQ(capture.TakeText(), c.text);
  }
}

TEST(MiniMol, CompressedRefusesEditsUntilUncompressed) {
  XqTest::XqMessageCapture capture;
  XqMiniMol mol;
  auto atoms = XqTest::Chain(mol, 3);
  // Compressing replaces the atom objects, so pointers from before are not used again; the test
  // collects the atoms afresh from here on.
  ASSERT_TRUE(mol.Compress());
  EXPECT_TRUE(mol.HasStateFlag(0x10000));
  EXPECT_EQ(mol.NewAtom(6), nullptr);
  EXPECT_EQ(capture.TakeText(),
            "Warning: XqMiniMol::NewAtom(unsigned int) method is not allowed in compressed mode!\n");
  // Null atoms would normally give a different warning, about the NULL pointer. The
  // compressed-mode text expected below shows that the mode is checked first.
  EXPECT_EQ(mol.NewBond(nullptr, nullptr, 1), nullptr);
  EXPECT_FALSE(mol.DeleteAtom(XqTest::Collect(mol.GetAtoms())[0]));
  EXPECT_EQ(capture.TakeText(),
            "Warning: XqMiniMol::NewBond() method is not allowed in compressed mode!\n"
            "Warning: XqMiniMol::DeleteAtom() method is not allowed in compressed mode!\n");
  EXPECT_EQ(mol.CountAtoms(), 3u);
  EXPECT_EQ(mol.CountBonds(), 2u);
  // Packing must keep the connections: the middle atom of the chain still has degree 2 and still
  // reaches its neighbour.
  auto packed = XqTest::Collect(mol.GetAtoms());
  EXPECT_EQ(packed[1]->GetExplicitDegree(), 2u);
  EXPECT_TRUE(packed[1]->IsConnected(packed[0]));

  // A copy takes over the compressed form instead of unpacking, and its atoms must lead to the
  // copy's own neighbours.
  XqMiniMol copy(mol);
  EXPECT_TRUE(copy.IsCompressed());
  EXPECT_EQ(XqTest::Indices(copy.GetAtoms()), (std::vector<unsigned>{0, 1, 2}));
  EXPECT_EQ(XqTest::Collect(XqTest::Collect(copy.GetAtoms())[1]->GetAtoms()).size(), 2u);

  ASSERT_TRUE(mol.UnCompress());
  EXPECT_FALSE(mol.HasStateFlag(0x10000));
  EXPECT_NE(mol.NewAtom(8), nullptr);
  // Unpacking has to rebuild the bond chains as well as lift the edit ban; the middle atom again
  // lists two bonds.
  EXPECT_EQ(XqTest::Collect(XqTest::Collect(mol.GetAtoms())[1]->GetBonds()).size(), 2u);
}

TEST(MiniMol, BondChainIsNewestFirst) {
  XqMiniMol mol;
  XqAtomBase* centre = mol.NewAtom(6);
  for (int i = 0; i < 3; ++i) mol.NewBond(centre, mol.NewAtom(6), 1);
  EXPECT_EQ(XqTest::Indices(centre->GetBonds()), (std::vector<unsigned>{2, 1, 0}));
  XqBondBase* b0 = XqTest::Collect(mol.GetBonds())[0];
  // Reversal must swap the bond's two chain links together with its ends. Swapping the atoms alone
  // would make the centre continue along the other atom's link and break its chain. Afterwards the
  // begin atom is the outer one, whose chain holds bond 0 only.
  b0->ReverseEnds();
  EXPECT_EQ(XqTest::Indices(centre->GetBonds()), (std::vector<unsigned>{2, 1, 0}));
  EXPECT_EQ(XqTest::Indices(b0->GetBeginAtom()->GetBonds()), (std::vector<unsigned>{0}));
}

TEST(MiniMol, ChargeRangeAndFields) {
  XqMiniMol mol;
  XqAtomBase* atom = mol.NewAtom(6);
  // The accepted range is symmetric, from -31 to 31; a value outside it is refused, not clamped.
  EXPECT_FALSE(atom->SetFormalCharge(32));
  EXPECT_FALSE(atom->SetFormalCharge(-32));
  EXPECT_TRUE(atom->SetFormalCharge(-31));
  EXPECT_EQ(atom->GetFormalCharge(), -31);
  EXPECT_EQ(atom->GetIsotope(), 0u);
  atom->SetAromatic(true);
  // Setting the aromatic mark must leave the stored charge alone.
  EXPECT_EQ(atom->GetFormalCharge(), -31);
  EXPECT_TRUE(atom->IsAromatic());

  mol.SetStateFlag(0x2, true);
  XqAtomBase* fresh = mol.NewAtom(0);
  // Giving an element to an atom that had none (0 to 7) leaves state flag 0x2 set, while changing
  // a real element (7 to 8) clears it.
  fresh->SetAtomicNum(7);
  EXPECT_TRUE(mol.HasStateFlag(0x2));
  fresh->SetAtomicNum(8);
  EXPECT_FALSE(mol.HasStateFlag(0x2));

  XqGraphMolImpl graph;
  XqAtomBase* g = graph.NewAtom(6);
  g->SetIsotope(13);
  XqAtomBase* copied = mol.NewAtom(*g);
  EXPECT_EQ(copied->GetIsotope(), 13u);
  // The isotope is kept as generic data under tag 42 and not in a field of its own; an atom
  // without that entry reports 0, as checked above.
  EXPECT_EQ(copied->GetData<unsigned>(42), 13u);
}

TEST(MiniMol, DeleteAndPurge) {
  XqMiniMol mol;
  XqAtomBase* a[3] = {mol.NewAtom(6), mol.NewAtom(6), mol.NewAtom(6)};
  // The middle atom is only marked: two atoms count, but the limit stays 3 and the survivors keep
  // indices 0 and 2 until the purge.
  EXPECT_TRUE(mol.DeleteAtom(a[1]));
  EXPECT_EQ(mol.CountAtoms(), 2u);
  EXPECT_EQ(mol.GetAtomIndexLimit(), 3u);
  EXPECT_EQ(XqTest::Indices(mol.GetAtoms()), (std::vector<unsigned>{0, 2}));
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(mol.GetAtomIndexLimit(), 2u);
  EXPECT_EQ(XqTest::Indices(mol.GetAtoms()), (std::vector<unsigned>{0, 1}));

  XqMiniMol chain;
  auto c = XqTest::Chain(chain, 3);
  EXPECT_TRUE(chain.DeleteBond(chain.GetBond(c[0], c[1])));
  EXPECT_EQ(c[1]->GetExplicitDegree(), 1u);
  // The surviving bond moves from index 1 to 0. Since chains refer to bonds by index, both of its
  // atoms must be relinked, or they would look for it in a slot that is gone.
  EXPECT_TRUE(chain.PurgeDeleted());
  auto bonds = XqTest::Collect(chain.GetBonds());
  ASSERT_EQ(bonds.size(), 1u);
  EXPECT_EQ(bonds[0]->GetIndex(), 0u);
  EXPECT_EQ(XqTest::Collect(c[1]->GetBonds()), bonds);
  EXPECT_EQ(XqTest::Collect(c[2]->GetBonds()), bonds);

  XqMiniMol gone;
  XqAtomBase* only = gone.NewAtom(6);
  gone.DeleteAtom(only);
  // Compressing with nothing but a deleted atom must succeed and give an empty molecule.
  EXPECT_TRUE(gone.Compress());
  EXPECT_EQ(gone.CountAtoms(), 0u);
}

TEST(MiniMol, NewBondChecks) {
  XqTest::XqMessageCapture capture;
  XqMiniMol mol;
  EXPECT_EQ(mol.NewBond(nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(capture.TakeText(),
            "Warning: XqMiniMol::NewBond can not be created with NULL XqAtomBase pointer\n");
  XqMiniMol other;
  // Atoms of two molecules cannot be joined. This refusal is silent, unlike the one for two null
  // atoms: the empty text at the end of the test covers it.
  EXPECT_EQ(mol.NewBond(mol.NewAtom(6), other.NewAtom(6), 1), nullptr);
  // A half-attached bond counts, is dropped by purge, and deleting it only
  // touches the atom it has.
  XqAtomBase* a = mol.NewAtom(6);
  XqAtomBase* b = mol.NewAtom(6);
  mol.NewBond(a, b, 1);
  // One null end is allowed, and the bond already adds to the degree of the atom it does have, so
  // a goes from 1 to 2.
  XqBondBase* half = mol.NewBond(a, nullptr, 1);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(a->GetExplicitDegree(), 2u);
  EXPECT_TRUE(mol.DeleteBond(half));
  EXPECT_EQ(a->GetExplicitDegree(), 1u);
  EXPECT_EQ(XqTest::Collect(a->GetAtoms()), (std::vector<XqAtomBase*>{b}));
  // A bond that belongs to no molecule must refuse a null atom without a warning.
  XqMiniBond loose;
  EXPECT_FALSE(loose.SetBeginAtom(nullptr));
  EXPECT_EQ(capture.TakeText(), "");
}

TEST(MiniMol, LimitsAreRefusedWithWarning) {
  XqTest::XqMessageCapture capture;
  XqMiniMol mol;
  XqAtomBase* hub = mol.NewAtom(6);
  for (unsigned i = 0; i < XqMiniMol::MaxAtomDegree; ++i)
    ASSERT_NE(mol.NewBond(hub, mol.NewAtom(1), 1), nullptr);
  // The hub already has 255 bonds, the most a degree can hold. One more would wrap the count to 0,
  // so it is refused and the degree stays as it was.
  EXPECT_EQ(mol.NewBond(hub, mol.NewAtom(1), 1), nullptr);
  EXPECT_NE(capture.TakeText().find("Warning: "), std::string::npos);
  EXPECT_EQ(hub->GetExplicitDegree(), 255u);

  XqMiniMol many;
  for (unsigned i = 0; i < XqMiniMol::MaxAtomSlots; ++i) ASSERT_NE(many.NewAtom(6), nullptr);
  // All 65535 slots are taken, so the next atom is refused and the limit does not move.
  EXPECT_EQ(many.NewAtom(6), nullptr);
  EXPECT_NE(capture.TakeText().find("Warning: "), std::string::npos);
  EXPECT_EQ(many.GetAtomIndexLimit(), 65535u);
}

TEST(MiniMol, CopyFromGraphKeepsStereoAndRotorCount) {
  XqGraphMolImpl graph;
  auto c = XqTest::Chain(graph, 4);
  XqAtomBase* f = graph.NewAtom(9);
  XqAtomBase* cl = graph.NewAtom(17);
  XqAtomBase* br = graph.NewAtom(35);
  graph.NewBond(c[1], f, 1);
  graph.NewBond(c[1], cl, 1);
  ASSERT_TRUE(c[1]->SetStereo({c[0], c[2], f, cl}, 57, 2));
  graph.NewBond(c[3], br, 1);
  XqMiniMol mini(graph);
  auto atoms = XqTest::Collect(mini.GetAtoms());
  ASSERT_EQ(atoms.size(), 7u);
  EXPECT_EQ(atoms[1]->GetStereo({atoms[0], atoms[2], atoms[4], atoms[5]}, 57), 2u);
  // Naming the same neighbours with the first two exchanged is one swap, which reverses the
  // handedness: the stored 2 reads as 3. The copy must therefore keep the neighbour order along
  // with the value.
  EXPECT_EQ(atoms[1]->GetStereo({atoms[2], atoms[0], atoms[4], atoms[5]}, 57), 3u);
  EXPECT_EQ(mini.Count(5), graph.Count(5));
  // The fixed value guards against both classes agreeing on a wrong count.
  EXPECT_EQ(mini.Count(5), 2u);
}

TEST(MiniMol, DeletedBondKeepsItsChainLinks) {
  XqTest::XqMessageCapture capture;
  // Deleting unlinks the bond from its atoms' chains but leaves its own
  // links, so a later SetBeginAtom finds the begin link still in use.
  XqMiniMol mol;
  XqAtomBase* a = mol.NewAtom(6);
  // b0 has to come first: a new bond links to the previous head of the chain, so only a second
  // bond on a gets a begin link that is in use.
  XqBondBase* b0 = mol.NewBond(a, mol.NewAtom(6), 1);
  XqBondBase* b1 = mol.NewBond(a, mol.NewAtom(6), 1);  // begin link: bond 0
  EXPECT_FALSE(b1->SetBeginAtom(a));  // has a begin atom: refused silently
  EXPECT_EQ(capture.TakeText(), "");
  ASSERT_TRUE(mol.DeleteBond(b1));
  EXPECT_TRUE(b1->IsDeleted());
  EXPECT_EQ(b1->GetOrder(), 0u);
  // The begin atom is gone now, so the silent check above no longer applies and the leftover link
  // causes the refusal, this time with a warning. The bond must not come back to life through it.
  EXPECT_FALSE(b1->SetBeginAtom(a));
  EXPECT_EQ(capture.TakeText(), "Warning: Bond already has valid begin atom\n");
  EXPECT_TRUE(b1->IsDeleted());
  EXPECT_EQ(a->GetExplicitDegree(), 1u);
  EXPECT_EQ(XqTest::Collect(a->GetBonds()), (std::vector<XqBondBase*>{b0}));
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(mol.GetBondIndexLimit(), 1u);
  EXPECT_EQ(XqTest::Collect(a->GetBonds()), (std::vector<XqBondBase*>{b0}));

  // Clear keeps the links as well.
  XqBondBase* b2 = mol.NewBond(a, mol.NewAtom(8), 1);  // begin link: bond 0
  b2->Clear();
  EXPECT_FALSE(b2->SetBeginAtom(a));
  EXPECT_EQ(capture.TakeText(), "Warning: Bond already has valid begin atom\n");
}

TEST(MiniMol, BondChainIteratorStepsBackFromTheEnd) {
  // Both forms must walk alike, as the iterator has to find the previous bond in the linked chain
  // and in the packed layout. The streamed flag below tells which form failed.
  for (bool compressed : {false, true}) {
    XqMiniMol mol;
    XqAtomBase* centre = mol.NewAtom(6);
    for (int i = 0; i < 3; ++i) mol.NewBond(centre, mol.NewAtom(6), 1);
    if (compressed) {
      ASSERT_TRUE(mol.Compress());
      centre = XqTest::Collect(mol.GetAtoms())[0];
    }
    std::unique_ptr<XqBondIterBase> it(centre->GetBonds());
    // Three steps from the head pass bonds 2, 1 and 0 and leave the iterator just beyond the last.
    it->Forward(3);
    ASSERT_FALSE(it->IsValid());
    // One step back from the end is the last bond of the chain (bond 0).
    it->Decrement();
    ASSERT_TRUE(it->IsValid()) << compressed;
    EXPECT_EQ(it->CurrentPtr()->GetIndex(), 0u);
    it->Decrement();
    ASSERT_TRUE(it->IsValid());
    EXPECT_EQ(it->CurrentPtr()->GetIndex(), 1u);
    it->Rewind();
    EXPECT_EQ(it->CurrentPtr()->GetIndex(), 2u);
    it->Decrement();  // before the head
    EXPECT_FALSE(it->IsValid());
    // ForwardToEnd stops on the last bond, not beyond it as Forward(3) does, and it recovers an
    // iterator that had stepped off the front.
    it->ForwardToEnd();
    ASSERT_TRUE(it->IsValid());
    EXPECT_EQ(it->CurrentPtr()->GetIndex(), 0u);
  }
}

TEST(MiniMol, CopyBeyondTheIndexRoomIsRefused) {
  XqTest::XqMessageCapture capture;
  // A source with more bonds than 16-bit chain links can address, or an
  // atom with more bonds than the 8-bit degree holds, is not copied.
  XqGraphMolImpl chain;
  // A chain of n atoms has n - 1 bonds, so MaxBondSlots + 2 atoms exceed the limit of 32767 bonds
  // by exactly one.
  auto atoms = XqTest::Chain(chain, XqMiniMol::MaxBondSlots + 2);  // 32768 bonds
  XqMiniMol mini;
  EXPECT_FALSE(mini.Copy(chain));
  EXPECT_NE(capture.TakeText().find("Warning: "), std::string::npos);
  // A refused copy leaves the target empty, not partly filled.
  EXPECT_EQ(mini.CountAtoms(), 0u);
  EXPECT_EQ(mini.CountBonds(), 0u);

  // Deleting the end atom takes its bond along. The source is not purged, so the copy has to go by
  // live bonds, not by slots.
  chain.DeleteAtom(atoms.back());  // 32767 bonds fit
  EXPECT_TRUE(mini.Copy(chain));
  EXPECT_EQ(capture.TakeText(), "");
  EXPECT_EQ(mini.CountBonds(), XqMiniMol::MaxBondSlots);
  XqAtomBase* last = XqTest::Collect(mini.GetAtoms()).back();
  auto lastBonds = XqTest::Collect(last->GetBonds());
  ASSERT_EQ(lastBonds.size(), 1u);
  // The highest index a chain link must hold is 32766, one less than the number of slots.
  EXPECT_EQ(lastBonds[0]->GetIndex(), XqMiniMol::MaxBondSlots - 1);

  XqGraphMolImpl star;
  XqAtomBase* hub = star.NewAtom(6);
  // The loop includes the limit itself, giving the hub 256 bonds, one more than a degree can hold.
  for (unsigned i = 0; i <= XqMiniMol::MaxAtomDegree; ++i) star.NewBond(hub, star.NewAtom(1), 1);
  XqMiniMol crowded;
  EXPECT_FALSE(crowded.Copy(star));
  EXPECT_NE(capture.TakeText().find("Warning: "), std::string::npos);
  EXPECT_EQ(crowded.CountAtoms(), 0u);
}
