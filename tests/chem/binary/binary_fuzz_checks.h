// Checks shared by the seeded fuzz test and the libFuzzer target: any bytes
// through the binary record readers give a status, never a crash.
#ifndef NOMCRAFT_TESTS_CHEM_BINARY_FUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_BINARY_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace XqTest {

// Reads the bytes as molecule records, through the typed dispatch and
// through a molecule stream of the binary format; "" when all is well.
std::string CheckBinaryReaders(const std::uint8_t* data, std::size_t size);

// Written files that seed the mutations.
std::vector<std::string> BinarySeedFiles();

}  // namespace XqTest

#endif
