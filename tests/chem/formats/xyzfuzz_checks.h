// Reading any bytes as XYZ with the default input flavour (so that bonds,
// rings, bond orders, hydrogens and charges are perceived from whatever was
// read) and writing the result as XYZ and MOPAC must neither crash nor trip
// a sanitizer. Shared by the seeded random-input test and the libFuzzer
// target.
#ifndef NOMCRAFT_TESTS_CHEM_FORMATS_XYZFUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_FORMATS_XYZFUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace XqTest {

// Returns the number of molecules read.
unsigned CheckXYZRead(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif
