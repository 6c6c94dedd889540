// Packed molecules: packing, unpacking, the modified mark, copies and the
// factory type.
#include <gtest/gtest.h>

#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpackedmol.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqtypeid.h"
#include "xqtestcapture.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

size_t EntryCount(const XqSystem::XqBase& object) {
  // A null GetImpl counts as no entries, so the helper also works on an object without generic
  // data.
  return object.GetImpl() ? object.GetImpl()->Entries().size() : 0;
}

// A packed molecule holding ethanol with a title, SD data and generic data.
XqPackedMol* Ethanol() {
  XqGraphMol source = XqTest::Read("CCO");
  source->SetTitle("ethanol");
  XqAppendSDTag(*source, "NAME", "x");
  source->SetData(XqSystem::XqTagIdFor("n"), 5);
  // The caller owns the returned molecule, and the tests put it straight into a unique_ptr. The
  // source handle ends with this function, so the packed molecule must hold its own contents.
  return new XqPackedMol(*source);
}

}  // namespace

TEST(PackedMol, NewMoleculeWritesARecordAndExpandsEmpty) {
  XqPackedMol mol;
  EXPECT_FALSE(mol.IsPacked());
  // Building a molecule writes no record; bytes appear with the first Compress, and even an empty
  // molecule then gets some.
  EXPECT_TRUE(mol.GetPackedBytes().empty());
  ASSERT_TRUE(mol.Compress());
  EXPECT_TRUE(mol.IsPacked());
  EXPECT_FALSE(mol.GetPackedBytes().empty());
  EXPECT_EQ(mol.GetPackedBytes()[0], 10);  // an "XqMolBase" record
  ASSERT_TRUE(mol.UnCompress());
  EXPECT_FALSE(mol.IsPacked());
  EXPECT_EQ(mol.CountAtoms(), 0u);
  EXPECT_STREQ(mol.GetTitle(), "");
}

TEST(PackedMol, RoundTripKeepsTheMolecule) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  const std::string smiles = XqWriteCanonicalIsomericSmiles(*mol);
  ASSERT_TRUE(mol->Compress());
  EXPECT_TRUE(mol->IsPacked());
  // Generic data stays readable while packed.
  EXPECT_EQ(mol->GetData<int>(XqSystem::XqTagIdFor("n")), 5);
  // SD data is read here while the molecule is still packed, as the generic value is above. The
  // title and structure are checked after UnCompress.
  EXPECT_EQ(XqSDTagValue(*mol, "NAME"), "x");
  ASSERT_TRUE(mol->UnCompress());
  // Checked straight after expansion, before the SMILES writer goes over the molecule, so the
  // result reflects UnCompress alone.
  EXPECT_FALSE(mol->IsModified());
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mol), smiles);
  EXPECT_STREQ(mol->GetTitle(), "ethanol");
}

TEST(PackedMol, UnchangedMoleculeIsWrittenOnce) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  ASSERT_TRUE(mol->Compress());
  const std::string first = mol->GetPackedBytes();
  // A second Compress of a packed molecule changes nothing.
  EXPECT_TRUE(mol->Compress());
  EXPECT_EQ(mol->GetPackedBytes(), first);
  ASSERT_TRUE(mol->UnCompress());
  EXPECT_FALSE(mol->IsModified());  // the next Compress writes nothing
  EXPECT_TRUE(mol->UnCompress());   // expanded: nothing happens
  ASSERT_TRUE(mol->Compress());
  // The bytes survive a full cycle without edits: expanding does not discard them, and the clean
  // molecule goes back to the same record.
  EXPECT_EQ(mol->GetPackedBytes(), first);
}

TEST(PackedMol, ChangesAfterUnCompressSurvive) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  // The title is set on the molecule itself. If SetTitle did not set the mark, the next Compress
  // would go back to the old record and the name would be lost.
  mol->SetTitle("renamed");
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  EXPECT_STREQ(mol->GetTitle(), "renamed");

  // A change made through an atom that the molecule handed out.
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  for (XqAtomBase& atom : XqAtomsOf(*mol))
    if (atom.GetAtomicNum() == 8) atom.SetFormalCharge(-1);
  ASSERT_TRUE(mol->Compress());
  ASSERT_TRUE(mol->UnCompress());
  // Ethanol starts neutral and has one oxygen, so the sum is 0 + 0 - 1 = -1. Summing over the
  // atoms makes the check independent of their order.
  int charge = 0;
  for (XqAtomBase& atom : XqAtomsOf(*mol)) charge += atom.GetFormalCharge();
  EXPECT_EQ(charge, -1);
}

TEST(PackedMol, CopiesKeepTheForm) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  std::unique_ptr<XqMolBase> expanded(mol->CreateCopy());
  // Confirms the class before the static_casts below, which do no check of their own at run time.
  ASSERT_TRUE(expanded->IsTypeId(XqSystem::XqTypeId<XqPackedMol>()));
  EXPECT_FALSE(static_cast<XqPackedMol&>(*expanded).IsPacked());
  EXPECT_EQ(expanded->CountAtoms(), 3u);

  // Second half: once the original is packed, its copy must be packed too, with equal bytes and
  // readable SD data, and must expand on its own.
  ASSERT_TRUE(mol->Compress());
  std::unique_ptr<XqMolBase> packed(mol->CreateCopy());
  auto& copy = static_cast<XqPackedMol&>(*packed);
  EXPECT_TRUE(copy.IsPacked());
  EXPECT_EQ(copy.GetPackedBytes(), mol->GetPackedBytes());
  EXPECT_EQ(XqSDTagValue(copy, "NAME"), "x");
  ASSERT_TRUE(copy.UnCompress());
  EXPECT_STREQ(copy.GetTitle(), "ethanol");
  EXPECT_EQ(copy.CountAtoms(), 3u);
}

TEST(PackedMol, RepeatedCyclesDuplicateNoData) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  // Generic data stays readable while packed and is also expected back after expansion. Adding it
  // again on each UnCompress would raise this count, so it is taken once before the cycles.
  const size_t entries = EntryCount(*mol);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(mol->Compress());
    ASSERT_TRUE(mol->UnCompress());
    mol->SetEnergy(static_cast<double>(i));  // forces a new write each time
  }
  EXPECT_EQ(EntryCount(*mol), entries);
  EXPECT_EQ(XqSDTagValue(*mol, "NAME"), "x");
  EXPECT_EQ(mol->GetData<int>(XqSystem::XqTagIdFor("n")), 5);
}

TEST(PackedMol, FailedWriteLeavesTheMoleculeExpanded) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  // A generic-data name for an unassigned tag code above 127 cannot be written.
  mol->SetData(XqSystem::XqTagIdFor("UnknownXqB200"), 1);
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(mol->Compress());
  EXPECT_FALSE(mol->IsPacked());
  // No part of a failed record is kept, and the molecule still answers from its expanded form.
  EXPECT_TRUE(mol->GetPackedBytes().empty());
  EXPECT_EQ(mol->CountAtoms(), 3u);
  EXPECT_STREQ(mol->GetTitle(), "ethanol");
}

TEST(PackedMol, CorruptBytesFailToUnCompress) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  ASSERT_TRUE(mol->Compress());
  std::string bytes = mol->GetPackedBytes();
  bytes.resize(bytes.size() - 3);  // the record is cut off
  // The copy is packed because its source is, so it has a record to damage while mol keeps the
  // complete one.
  XqPackedMol copy(*mol);
  // GetPackedBytes returns a reference to the stored string. The copy is not a const object, so
  // the assignment through the cast replaces its record in place.
  const_cast<std::string&>(copy.GetPackedBytes()) = bytes;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(copy.UnCompress());
  // A failed expansion leaves the molecule expanded and marked modified, so the cut record no
  // longer counts as its current contents.
  EXPECT_TRUE(copy.IsModified());
  EXPECT_FALSE(copy.IsPacked());
}

TEST(PackedMol, OperationsOnAPackedMoleculeExpandIt) {
  std::unique_ptr<XqPackedMol> mol(Ethanol());
  ASSERT_TRUE(mol->Compress());
  // No UnCompress is called here: asking a packed molecule for its atom count expands it, as the
  // next check shows.
  EXPECT_EQ(mol->CountAtoms(), 3u);
  EXPECT_FALSE(mol->IsPacked());
  ASSERT_TRUE(mol->Compress());
  // Clear is called while the molecule is packed. It must drop the generic data kept outside the
  // record too, hence the entry count of zero below.
  mol->Clear();
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_EQ(EntryCount(*mol), 0u);
  EXPECT_TRUE(mol->IsModified());
}

TEST(PackedMol, FactoryAndHandleMakeThePackedClass) {
  std::unique_ptr<XqMolBase> made(XqCreateMolBase(XqMolImplType::Packed));
  EXPECT_TRUE(made->IsTypeId(XqSystem::XqTypeId<XqPackedMol>()));
  // Compress is called through the base class pointer, so code that knows just XqMolBase can pack
  // the molecule.
  EXPECT_TRUE(made->Compress());
  XqGraphMol source = XqTest::Read("c1ccccc1O");
  XqGraphMol handle(*source, XqMolImplType::Packed);
  EXPECT_TRUE(handle->IsTypeId(XqSystem::XqTypeId<XqPackedMol>()));
  ASSERT_TRUE(handle->Compress());
  ASSERT_TRUE(handle->UnCompress());
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*handle), XqWriteCanonicalIsomericSmiles(*source));
  // Copying a molecule into it keeps the packed class.
  handle->Copy(*XqTest::Read("CC"));
  EXPECT_TRUE(handle->IsTypeId(XqSystem::XqTypeId<XqPackedMol>()));
  // The two atoms of "CC" replace the seven of the earlier molecule; Copy does not add to what was
  // there.
  EXPECT_EQ(handle->CountAtoms(), 2u);
}
