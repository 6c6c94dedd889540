// Grid records: the bytes of a grid record, the geometry and value readers,
// the sizes a value record must have, and round trips of every grid kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "binary_test_util.h"
#include "xqchem/xqbgridrecords.h"
#include "xqplatform/xqmemstream.h"

using namespace XqSystem;

namespace {

using XqTest::Bytes;

using XqTest::StandardXqBHandler;

template <class V>
std::string Raw(const V& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class G>
std::string Write(const G& grid) {
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqBWriteTypedObject<G>(os, grid, StandardXqBHandler()));
  return os.str();
}

template <class G>
XqBReturn Read(const std::string& bytes, G& grid) {
  XqPlatform::xqisstream is(bytes);
  return XqBReadTypedObject<G>(is, grid, StandardXqBHandler());
}

// A grid record around the given inner records.
std::string GridRecord(const char* tag, const std::string& inner) {
  XqPlatform::xqosstream os;
  XqBWriteRecord(os, tag, inner);
  return os.str();
}

// The geometry payload with the given dimensions, flags and title bytes.
std::string GeometryPayload(unsigned x, unsigned y, unsigned z, int flags, const std::string& title,
                            float spacing = 0.5f) {
  std::string p = Bytes({1, 0x3F, flags}) + Raw(x) + Raw(y) + Raw(z);
  p += Raw(1.5f) + Raw(-2.0f) + Raw(3.25f) + Raw(spacing);
  p.push_back(static_cast<char>(0x80 | title.size()));
  return p + title;
}

std::string Record(const char* tag, const std::string& payload) {
  XqPlatform::xqosstream os;
  XqBWriteRecord(os, tag, payload);
  return os.str();
}

}  // namespace

TEST(GridRecords, IntGridBytes) {
  XqGrid<int> grid;
  ASSERT_TRUE(grid.SetDimensions(2, 3, 4));
  std::vector<int> values(24);
  for (int i = 0; i < 24; ++i) values[i] = 100 * i - 7;
  ASSERT_TRUE(grid.SetValues(values.data(), 24));

  std::string expected = Bytes({0, 0x89}) + "XqIntGrid" + Bytes({0x1D, 0x81});
  expected += Bytes({0, 0x8A}) + "XqGridBase" + Bytes({0xA0, 1, 0x3F, 0});
  expected += Raw(2u) + Raw(3u) + Raw(4u) + std::string(12, '\0') + Raw(0.5f) + Bytes({0x80});
  expected += Bytes({0, 0x8D}) + "XqIntGridData" + Bytes({0xE0});
  for (int v : values) expected += Raw(v);
  EXPECT_EQ(Write(grid), expected);
  EXPECT_EQ(expected.size() - 13, 157u);
}

TEST(GridRecords, GeometryRecord) {
  // Flags 16 with a title length of 0: the title stays empty. Flag 1 sets
  // the x midpoint alone; the spacing field is ignored without flag 8.
  XqGrid<int> grid;
  grid.SetTitle("old");
  const std::string inner = Record("XqGridBase", GeometryPayload(1, 1, 1, 16 | 1, "", 9.0f));
  ASSERT_EQ(Read(GridRecord("XqIntGrid", inner), grid), 0);
  EXPECT_EQ(grid.GetTitle(), "");
  EXPECT_TRUE(grid.HasXMid());
  EXPECT_FALSE(grid.HasYMid());
  EXPECT_FLOAT_EQ(grid.GetXMid(), 1.5f);
  EXPECT_FALSE(grid.HasSpacing());
  EXPECT_FLOAT_EQ(grid.GetSpacing(), 0.5f);

  // A title stops at a zero byte; a zero dimension leaves the dimensions.
  XqGrid<float> titled;
  titled.SetDimensions(2, 1, 1);
  const std::string withTitle =
      Record("XqGridBase", GeometryPayload(0, 5, 5, 31, std::string("ab\0c", 4), 2.0f));
  ASSERT_EQ(Read(GridRecord("XqFloatGrid", withTitle), titled), 0);
  EXPECT_EQ(titled.GetTitle(), "ab");
  EXPECT_EQ(titled.GetSize(), 2u);
  EXPECT_FLOAT_EQ(titled.GetSpacing(), 2.0f);
  EXPECT_FLOAT_EQ(titled.GetZMid(), 3.25f);

  // Short dimension field.
  XqGrid<int> shortGrid;
  const std::string cut = Record("XqGridBase", Bytes({1, 0x3F, 0, 2, 0, 0}));
  EXPECT_EQ(Read(GridRecord("XqIntGrid", cut), shortGrid), 4);

  // Geometry whose values could not follow in the record is refused.
  XqGrid<int> huge;
  const std::string big = Record("XqGridBase", GeometryPayload(1000, 1000, 1000, 0, ""));
  EXPECT_EQ(Read(GridRecord("XqIntGrid", big), huge), 4);
  EXPECT_EQ(huge.GetSize(), 1u);
}

TEST(GridRecords, ValueRecordSizes) {
  // 92 bytes for 24 points: refused, the grid unchanged.
  XqGrid<int> grid;
  grid.SetDimensions(2, 3, 4);
  std::vector<int> values(24, 5);
  grid.SetValues(values.data(), 24);
  EXPECT_EQ(Read(Record("XqIntGridData", std::string(92, '\x01')), grid), 4);
  EXPECT_EQ(grid.GetValues()[0], 5);
  EXPECT_EQ(Read(Record("XqIntGridData", std::string(100, '\x01')), grid), 4);
  EXPECT_EQ(grid.GetValues()[23], 5);
  EXPECT_EQ(Read(Record("XqIntGridData", std::string(96, '\x01')), grid), 0);
  EXPECT_EQ(grid.GetValues()[23], 0x01010101);
  // A record cut short inside its values: 1, the grid unchanged.
  std::string cut = Record("XqIntGridData", std::string(96, '\x02'));
  cut.resize(cut.size() - 1);
  EXPECT_EQ(Read(cut, grid), 1);
  EXPECT_EQ(grid.GetValues()[0], 0x01010101);

  // 24 bytes into a multi-grid of 2 points: 3 grids, view 1 shows 2 and 3.
  XqMultiGrid<float> multi;
  multi.SetDimensions(2, 1, 1);
  std::string six;
  for (int i = 0; i < 6; ++i) six += Raw(static_cast<float>(i));
  ASSERT_EQ(Read(Record("XqFloatMultiGridData", six), multi), 0);
  ASSERT_EQ(multi.GetNumGrids(), 3u);
  ASSERT_NE(multi.GetGrid(2), nullptr);
  EXPECT_EQ(multi.GetGrid(1)->GetValues()[0], 2.0f);
  EXPECT_EQ(multi.GetGrid(1)->GetValues()[1], 3.0f);
  // 20 bytes for 2 points, and 0 or 6 bytes: refused, unchanged.
  for (std::size_t n : {20u, 6u, 2u}) {
    EXPECT_EQ(Read(Record("XqFloatMultiGridData", std::string(n, '\x07')), multi), 4) << n;
    EXPECT_EQ(multi.GetNumGrids(), 3u);
    EXPECT_EQ(multi.GetValues()[5], 5.0f);
  }
}

TEST(GridRecords, GridReadWithSizeZero) {
  XqGrid<int> grid;
  grid.SetTitle("kept");
  XqPlatform::xqisstream is(std::string("\x01\x02", 2));
  EXPECT_EQ(XqGridReadFxn<XqGrid<int>>("XqIntGrid").Read(is, grid, 0, StandardXqBHandler()), 0);
  EXPECT_EQ(grid.GetTitle(), "kept");
  EXPECT_EQ(grid.GetSize(), 1u);
  EXPECT_EQ(is.tell(), 0u);
}

namespace {

template <class G>
void Describe(G& grid) {
  grid.SetDimensions(3, 2, 2);
  grid.SetTitle("potential");
  grid.SetMidpoint(1.0f, -2.5f, 7.0f);
  grid.SetSpacing(0.375f);
  grid.SetData(XqTagIdFor("source"), std::string("test"));
  grid.SetData(XqTagIdFor("count"), 12);
}

template <class G>
void ExpectSameGeometry(const XqGridBase& back, const G& grid) {
  EXPECT_EQ(back.GetTitle(), grid.GetTitle());
  EXPECT_EQ(back.GetXDim(), 3u);
  EXPECT_EQ(back.GetYDim(), 2u);
  EXPECT_EQ(back.GetZDim(), 2u);
  EXPECT_FLOAT_EQ(back.GetYMid(), -2.5f);
  EXPECT_TRUE(back.HasZMid());
  EXPECT_FLOAT_EQ(back.GetSpacing(), 0.375f);
  EXPECT_EQ(back.template GetData<std::string>(XqTagIdFor("source")), "test");
  EXPECT_EQ(back.template GetData<int>(XqTagIdFor("count")), 12);
}

}  // namespace

TEST(GridRecords, RoundTripOfEveryKind) {
  XqGrid<int> ints;
  Describe(ints);
  for (unsigned i = 0; i < 12; ++i) ints.GetValues()[i] = static_cast<int>(i * i) - 50;
  XqGrid<int> intsBack;
  ASSERT_EQ(Read(Write(ints), intsBack), 0);
  ExpectSameGeometry(intsBack, ints);
  EXPECT_EQ(std::memcmp(intsBack.GetValues(), ints.GetValues(), 48), 0);

  XqGrid<float> floats;
  Describe(floats);
  for (unsigned i = 0; i < 12; ++i) floats.GetValues()[i] = 0.5f * i;
  XqGrid<float> floatsBack;
  ASSERT_EQ(Read(Write(floats), floatsBack), 0);
  ExpectSameGeometry(floatsBack, floats);
  EXPECT_EQ(floatsBack.GetValues()[11], 5.5f);

  XqMultiGrid<int> multiInts;
  Describe(multiInts);
  multiInts.SetNumGrids(2);
  for (unsigned i = 0; i < 24; ++i) multiInts.GetValues()[i] = static_cast<int>(i) + 1;
  XqMultiGrid<int> multiIntsBack;
  ASSERT_EQ(Read(Write(multiInts), multiIntsBack), 0);
  ExpectSameGeometry(multiIntsBack, multiInts);
  ASSERT_EQ(multiIntsBack.GetNumGrids(), 2u);
  EXPECT_EQ(multiIntsBack.GetGrid(1)->GetValues()[11], 24);
  ExpectSameGeometry(*multiIntsBack.GetGrid(1), multiInts);

  // A fixed float multi-grid is written like a multi-grid and reads back
  // as one.
  XqFixedMultiGrid<float> fixed;
  Describe(fixed);
  fixed.SetNumGrids(3);
  for (unsigned i = 0; i < 36; ++i) fixed.GetValues()[i] = -0.25f * i;
  const std::string bytes = Write(fixed);
  EXPECT_EQ(bytes.substr(0, 18), Bytes({0, 0x90}) + "XqFloatMultiGrid");
  XqMultiGrid<float> fixedBack;
  ASSERT_EQ(Read(bytes, fixedBack), 0);
  ExpectSameGeometry(fixedBack, fixed);
  ASSERT_EQ(fixedBack.GetNumGrids(), 3u);
  EXPECT_EQ(std::memcmp(fixedBack.GetValues(), fixed.GetValues(), 144), 0);
  // A fresh multi-grid holds one grid and reads back as such.
  XqMultiGrid<int> fresh, freshBack;
  ASSERT_EQ(Read(Write(fresh), freshBack), 0);
  EXPECT_EQ(freshBack.GetNumGrids(), 1u);

  XqMultiGrid<float> plain;
  Describe(plain);
  plain.SetNumGrids(3);
  for (unsigned i = 0; i < 36; ++i) plain.GetValues()[i] = -0.25f * i;
  EXPECT_EQ(Write(plain), bytes);
}

TEST(GridRecords, WriteGridBaseRecordOfATitledGrid) {
  XqGridBase grid(2, 2, 2, 0.5f, 1.5f, 2.5f, 1.0f, "abc");
  XqPlatform::xqosstream os;
  EXPECT_TRUE(XqWriteGridBaseRecord(os, grid));
  std::string payload = Bytes({1, 0x3F, 31}) + Raw(2u) + Raw(2u) + Raw(2u);
  payload += Raw(0.5f) + Raw(1.5f) + Raw(2.5f) + Raw(1.0f) + Bytes({0x83}) + "abc";
  EXPECT_EQ(os.str(), Bytes({0, 0x8A}) + "XqGridBase" + Bytes({0x80 | 35}) + payload);
}
