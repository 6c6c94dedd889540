// Annotations in the binary format.
#include <gtest/gtest.h>

#include <string>

#include "binary_test_util.h"
#include "xqchem/xqbannotation.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"

using namespace XqSystem;

namespace {

using XqTest::Bytes;

using XqTest::StandardXqBHandler;

// The note travels as data inside a molecule record, so the molecule's writer and reader must pass
// it on to the annotation functions of the same handler. Title, type, colour and child are each
// compared, since a lost part would still leave a readable note.
TEST(AnnotationRecords, RoundTripHeldByAMolecule) {
  XqAnnotation note(4, "bond");
  note.SetColor(XqColor(10, 20, 30, 40));
  const float a[3] = {1, 2, 3};
  note.SetData(XqTagIdFor("a"), a, 3);
  XqAnnotation child(1, "child");
  note.AddChild(child);
  XqChem::XqGraphMol mol;
  XqChem::XqReadSmilesInto(*mol, "CC");
  mol->SetDataT(XqTagIdFor("note"), note);

  XqPlatform::xqosstream os;
  ASSERT_TRUE(XqBWriteTypedObject<XqChem::XqMolBase>(os, *mol, StandardXqBHandler()));
  XqPlatform::xqisstream is(os.str());
  XqChem::XqGraphMol back;
  ASSERT_EQ(XqBReadTypedObject<XqChem::XqMolBase>(is, *back, StandardXqBHandler()), 0);
  const XqAnnotation& got = back->GetData<XqAnnotation>(XqTagIdFor("note"));
  EXPECT_EQ(got.GetType(), 4);
  EXPECT_STREQ(got.GetTitle(), "bond");
  EXPECT_EQ(got.GetColor().GetAlpha(), 40);
  // The number of children can also be read as generic int data under the name "children"; the one
  // AddChild call gives 1.
  EXPECT_EQ(got.GetData<int>("children"), 1);
  // The caller owns the iterator that GetChildren returns, so it goes into a unique_ptr. IsValid
  // is asserted before Current is used.
  std::unique_ptr<XqIterBase<XqAnnotation>> it(got.GetChildren());
  ASSERT_TRUE(it->IsValid());
  EXPECT_STREQ(it->Current().GetTitle(), "child");
}

// An entry of another type is not an error for a typed writer: it returns true and puts no byte on
// the stream.
TEST(AnnotationRecords, TypedWriterIgnoresOtherTypes) {
  XqBaseXqBWriteFxn<XqAnnotation> writer("XqBaseXqAnnotation");
  XqPlatform::xqosstream os;
  EXPECT_TRUE(writer.Write(os, XqBaseDataT<int>(XqTagIdFor("x"), 3), StandardXqBHandler()));
  EXPECT_EQ(os.str(), "");
}

TEST(AnnotationRecords, UnknownNestedRecordIsKept) {
  // 0x00 announces a tag spelled out by name and 0x8C its length, 12. The payload length 0x84 is
  // 4: the nested code 0x1D, its length byte 0x82 and the two bytes "hi".
  const std::string record = Bytes({0x00, 0x8C}) + "XqAnnotation" + Bytes({0x84, 0x1D, 0x82, 'h', 'i'});
  XqPlatform::xqisstream is(record);
  XqAnnotation a;
  ASSERT_EQ(XqBReadTypedObject<XqAnnotation>(is, a, StandardXqBHandler()), 0);
  // The nested record does not make the read fail; its bytes stay on the annotation as an entry of
  // their own.
  EXPECT_TRUE(a.HasData("XqUnknownXqBData"));
}

TEST(AnnotationRecords, ReadIntoOwnerKeepsBothEntries) {
  XqAnnotation note(2, "n");
  XqBaseXqBWriteFxn<XqAnnotation> writer("XqBaseXqAnnotation");
  XqPlatform::xqosstream os;
  ASSERT_TRUE(
      writer.Write(os, XqBaseDataT<XqAnnotation>(XqTagIdFor("k"), note), StandardXqBHandler()));
  XqChem::XqGraphMol owner;
  owner->SetData("k", 1);
  XqPlatform::xqisstream is(os.str());
  // The owner already holds an int under "k", and the record brings an annotation under the same
  // tag. Reading adds an entry and does not replace the one that is there.
  ASSERT_EQ(XqBReadTypedObject<XqBase>(is, static_cast<XqBase&>(*owner), StandardXqBHandler()), 0);
  int count = 0;
  // The raw entries are counted because a lookup by tag cannot show that two of them share it.
  for (const XqBaseData* e : owner->GetImpl()->Entries())
    if (e->GetTag() == XqTagIdFor("k")) ++count;
  EXPECT_EQ(count, 2);
  // The typed lookup still finds the int 1 after the annotation has joined it.
  EXPECT_EQ(owner->GetData<int>("k"), 1);
}

}  // namespace

namespace {

TEST(GenericObjectRecords, MoleculeAndHeaderHeldAsData) {
  XqChem::XqGraphMol inner;
  XqChem::XqReadSmilesInto(*inner, "CCN");
  inner->SetTitle("inner");
  XqHeader header;
  header.AddData("v", 2);
  XqContainer owner;
  owner.AddDataT(XqTagIdFor("XqMolTitle"), inner);
  owner.AddDataT(XqTagIdFor("h"), header);
  XqPlatform::xqosstream os;
  ASSERT_TRUE(XqWriteBasePOD(os, owner, "XqBasePOD", StandardXqBHandler()));
  // The inner tag of a predefined name is its code byte.
  EXPECT_NE(os.str().find(std::string("\x19\x0A")), std::string::npos);
  XqPlatform::xqisstream is(os.str());
  XqContainer back;
  ASSERT_EQ(XqBReadTypedObject<XqBase>(is, static_cast<XqBase&>(back), StandardXqBHandler()), 0);
  const auto& mol = back.GetData<XqChem::XqGraphMol>(XqTagIdFor("XqMolTitle"));
  EXPECT_STREQ(mol->GetTitle(), "inner");
  EXPECT_EQ(mol->CountAtoms(), 3u);
  EXPECT_EQ(back.GetData<XqHeader>(XqTagIdFor("h")).GetData<int>("v"), 2);

  // Read with a handler without the generic-object functions: kept as
  // unhandled data and written again byte for byte.
  XqBinaryIOHandler bare;
  XqPlatform::xqisstream again(os.str());
  char name[XqBTagBufferSize];
  ASSERT_TRUE(XqBReadTag(again, name));
  const uint64_t size = XqBReadDataLength(again);
  XqContainer kept;
  // XqReadBasePOD takes the payload alone, so the tag and the length have to be read off the
  // stream first and the length handed over.
  ASSERT_EQ(XqReadBasePOD(again, kept, size, bare), 0);
  EXPECT_TRUE(kept.HasData("XqMolTitle"));
  XqPlatform::xqosstream rewritten;
  ASSERT_TRUE(XqWriteBasePOD(rewritten, kept, "XqBasePOD", bare));
  EXPECT_EQ(rewritten.str(), os.str());
}

}  // namespace
