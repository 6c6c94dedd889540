// Annotations: construction, accessors, children and the kind initialisers.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "xqsystem/xqannotation.h"
#include "xqsystem/xqbasedata.h"

using namespace XqSystem;

namespace {

// Lists keys in stored order, so comparing the result checks the order of the entries as well as
// their names. An object with no implementation gives an empty list, which keeps the loop from
// dereferencing null.
std::vector<std::string> KeysOf(const XqBase& o) {
  std::vector<std::string> keys;
  if (o.GetImpl())
    for (const XqBaseData* e : o.GetImpl()->Entries()) keys.push_back(XqTagNameFor(e->GetTag()));
  return keys;
}

bool IsWhite(const XqColor& c) {
  return c.GetRed() == 255 && c.GetGreen() == 255 && c.GetBlue() == 255 && c.GetAlpha() == 255;
}

TEST(Annotation, DefaultsAndTitle) {
  XqAnnotation a;
  // With nothing set, the accessors still answer with fallbacks: 0 for the numbers, an empty title
  // and opaque white.
  EXPECT_EQ(a.GetType(), 0);
  EXPECT_EQ(a.GetRender(), 0);
  EXPECT_STREQ(a.GetTitle(), "");
  EXPECT_TRUE(IsWhite(a.GetColor()));
  // The caller owns the iterator, hence the unique_ptr. An annotation without children still
  // returns an iterator object, so the end is recognised by IsValid and not by a null pointer.
  std::unique_ptr<XqIterBase<XqAnnotation>> it(a.GetChildren());
  EXPECT_FALSE(it->IsValid());

  XqAnnotation b(3, nullptr);
  // A null title stores no "title" entry, while type and color are written by this constructor
  // even though no colour was passed.
  EXPECT_EQ(KeysOf(b), (std::vector<std::string>{"type", "color"}));
  EXPECT_EQ(b.GetType(), 3);
  EXPECT_TRUE(IsWhite(b.GetColor()));
  b.SetTitle("t");
  EXPECT_STREQ(b.GetTitle(), "t");
  // Setting null removes the entry. GetTitle reads as "" whether the title is absent or empty, so
  // HasData is needed to tell the two apart.
  b.SetTitle(nullptr);
  EXPECT_STREQ(b.GetTitle(), "");
  EXPECT_FALSE(b.HasData("title"));
  b.SetColor(XqColor(1, 2, 3, 4));
  EXPECT_EQ(b.GetColor().GetBlue(), 3);
  EXPECT_EQ(b.SetRender(7).GetRender(), 7);

  // A "color" entry that is not a char array of four bytes reads as white.
  XqAnnotation odd;
  // Puts an int under the key that GetColor reads, so the entry exists but has the wrong type.
  odd.SetData("color", 5);
  EXPECT_TRUE(IsWhite(odd.GetColor()));
}

TEST(Annotation, ChildrenAreCopies) {
  XqAnnotation parent(1, "p");
  XqAnnotation first(2, "first");
  XqAnnotation second(3, "second");
  ASSERT_TRUE(parent.AddChild(first));
  ASSERT_TRUE(parent.AddChild(second));
  // Changed after the child was added: if the parent shared data with first, the iterator below
  // would read "changed".
  first.SetTitle("changed");
  // The parent keeps its children as entries of its own: a count under "children" and one entry
  // per child, keyed by its index in decimal from "0".
  EXPECT_EQ(parent.GetData<int>("children"), 2);
  EXPECT_TRUE(parent.HasData("0"));
  EXPECT_TRUE(parent.HasData("1"));
  std::unique_ptr<XqIterBase<XqAnnotation>> it(parent.GetChildren());
  ASSERT_TRUE(it->IsValid());
  EXPECT_STREQ(it->Current().GetTitle(), "first");
  // Edits the annotation held by the iterator. The fresh iterator below still reads "first", so
  // such an edit does not reach the parent.
  it->Current().SetTitle("edited");
  it->Increment();
  ASSERT_TRUE(it->IsValid());
  EXPECT_STREQ(it->Current().GetTitle(), "second");
  std::unique_ptr<XqIterBase<XqAnnotation>> again(parent.GetChildren());
  EXPECT_STREQ(again->Current().GetTitle(), "first");
}

TEST(Annotation, KindInitialisers) {
  // The initialisers construct in raw memory supplied by the caller, which must have the size and
  // alignment of the class. The same storage serves each call in turn, so the object in it is
  // destroyed by hand before the next one is built.
  alignas(XqAnnotation) unsigned char storage[sizeof(XqAnnotation)];
  const float p[6] = {1, 2, 3, 4, 5, 6};
  XqAnnotation* a = XqInitAnnotation1(reinterpret_cast<XqAnnotation*>(storage), "x", p, 2.0f,
                                      nullptr);
  EXPECT_EQ(KeysOf(*a), (std::vector<std::string>{"type", "title", "color", "a", "r"}));
  a->~XqAnnotation();

  a = XqInitAnnotation8(reinterpret_cast<XqAnnotation*>(storage), "x", p, 2, 0);
  // A count of 2 stores 2 * 3 = 6 floats, so the array passed in must hold three floats per
  // counted item.
  EXPECT_EQ(a->GetImpl()->FindData(XqTagIdFor("c"))->GetSize(), 6u);
  EXPECT_EQ(a->GetData<unsigned>("n"), 2u);
  a->~XqAnnotation();

  a = XqInitAnnotation11(reinterpret_cast<XqAnnotation*>(storage), "x", p, "label");
  EXPECT_FALSE(a->GetData<bool>("f"));
  // Reading false does not by itself show that the entry was stored, so its presence is checked
  // separately.
  EXPECT_TRUE(a->HasData("f"));
  // The values of "s" and "z" are not among the arguments; the initialiser supplies 1.0 and 1.5
  // itself.
  EXPECT_EQ(a->GetData<float>("s"), 1.0f);
  EXPECT_EQ(a->GetData<float>("z"), 1.5f);
  EXPECT_EQ(a->GetData<std::string>("t"), "label");
  a->~XqAnnotation();

  a = XqInitAnnotation2(reinterpret_cast<XqAnnotation*>(storage), "x", p, 1, 2, 9.5f, p, p, p);
  EXPECT_EQ(a->GetData<float>("c2"), 9.5f);
  // Three floats are taken here although p has six, in contrast to the counted array of
  // XqInitAnnotation8.
  EXPECT_EQ(a->GetImpl()->FindData(XqTagIdFor("c"))->GetSize(), 3u);
  a->~XqAnnotation();
}

}  // namespace
