// The owning list of transforms: copies, inverses and iteration.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "xqchem/xqtransform.h"
#include "xqchem/xqtransformlist.h"

using namespace XqChem;

namespace {

// Each transform works in place on the same buffer, so the output of one is the input of the next.
// pts holds n packed xyz triples.
void ApplyList(const XqTransformList& list, double* pts, unsigned n) {
  for (XqSystem::XqIter<XqTransBase> it = list.GetTransforms(); it; ++it) it->Transform(pts, n);
}

// Counting walks the iterator to its end, so a size checked here is the number of transforms that
// iteration really yields.
unsigned Count(const XqTransformList& list) {
  unsigned n = 0;
  for (XqSystem::XqIter<XqTransBase> it = list.GetTransforms(); it; ++it) ++n;
  return n;
}

// One transform of each of four kinds, so the copy and inverse tests go through every class used
// here. The list takes over each object passed to Append; nothing in the tests deletes one.
XqTransformList Sample() {
  XqTransformList list;
  const double axis[3] = {0, 0, 1};
  list.Append(new XqQuaternion(axis, std::numbers::pi / 2));  // (1,0,0) -> (0,1,0)
  list.Append(new XqTranslation(1.0, 0.0, 0.0));  // -> (1,1,0)
  list.Append(new XqEuler(0.3, 1.2, -0.7));
  // This matrix scales x by 2 and z by 0.5. It is no rotation, so transposing it would not undo
  // it: a true inverse is needed.
  const double M[9] = {2, 0, 0, 0, 1, 0, 0, 0, 0.5};
  list.Append(new XqRotMatrix(M));
  return list;
}

TEST(TransformList, AppliesInOrder) {
  XqTransformList list;
  const double axis[3] = {0, 0, 1};
  list.Append(new XqQuaternion(axis, std::numbers::pi / 2));
  list.Append(new XqTranslation(1.0, 0.0, 0.0));
  double p[3] = {1, 0, 0};
  ApplyList(list, p, 1);
  // (1,0,0) turns to (0,1,0) and moves to (1,1,0). The opposite order would give (2,0,0), then
  // (0,2,0).
  EXPECT_NEAR(p[0], 1.0, 1e-15);  // turned first, then moved
  EXPECT_NEAR(p[1], 1.0, 1e-15);
  EXPECT_EQ(Count(list), 2u);
}

TEST(TransformList, InverseUndoesTheList) {
  const XqTransformList list = Sample();
  XqTransformList inverse;
  EXPECT_TRUE(list.AppendInverse(inverse));
  EXPECT_EQ(Count(inverse), 4u);
  double p[6] = {1, 2, 3, -4, 0.5, 7};
  const double orig[6] = {1, 2, 3, -4, 0.5, 7};
  ApplyList(list, p, 2);
  ApplyList(inverse, p, 2);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(p[k], orig[k], 1e-5) << k;

  // An empty list has an empty inverse: the call succeeds and appends nothing.
  XqTransformList empty, target;
  EXPECT_TRUE(empty.AppendInverse(target));
  EXPECT_EQ(Count(target), 0u);
}

TEST(TransformList, InverseOntoItselfUndoesTheOriginalPart) {
  XqTransformList list = Sample();
  // Source and target are one object, so only the four transforms present at the call may be
  // inverted: 4 + 4 = 8. A walk that followed the growing list would meet its own output.
  EXPECT_TRUE(list.AppendInverse(list));
  EXPECT_EQ(Count(list), 8u);
  double p[3] = {1, 2, 3};
  ApplyList(list, p, 1);
  EXPECT_NEAR(p[0], 1, 1e-5);
  EXPECT_NEAR(p[1], 2, 1e-5);
  EXPECT_NEAR(p[2], 3, 1e-5);
}

TEST(TransformList, CopiesAreDeepAndIndependent) {
  XqTransformList list = Sample();
  XqTransformList copy(list);
  XqTransformList assigned;
  // Assignment has to replace this translation; if it were kept, the count below would be 5.
  assigned.Append(new XqTranslation(5.0, 5.0, 5.0));
  assigned = list;
  assigned = assigned;  // self-assignment keeps it
  // Emptying the source before the copies are used shows that they hold transforms of their own.
  list.Clear();
  EXPECT_EQ(Count(list), 0u);
  EXPECT_EQ(Count(copy), 4u);
  EXPECT_EQ(Count(assigned), 4u);
  double a[3] = {1, 0, 0}, b[3] = {1, 0, 0};
  ApplyList(copy, a, 1);
  ApplyList(assigned, b, 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(a[k], b[k]);

  XqTransformList more;
  more.AppendCopies(copy);
  more.AppendCopies(copy);
  EXPECT_EQ(Count(more), 8u);
  // The iterator walks the list's own transforms.
  XqSystem::XqIter<XqTransBase> it = copy.GetTransforms();
  EXPECT_NE(dynamic_cast<XqQuaternion*>(&*it), nullptr);
}

TEST(TransformList, AppendCopiesOfItselfDoublesTheList) {
  // Long enough that appending outgrows the list's storage while it is read.
  XqTransformList list;
  const unsigned n = 1500;
  for (unsigned i = 0; i < n; ++i) list.Append(new XqTranslation(1.0, 0.0, 0.5));
  list.AppendCopies(list);
  EXPECT_EQ(Count(list), 2 * n);
  // Every transform moves by (1, 0, 0.5): the doubled list by twice n times that.
  double p[3] = {0, 0, 0};
  ApplyList(list, p, 1);
  // Steps of 1 and 0.5 add up without rounding in a double, so 3000 and 1500 can be compared
  // exactly.
  EXPECT_EQ(p[0], 2.0 * n);
  EXPECT_EQ(p[1], 0.0);
  EXPECT_EQ(p[2], 1.0 * n);
}

}  // namespace
