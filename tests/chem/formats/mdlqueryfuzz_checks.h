// Reading any bytes as MDL query molfiles, building each query with every
// build flag and searching a few targets with it must neither crash nor
// trip a sanitizer. Shared by the seeded random-input test and the
// libFuzzer target.
#ifndef NOMCRAFT_TESTS_CHEM_FORMATS_MDLQUERYFUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_FORMATS_MDLQUERYFUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace XqTest {

// Returns the number of queries read.
unsigned CheckMDLQueryRead(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif
