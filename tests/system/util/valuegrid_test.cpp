// Value grids: setting values, arrays that follow the geometry, copies that
// share or duplicate values, and the views of a multi-grid.
#include "xqsystem/xqvaluegrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "xqsystem/xqtypeid.h"
#include "xqtestcapture.h"

using namespace XqSystem;

TEST(ValueGrid, SetValuesRefusesWrongCountAndNull) {
  XqGrid<int> grid;
  ASSERT_TRUE(grid.SetDimensions(2, 3, 4));
  std::vector<int> values(24);
  for (int i = 0; i < 24; ++i) values[i] = i + 1;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(grid.SetValues(values.data(), 23));
  EXPECT_FALSE(grid.SetValues(nullptr, 24));
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "Attempting to set grid data with wrong size array");
  EXPECT_EQ(capture.lines[1], "Attempting to set grid data with zero pointer");
  for (int i = 0; i < 24; ++i) ASSERT_EQ(grid.GetValues()[i], 0) << i;

  EXPECT_TRUE(grid.SetValues(values.data(), 24));
  EXPECT_EQ(grid.GetValues()[23], 24);
  EXPECT_TRUE(capture.lines.size() == 2u);
}

TEST(ValueGrid, GridArrayFollowsTheDimensions) {
  XqGrid<float> grid;
  EXPECT_EQ(grid.GetSize(), 1u);
  ASSERT_TRUE(grid.SetDimensions(2, 2, 2));
  const float eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(grid.SetValues(eight, 8));
  // Growing keeps the values and adds zeros; the title change keeps them.
  ASSERT_TRUE(grid.SetXDim(3));
  ASSERT_EQ(grid.GetSize(), 12u);
  EXPECT_EQ(grid.GetValues()[7], 8.0f);
  EXPECT_EQ(grid.GetValues()[11], 0.0f);
  grid.Clear();
  EXPECT_EQ(grid.GetValues()[0], 1.0f);

  // A copy owns its own values; a fixed grid copy shares them.
  XqGrid<float> copy(grid);
  copy.GetValues()[0] = 42;
  EXPECT_EQ(grid.GetValues()[0], 1.0f);
  XqFixedGrid<float> fixed(grid, grid.GetValues());
  std::unique_ptr<XqFixedGrid<float>> shared(fixed.CreateCopy());
  shared->GetValues()[1] = -1;
  EXPECT_EQ(grid.GetValues()[1], -1.0f);
  EXPECT_EQ(shared->GetTypeId(), XqTypeId<XqFixedGrid<float>>());
  EXPECT_TRUE(shared->IsTypeId(XqTypeId<XqGridBase>()));
  EXPECT_TRUE(grid.IsTypeId(XqTypeId<XqFixedGrid<float>>()));
  EXPECT_EQ(grid.GetTypeId(), XqTypeId<XqGrid<float>>());
}

TEST(ValueGrid, MultiGridViews) {
  XqMultiGrid<int> multi;
  ASSERT_TRUE(multi.SetDimensions(2, 1, 1));
  multi.SetTitle("t");
  EXPECT_EQ(multi.GetNumGrids(), 1u);
  EXPECT_EQ(multi.GetGrid(0)->GetSize(), 2u);
  EXPECT_FALSE(multi.SetNumGrids(0));
  ASSERT_TRUE(multi.SetNumGrids(3));
  for (int i = 0; i < 6; ++i) multi.GetValues()[i] = i;
  ASSERT_NE(multi.GetGrid(2), nullptr);
  EXPECT_EQ(multi.GetGrid(3), nullptr);
  // View 1 shows values 2 and 3, and carries the geometry.
  const XqFixedRefGrid<int>* view = multi.GetGrid(1);
  EXPECT_EQ(view->GetValues()[0], 2);
  EXPECT_EQ(view->GetValues()[1], 3);
  EXPECT_EQ(view->GetTitle(), "t");
  EXPECT_EQ(view->GetSize(), 2u);

  // Fewer grids keep the leading values; more add zeros.
  ASSERT_TRUE(multi.SetNumGrids(2));
  EXPECT_EQ(multi.GetGrid(1)->GetValues()[1], 3);
  ASSERT_TRUE(multi.SetNumGrids(4));
  EXPECT_EQ(multi.GetGrid(3)->GetValues()[1], 0);
  EXPECT_EQ(multi.GetGrid(1)->GetValues()[0], 2);

  // A copy has views on its own values.
  XqMultiGrid<int> copy(multi);
  copy.GetGrid(1)->GetValues()[0] = 99;
  EXPECT_EQ(multi.GetGrid(1)->GetValues()[0], 2);
  EXPECT_EQ(copy.GetValues()[2], 99);

  // New dimensions keep the number of grids and move the views.
  ASSERT_TRUE(multi.SetDimensions(3, 1, 1));
  EXPECT_EQ(multi.GetNumGrids(), 4u);
  EXPECT_EQ(multi.GetGrid(1)->GetValues(), multi.GetValues() + 3);
  EXPECT_EQ(multi.GetGrid(1)->GetSize(), 3u);

  XqFixedMultiGrid<float> fixedMulti;
  EXPECT_EQ(fixedMulti.GetTypeId(), XqTypeId<XqFixedMultiGrid<float>>());
  EXPECT_TRUE(fixedMulti.IsTypeId(XqTypeId<XqMultiGrid<float>>()));
}
