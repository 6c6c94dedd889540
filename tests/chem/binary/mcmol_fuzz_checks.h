// Checks shared by the seeded fuzz test and the libFuzzer target of the
// multi-conformer records: any bytes through the multi-conformer readers,
// with the standard registration and with the torsion reader that keeps its
// data, give a status, never a crash.
#ifndef NOMCRAFT_TESTS_CHEM_BINARY_MCMOL_FUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_BINARY_MCMOL_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace XqTest {

// Reads the bytes as multi-conformer records through the typed dispatch (both
// registrations), the creating reader and molecule streams of the binary
// format; "" when all is well.
std::string CheckMCMolReaders(const std::uint8_t* data, std::size_t size);

// Written files that seed the mutations: Cartesian, compressed and
// torsion-compressed multi-conformer records.
std::vector<std::string> MCMolSeedFiles();

}  // namespace XqTest

#endif
