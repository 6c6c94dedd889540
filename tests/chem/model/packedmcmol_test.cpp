// The packed multi-conformer molecule: packing, unpacking, the modified
// mark, copies and the factory types.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "../binary/binary_test_util.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpackedmcmol.h"
#include "xqchem/xqpackedmol.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqtypeid.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

using XqTest::ConfsOf;
using XqTest::CoordsOf;

// Ethanol with two titled conformers, the second active, and generic data.
std::unique_ptr<XqPackedMCMol> TwoConformerEthanol() {
  XqGraphMol graph = XqTest::Read("CCO");
  auto mol = std::make_unique<XqPackedMCMol>(*graph);
  mol->SetTitle("ethanol");
  // Replaces whatever conformers the molecule starts with, so that index 0 and index 1 are exactly
  // the two made below. A new XqPackedMCMol already counts one conformer, which would otherwise
  // shift the indices.
  mol->DeleteConfs();
  for (unsigned k = 0; k < 2; ++k) {
    // Three floats per atom index, sized by the index limit and not by the atom count, because
    // coordinates are stored by atom index.
    std::vector<float> xyz(3 * mol->GetAtomIndexLimit());
    // Gives the conformers different coordinates: the first starts 0, 1, 2 and the second 5, 6, 7,
    // so mixing them up in a round trip shows.
    for (size_t i = 0; i < xyz.size(); ++i) xyz[i] = float(i + 5 * k);
    XqConfBase* conf = mol->NewConf(xyz.data());
    conf->SetDimension(3);
    conf->SetTitle(k ? "second" : "first");
    conf->SetEnergy(float(k) * 2.5f);
  }
  // Makes the second conformer active, so that a round trip which fell back to the first one would
  // fail the tests.
  mol->SetActiveConf(ConfsOf(*mol)[1]);
  mol->SetData(XqSystem::XqTagIdFor("n"), 5);
  return mol;
}

}  // namespace

TEST(PackedMCMol, NewMoleculeIsExpandedAndModified) {
  XqPackedMCMol mol;
  EXPECT_FALSE(mol.IsPacked());
  EXPECT_TRUE(mol.IsModified());
  // An empty molecule still has one conformer, and it is the active one. The same count is
  // expected again after the record has been expanded.
  EXPECT_EQ(mol.CountConfs(), 1u);
  EXPECT_NE(mol.GetActiveConf(), nullptr);
  ASSERT_TRUE(mol.Compress());
  EXPECT_TRUE(mol.IsPacked());
  EXPECT_FALSE(mol.IsValid());
  ASSERT_FALSE(mol.GetPackedBytes().empty());
  EXPECT_EQ(mol.GetPackedBytes()[0], 0x22);  // "zXqMCMolBase"
  // Compress of a packed molecule changes nothing.
  const std::string bytes = mol.GetPackedBytes();
  EXPECT_TRUE(mol.Compress());
  EXPECT_TRUE(mol.IsPacked());
  EXPECT_EQ(mol.GetPackedBytes(), bytes);
  ASSERT_TRUE(mol.UnCompress());
  EXPECT_EQ(mol.CountAtoms(), 0u);
  EXPECT_EQ(mol.CountConfs(), 1u);
}

TEST(PackedMCMol, RoundTripKeepsConformersAndData) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  // The reference values are taken as copies before packing. Conformer pointers from this point
  // are not used again; the conformers are fetched afresh after UnCompress.
  const std::string smiles = XqWriteCanonicalIsomericSmiles(*mol);
  const std::vector<float> second = CoordsOf(*ConfsOf(*mol)[1]);
  ASSERT_TRUE(mol->Compress());
  EXPECT_TRUE(mol->IsPacked());
  // Writing the record clears the modified mark, and expanding it must not set the mark again. The
  // second check comes before GetActiveConf below, since that call marks the molecule.
  EXPECT_FALSE(mol->IsModified());
  ASSERT_TRUE(mol->UnCompress());
  EXPECT_FALSE(mol->IsModified());
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mol), smiles);
  EXPECT_STREQ(mol->GetTitle(), "ethanol");
  EXPECT_EQ(mol->GetData<int>(XqSystem::XqTagIdFor("n")), 5);
  const std::vector<XqConfBase*> confs = ConfsOf(*mol);
  ASSERT_EQ(confs.size(), 2u);
  // The active conformer is compared by address with the fetched list, so its position must come
  // back from the record as well as its contents.
  EXPECT_EQ(mol->GetActiveConf(), confs[1]);
  EXPECT_STREQ(confs[0]->GetTitle(), "first");
  EXPECT_FLOAT_EQ(float(confs[1]->GetEnergy()), 2.5f);
  EXPECT_EQ(CoordsOf(*confs[1]), second);
}

TEST(PackedMCMol, CleanMoleculeIsNotWrittenAgain) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  ASSERT_TRUE(mol->Compress());
  const std::string bytes = mol->GetPackedBytes();
  ASSERT_TRUE(mol->UnCompress());
  // Reading operations leave the molecule clean.
  std::vector<float> xyz(3 * mol->GetAtomIndexLimit());
  // GetCoords fills a buffer of the caller and hands out no conformer, so unlike GetActiveConf it
  // leaves the mark clear.
  mol->GetCoords(xyz.data());
  mol->GetTitle();
  mol->CountConfs();
  mol->GetEnergy();
  EXPECT_FALSE(mol->IsModified());
  // Data set behind the mark's back is not written: no write took place.
  mol->XqSystem::XqBase::SetData(XqSystem::XqTagIdFor("unseen"), 1);
  ASSERT_TRUE(mol->Compress());
  // Had Compress written a new record, the extra value would have changed the bytes. Equal bytes
  // show that the earlier record was used again.
  EXPECT_EQ(mol->GetPackedBytes(), bytes);
  ASSERT_TRUE(mol->UnCompress());
  // Expanding goes back to the earlier record, so a value set without the mark is lost. Code that
  // changes the molecule has to go through a call that sets the mark.
  EXPECT_FALSE(mol->HasData(XqSystem::XqTagIdFor("unseen")));
}

TEST(PackedMCMol, ChangesAreKept) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  mol->SetTitle("renamed");
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  EXPECT_STREQ(mol->GetTitle(), "renamed");

  // A change made through an atom handed out survives packing.
  XqAtomBase* first = nullptr;
  // Takes the first atom and keeps its address past the loop. The ASSERT_NE below stops the test
  // if the molecule yielded no atom.
  for (XqAtomBase& a : XqAtomsOf(*mol)) {
    first = &a;
    break;
  }
  ASSERT_NE(first, nullptr);
  // The setter is called on the atom, and the molecule gets no call of its own to tell it of the
  // change. The new charge must still reach the next record.
  first->SetFormalCharge(-1);
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  // Iterates afresh after UnCompress instead of using the old atom pointer, which belongs to the
  // state before packing.
  for (XqAtomBase& a : XqAtomsOf(*mol)) {
    EXPECT_EQ(a.GetFormalCharge(), -1);
    break;
  }
}

TEST(PackedMCMol, HandingOutAConformerMarksTheMolecule) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  // The loop body changes nothing. Iteration alone must set the mark, because the caller receives
  // references through which it could edit a conformer.
  for (XqConfBase& c : XqConfsOf(*mol)) (void)c;
  EXPECT_TRUE(mol->IsModified());
  // A further cycle clears the mark that the loop has set. Without it the check after
  // GetActiveConf would pass whatever that call did.
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  ASSERT_FALSE(mol->IsModified());
  // The result is dropped on purpose: asking for the active conformer is enough to mark the
  // molecule, whether or not it is then edited.
  mol->GetActiveConf();
  EXPECT_TRUE(mol->IsModified());
}

// Coordinates, energy and title set on conformers taken from an unpacked
// molecule survive the next packing.
TEST(PackedMCMol, ConformerEditsAreKept) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  XqConfBase* active = mol->GetActiveConf();
  ASSERT_NE(active, nullptr);
  std::vector<float> xyz(3 * mol->GetAtomIndexLimit());
  // Half values differ from both original coordinate sets, which hold whole numbers: index 0 was 0
  // or 5 and is now 0.5. Old coordinates therefore cannot pass for the edited ones.
  for (size_t i = 0; i < xyz.size(); ++i) xyz[i] = 0.5f + float(i);
  ASSERT_TRUE(active->SetCoords(xyz.data()));
  active->SetEnergy(-7.25f);
  active->SetTitle("edited");
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  const std::vector<XqConfBase*> confs = ConfsOf(*mol);
  ASSERT_EQ(confs.size(), 2u);
  // The edited conformer was the active one, at index 1. The floats are compared exactly, so
  // packing may not round them.
  EXPECT_EQ(CoordsOf(*confs[1]), xyz);
  EXPECT_FLOAT_EQ(float(confs[1]->GetEnergy()), -7.25f);
  EXPECT_STREQ(confs[1]->GetTitle(), "edited");
  // A conformer reached by iteration is kept likewise.
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  // Renames the first conformer and stops, so this part covers a conformer that is not the active
  // one.
  for (XqConfBase& c : XqConfsOf(*mol)) {
    c.SetTitle("walked");
    break;
  }
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  EXPECT_STREQ(ConfsOf(*mol)[0]->GetTitle(), "walked");
}

TEST(PackedMCMol, FailedWriteLeavesTheMoleculeExpanded) {
  std::unique_ptr<XqPackedMCMol> mol = TwoConformerEthanol();
  // A rotor pair naming neither atom of its bond cannot be written.
  for (XqBondBase& b : XqBondsOf(*mol)) {
    XqSetRotor(b, 90, 91);
    break;
  }
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(mol->Compress());
  // After a failed write the expanded form is the sole holder of the contents. The molecule has to
  // stay modified with no packed bytes, and its conformers and data must still be readable.
  EXPECT_FALSE(mol->IsPacked());
  EXPECT_TRUE(mol->IsModified());
  EXPECT_TRUE(mol->GetPackedBytes().empty());
  EXPECT_EQ(mol->CountConfs(), 2u);
  EXPECT_EQ(mol->GetData<int>(XqSystem::XqTagIdFor("n")), 5);
}

TEST(PackedMCMol, CopiesClearAndFactory) {
  std::unique_ptr<XqPackedMCMol> source = TwoConformerEthanol();
  ASSERT_TRUE(source->Compress());

  // A copy of a packed molecule is packed with the same bytes.
  std::unique_ptr<XqMCMolBase> copy(std::as_const(*source).CreateCopy());
  auto* packedCopy = dynamic_cast<XqPackedMCMol*>(copy.get());
  ASSERT_NE(packedCopy, nullptr);
  EXPECT_TRUE(packedCopy->IsPacked());
  EXPECT_EQ(packedCopy->GetPackedBytes(), source->GetPackedBytes());
  EXPECT_EQ(copy->CountConfs(), 2u);

  // Copy into a packed molecule.
  XqPackedMCMol target;
  // The target is packed first, so Copy has to replace a molecule that already holds a record of
  // its own.
  ASSERT_TRUE(target.Compress());
  ASSERT_TRUE(target.IsPacked());
  // The cast makes the argument a plain XqMCMolBase reference, so the copy goes through the base
  // class type. The target ends up expanded although the source is packed.
  ASSERT_TRUE(target.Copy(static_cast<const XqMCMolBase&>(*source)));
  EXPECT_FALSE(target.IsPacked());
  EXPECT_EQ(target.CountConfs(), 2u);
  EXPECT_STREQ(target.GetTitle(), "ethanol");
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(target), XqWriteCanonicalIsomericSmiles(*source));

  // Clear empties the packed bytes; the next Compress writes the empty
  // molecule.
  ASSERT_TRUE(target.Compress());
  target.Clear();
  EXPECT_TRUE(target.GetPackedBytes().empty());
  // Bytes emptied by Clear must not be taken for a current record: this Compress has to write one,
  // and expanding it gives no atoms.
  ASSERT_TRUE(target.Compress());
  ASSERT_TRUE(target.UnCompress());
  EXPECT_EQ(target.CountAtoms(), 0u);

  std::unique_ptr<XqMolBase> two(XqCreateMolBase(XqMolImplType::Packed));
  EXPECT_NE(dynamic_cast<XqPackedMol*>(two.get()), nullptr);
  std::unique_ptr<XqMCMolBase> four(XqCreateMCMolBase(XqMCMolImplType::PackedMultiConf));
  EXPECT_NE(dynamic_cast<XqPackedMCMol*>(four.get()), nullptr);
  // The type test accepts the class itself and its base XqMCMolBase, but not XqMCMolImplT, another
  // multi-conformer class that is not among its bases.
  EXPECT_TRUE(four->IsTypeId(XqSystem::XqTypeId<XqPackedMCMol>()));
  EXPECT_TRUE(four->IsTypeId(XqSystem::XqTypeId<XqMCMolBase>()));
  EXPECT_FALSE(four->IsTypeId(XqSystem::XqTypeId<XqMCMolImplT>()));
  // This overload builds the requested type from an existing molecule; the caller owns the result,
  // as with the other factory calls.
  std::unique_ptr<XqMCMolBase> fromSource(
      XqCreateMCMolBase(static_cast<const XqMCMolBase&>(*source), XqMCMolImplType::PackedMultiConf));
  EXPECT_EQ(fromSource->CountConfs(), 2u);
  XqMol handle(XqMCMolImplType::PackedMultiConf);
  EXPECT_NE(dynamic_cast<XqPackedMCMol*>(&*handle), nullptr);
}
