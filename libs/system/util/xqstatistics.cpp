// Chi-square statistic, its significance and two deviation forms.
#include "xqsystem/xqstatistics.h"

#include "xqsystem/xqerror.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace XqSystem {

namespace {

// Computes the chi-square statistic of a table of counts, looks up its significance and derives
// deviations from such a sum. XqChiSquare reads the counts row by row and needs all row and column
// sums before it can add up the terms. Maxp then compares a statistic with the critical values for
// its degrees of freedom.
struct ChiSquareRow {
  unsigned dof;
  float critical[6];
};

const ChiSquareRow kChiSquareTable[] = {
    {0, {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}},
    {1, {2.706f, 3.841f, 5.024f, 6.635f, 7.879f, 10.828f}},
};

// Entry i is the level for critical[i] of a row, so both must keep the same order.
const float kSignificance[6] = {0.1f, 0.05f, 0.025f, 0.01f, 0.005f, 0.001f};

// Row and column sums live on the stack for ordinary tables.
constexpr unsigned kStackSums = 256;

} // namespace

float XqChiSquare(const unsigned* table, unsigned rows, unsigned columns) {
  unsigned stackSums[2 * kStackSums] = {};
  std::vector<unsigned> heapSums;
  unsigned* rowSum = stackSums;
  unsigned* colSum = stackSums + kStackSums;
  // One vector holds the row sums first and the column sums from offset rows on.
  if (rows > kStackSums || columns > kStackSums) {
    heapSums.assign(static_cast<std::size_t>(rows) + columns, 0u);
    rowSum = heapSums.data();
    colSum = heapSums.data() + rows;
  }
  unsigned total = 0;
  for (unsigned i = 0; i < rows; ++i)
    for (unsigned j = 0; j < columns; ++j) {
      const unsigned o = table[static_cast<std::size_t>(i) * columns + j];
      rowSum[i] += o;
      colSum[j] += o;
      total += o;
    }
  float sum = 0.0f;
  const float n = static_cast<float>(total);
  for (unsigned i = 0; i < rows; ++i)
    for (unsigned j = 0; j < columns; ++j) {
      const float o = static_cast<float>(table[static_cast<std::size_t>(i) * columns + j]);
      const float rc = static_cast<float>(rowSum[i]) * static_cast<float>(colSum[j]);
      // This is (o - e)^2 / e multiplied out, with e = rc / n. For rows 10, 20 and 20, 10 each e
      // is 15 and each term about 1.667, in total 6.667. No row or column may sum to zero, as rc
      // is a divisor.
      sum += o * o * n / rc - 2.0f * o + rc / n;
    }
  return sum;
}

float Maxp(float chiSquare, unsigned degreesOfFreedom) {
  if (degreesOfFreedom > 1) {
    XqGlobalErrorHandler.Warning(std::string("To Many Degrees of Freedom"));
    return 0.0f;
  }
  const ChiSquareRow& row = kChiSquareTable[degreesOfFreedom];
  if (row.dof != degreesOfFreedom)
    XqGlobalErrorHandler.Error("Corrumpt Chi Square Table in Maxp at dof = %d",
                               static_cast<int>(degreesOfFreedom));
  // The first critical value above the statistic selects the level before it: 6.667 with one
  // degree of freedom lies below 7.879 and gives 0.01. Below the first value the answer is 0.
  for (int i = 0; i < 6; ++i)
    if (chiSquare < row.critical[i]) return i == 0 ? 0.0f : kSignificance[i - 1];
  return 0.001f;
}

float XqDeviationFromSum(float sum, unsigned n, unsigned m) {
  // With n equal to 1 the factor n - 1 would make the divisor zero, so m alone is used.
  const unsigned d = n == 1 ? m : m * (n - 1);
  return std::sqrt(sum / static_cast<float>(d));
}

float XqDeviationFromSumLimited(float sum, unsigned a, unsigned b, unsigned c) {
  const unsigned k = std::min(a, b);
  // Keeps k - 1 from becoming zero or wrapping around.
  if (k < 2) return 0.0f;
  return std::sqrt(sum / static_cast<float>(c * (k - 1)));
}

} // namespace XqSystem
