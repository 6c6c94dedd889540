// Grid geometry: bounds, point count, setters that refuse bad values, and
// the hook for grids that hold values per point.
#include "xqsystem/xqgrid.h"

#include "xqsystem/xqtypeid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace XqSystem;

namespace {

// Checks that the bounds of a grid follow from its midpoint, dimensions and spacing: each side
// lies at the midpoint plus or minus dimension times spacing divided by two. The helper here
// compares all six bounds, with a tolerance for float rounding, and is called again after refused
// changes to show that nothing moved. A counting subclass records when the grid asks its derived
// class to refit per-point data. Setters report refusal through their return value, while
// GetMidpoint uses its own to tell whether the midpoint has been set.
void ExpectBounds(const XqGridBase& g, float xmin, float xmax, float ymin, float ymax, float zmin,
                  float zmax) {
  EXPECT_FLOAT_EQ(g.GetXMin(), xmin);
  EXPECT_FLOAT_EQ(g.GetXMax(), xmax);
  EXPECT_FLOAT_EQ(g.GetYMin(), ymin);
  EXPECT_FLOAT_EQ(g.GetYMax(), ymax);
  EXPECT_FLOAT_EQ(g.GetZMin(), zmin);
  EXPECT_FLOAT_EQ(g.GetZMax(), zmax);
}

// Inherits the base constructors and counts the hook calls, so a test can tell a real change of
// dimensions from a repeated one.
class CountingGrid : public XqGridBase {
public:
  using XqGridBase::XqGridBase;
  void UpdateData() override { ++updates; }
  int updates = 0;
};

} // namespace

TEST(Grid, DefaultGrid) {
  XqGridBase g;
  EXPECT_EQ(g.GetSize(), 1u);
  ExpectBounds(g, -0.25f, 0.25f, -0.25f, 0.25f, -0.25f, 0.25f);
  // The 9s prove that GetMidpoint writes zeros to its arguments even when it returns false.
  float x = 9, y = 9, z = 9;
  EXPECT_FALSE(g.GetMidpoint(x, y, z));
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(z, 0.0f);
  EXPECT_FALSE(g.HasSpacing());
  EXPECT_FALSE(g.HasTitle());
  EXPECT_EQ(g.GetSpacing(), 0.5f);
}

TEST(Grid, FullConstructor) {
  XqGridBase g(10, 20, 30, 1, 2, 3, 0.5f, "t");
  EXPECT_EQ(g.GetSize(), 6000u);
  // For x, 10 points at spacing 0.5 span 5, so the bounds are 1 - 2.5 and 1 + 2.5.
  ExpectBounds(g, -1.5f, 3.5f, -3.0f, 7.0f, -4.5f, 10.5f);
  float x, y, z;
  EXPECT_TRUE(g.GetMidpoint(x, y, z));
  EXPECT_TRUE(g.HasSpacing());
  EXPECT_TRUE(g.HasTitle());
  EXPECT_EQ(g.GetTitle(), "t");
  unsigned dx, dy, dz;
  EXPECT_TRUE(g.GetDimensions(dx, dy, dz));
  EXPECT_EQ(dx * 100 + dy * 10 + dz, 10u * 100 + 20u * 10 + 30u);
  // A spacing of 0 is taken as it is: bounds equal the midpoint.
  XqGridBase flat(2, 2, 2, 1, 1, 1, 0.0f, "");
  EXPECT_EQ(flat.GetXMin(), 1.0f);
  EXPECT_EQ(flat.GetXMax(), 1.0f);
}

TEST(Grid, SpacingMustBePositive) {
  XqGridBase g(10, 20, 30, 1, 2, 3, 0.5f, "t");
  // NaN is refused too; it compares false with everything, so a check written as "spacing <= 0"
  // would let it through.
  for (float bad : {0.0f, -1.0f, std::nanf("")}) {
    EXPECT_FALSE(g.SetSpacing(bad));
    EXPECT_EQ(g.GetSpacing(), 0.5f);
    ExpectBounds(g, -1.5f, 3.5f, -3.0f, 7.0f, -4.5f, 10.5f);
  }
  EXPECT_TRUE(g.SetSpacing(2.0f));
  EXPECT_EQ(g.GetSpacing(), 2.0f);
  ExpectBounds(g, 1 - 10.0f, 1 + 10.0f, 2 - 20.0f, 2 + 20.0f, 3 - 30.0f, 3 + 30.0f);
}

TEST(Grid, DimensionsAndUpdateHook) {
  CountingGrid g(4, 4, 4, 0, 0, 0, 1.0f, "");
  EXPECT_FALSE(g.SetDimensions(4, 0, 4));
  EXPECT_FALSE(g.SetXDim(0));
  EXPECT_EQ(g.GetSize(), 64u);
  // Setting the dimensions the grid already has succeeds, but must not call the hook.
  EXPECT_TRUE(g.SetDimensions(4, 4, 4));
  EXPECT_EQ(g.updates, 0);
  EXPECT_TRUE(g.SetDimensions(2, 3, 4));
  EXPECT_EQ(g.updates, 1);
  EXPECT_EQ(g.GetSize(), 24u);
  EXPECT_FLOAT_EQ(g.GetYMax(), 1.5f);
  EXPECT_TRUE(g.SetZDim(4));
  EXPECT_EQ(g.updates, 1);
  EXPECT_TRUE(g.SetZDim(5));
  EXPECT_EQ(g.updates, 2);
  EXPECT_EQ(g.GetSize(), 30u);
  EXPECT_FLOAT_EQ(g.GetZMin(), -2.5f);
  // Spacing changes the bounds but not the number of points, so the hook stays quiet.
  EXPECT_TRUE(g.SetSpacing(3.0f));
  EXPECT_EQ(g.updates, 2);
}

TEST(Grid, MidpointSetters) {
  XqGridBase g;
  EXPECT_TRUE(g.SetXMid(5));
  EXPECT_TRUE(g.HasXMid());
  float x, y, z;
  // One coordinate is not enough for a set midpoint, though the bounds already follow it: 5 - 0.25
  // = 4.75.
  EXPECT_FALSE(g.GetMidpoint(x, y, z));
  EXPECT_FLOAT_EQ(g.GetXMin(), 4.75f);
  EXPECT_FLOAT_EQ(g.GetXMax(), 5.25f);
  EXPECT_TRUE(g.SetMidpoint(1, 2, 3));
  EXPECT_TRUE(g.GetMidpoint(x, y, z));
  EXPECT_EQ(z, 3.0f);
}

TEST(Grid, CopiesAssignmentAndClear) {
  XqGridBase source(3, 3, 3, 1, 2, 3, 1.0f, "src");
  XqGridBase target;
  target = source;
  float x, y, z;
  EXPECT_TRUE(target.GetMidpoint(x, y, z));
  // The weights 1, 10 and 100 fold three coordinates into one sum, 321.
  EXPECT_EQ(x + 10 * y + 100 * z, 1.0f + 20.0f + 300.0f);
  ExpectBounds(target, -0.5f, 2.5f, 0.5f, 3.5f, 1.5f, 4.5f);
  EXPECT_EQ(target.GetTitle(), "src");

  // The caller owns the copy returned by CreateCopy.
  std::unique_ptr<XqGridBase> copy(source.CreateCopy());
  EXPECT_EQ(copy->GetSize(), 27u);
  EXPECT_EQ(copy->GetTypeId(), XqTypeId<XqGridBase>());
  EXPECT_TRUE(copy->IsTypeId(XqTypeId<XqGridBase>()));
  EXPECT_TRUE(copy->IsTypeId(XqTypeId<XqGridAbstractBase>()));
  EXPECT_TRUE(copy->IsTypeId(XqTypeId<XqBase>()));
  EXPECT_FALSE(copy->IsTypeId(XqTypeId<int>()));

  CountingGrid counting(3, 3, 3, 1, 2, 3, 1.0f, "title");
  // Clear drops the title and calls the hook once, although dimensions, spacing and midpoint all
  // stay.
  counting.Clear();
  EXPECT_EQ(counting.updates, 1);
  EXPECT_FALSE(counting.HasTitle());
  EXPECT_EQ(counting.GetSize(), 27u);
  EXPECT_TRUE(counting.HasSpacing());
  EXPECT_TRUE(counting.GetMidpoint(x, y, z));
}
