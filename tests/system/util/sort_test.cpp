// Stable merge sort: order, stability, comparison counts and both code paths
// (aligned 4-byte elements and any other width).
#include "xqsystem/xqsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using XqSystem::XqMergeSort;

namespace {

// Sorts arrays with many equal keys and compares the result with std::stable_sort, carrying each
// element's input index along to reveal any swap of equals. Three comparison functions serve the
// different element layouts, and all of them raise this shared counter. A test that checks the
// number of comparisons must therefore reset it to zero before each sort.
int g_calls = 0;

// 4-byte element: key in the high 16 bits, input index in the low 16 bits.
int CompareKeyHigh(const void* a, const void* b) {
  ++g_calls;
  // Copying with memcpy avoids reading through a pointer that may not be aligned for the type.
  std::uint32_t x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  // Only the keys are compared, so elements with different indexes count as equal. Shifted keys
  // are at most 65535, so the subtraction cannot overflow.
  return static_cast<int>(x >> 16) - static_cast<int>(y >> 16);
}

struct Record {
  int key;
  int index;
  int pad;
};
// The 12-byte width keeps Record off the path for 4-byte elements.
static_assert(sizeof(Record) == 12);

int CompareRecord(const void* a, const void* b) {
  ++g_calls;
  Record x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  // Gives -1, 0 or 1 without subtracting, which could overflow for large keys.
  return (x.key > y.key) - (x.key < y.key);
}

int CompareInt(const void* a, const void* b) {
  ++g_calls;
  int x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return (x > y) - (x < y);
}

} // namespace

TEST(MergeSort, StableForWordElements) {
  for (unsigned n : {0u, 1u, 2u, 3u, 7u, 64u, 1000u, 5000u}) {
    std::mt19937 gen(n);
    std::vector<std::uint32_t> v(n);
    // Five possible keys force many ties. The shift binds tighter than the or, and indexes below
    // 5000 fit the low 16 bits.
    for (unsigned i = 0; i < n; ++i) v[i] = (gen() % 5) << 16 | i;
    std::vector<std::uint32_t> expected = v;
    std::stable_sort(expected.begin(), expected.end(),
                     [](std::uint32_t a, std::uint32_t b) { return (a >> 16) < (b >> 16); });
    XqMergeSort(v.data(), n, 4, CompareKeyHigh);
    EXPECT_EQ(v, expected) << "n=" << n;
  }
}

TEST(MergeSort, StableForTwelveByteRecords) {
  for (unsigned n : {2u, 3u, 10u, 341u, 342u, 2000u}) { // 341 * 12 + 8 fits 4096, 342 does not
    std::mt19937 gen(n + 1);
    std::vector<Record> v(n);
    for (unsigned i = 0; i < n; ++i) v[i] = {static_cast<int>(gen() % 4), static_cast<int>(i), 7};
    std::vector<Record> expected = v;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Record& a, const Record& b) { return a.key < b.key; });
    XqMergeSort(v.data(), n, sizeof(Record), CompareRecord);
    for (unsigned i = 0; i < n; ++i) {
      EXPECT_EQ(v[i].key, expected[i].key);
      EXPECT_EQ(v[i].index, expected[i].index);
    }
  }
}

TEST(MergeSort, UnalignedFourByteElementsTakeTheByteWisePath) {
  // The buffer is aligned to 4, so buffer + 1 is certain to be misaligned.
  alignas(4) unsigned char buffer[1 + 4 * 5];
  const int values[5] = {3, 1, 2, 1, 0};
  std::memcpy(buffer + 1, values, sizeof values);
  XqMergeSort(buffer + 1, 5, 4, CompareInt);
  int sorted[5];
  std::memcpy(sorted, buffer + 1, sizeof sorted);
  EXPECT_EQ(std::vector<int>(sorted, sorted + 5), (std::vector<int>{0, 1, 1, 2, 3}));
}

TEST(MergeSort, ComparisonCounts) {
  int one[1] = {5};
  g_calls = 0;
  // Zero or one element needs no comparison.
  XqMergeSort(one, 0, 4, CompareInt);
  XqMergeSort(one, 1, 4, CompareInt);
  EXPECT_EQ(g_calls, 0);

  // Whether or not the pair starts in order, a single comparison has to settle it, for both
  // element widths.
  for (bool ordered : {true, false}) {
    int two[2] = {ordered ? 1 : 2, ordered ? 2 : 1};
    g_calls = 0;
    XqMergeSort(two, 2, 4, CompareInt);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);

    Record r[2] = {{ordered ? 1 : 2, 0, 0}, {ordered ? 2 : 1, 1, 0}};
    g_calls = 0;
    XqMergeSort(r, 2, sizeof(Record), CompareRecord);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(r[0].key, 1);
  }
}

TEST(MergeSort, EqualPairStaysInOrder) {
  std::uint32_t v[2] = {1u << 16 | 0, 1u << 16 | 1};
  XqMergeSort(v, 2, 4, CompareKeyHigh);
  // The low half holds the input index, so 0 means the first element stayed first.
  EXPECT_EQ(v[0] & 0xFFFF, 0u);
  Record r[2] = {{1, 0, 0}, {1, 1, 0}};
  XqMergeSort(r, 2, sizeof(Record), CompareRecord);
  EXPECT_EQ(r[0].index, 0);
}
