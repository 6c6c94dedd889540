// Chi-square statistics and standard deviations.
#ifndef XQSYSTEM_XQSTATISTICS_H
#define XQSYSTEM_XQSTATISTICS_H

namespace XqSystem {

// Pearson's chi-square statistic of a rows x columns contingency table given
// row by row. A row or column without counts makes the result not finite.
float XqChiSquare(const unsigned* table, unsigned rows, unsigned columns);

// Significance level reached by a chi-square value (0.1 ... 0.001), 0 below
// the first critical value; only 0 and 1 degrees of freedom are tabulated.
float Maxp(float chiSquare, unsigned degreesOfFreedom);

// sqrt(sum / d) with d = m for n == 1, else m * (n - 1).
float XqDeviationFromSum(float sum, unsigned n, unsigned m);
// With k = min(a, b): 0 when k < 2, else sqrt(sum / (c * (k - 1))).
float XqDeviationFromSumLimited(float sum, unsigned a, unsigned b, unsigned c);

} // namespace XqSystem

#endif
