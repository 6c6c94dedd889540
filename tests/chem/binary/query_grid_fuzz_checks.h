// Checks shared by the seeded fuzz test and the libFuzzer target of the
// grid, expression and query-molecule readers: any bytes give a status,
// never a crash, and whatever was read writes again.
#ifndef NOMCRAFT_TESTS_CHEM_BINARY_QUERY_GRID_FUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_BINARY_QUERY_GRID_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace XqTest {

// Reads the bytes as grid records of each kind, as query molecules, as
// expressions and as the expressions of a small query, once with the
// standard registration and once with the one that keeps conformer
// torsions; "" when all is well.
std::string CheckQueryGridReaders(const std::uint8_t* data, std::size_t size);

// Written files that seed the mutations: grids of every kind, query
// molecules and expression trees (a recursive pattern among them).
std::vector<std::string> QueryGridSeedFiles();

}  // namespace XqTest

#endif
