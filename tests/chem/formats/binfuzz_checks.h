// Reading any bytes as CDX, ISIS sketch or old binary files (single and
// multi-conformer reads), writing what was read, and cutting the bytes into
// binary-format records must neither crash nor trip a sanitizer. Shared by
// the seeded random-input test and the libFuzzer target.
#ifndef NOMCRAFT_TESTS_CHEM_FORMATS_BINFUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_FORMATS_BINFUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace XqTest {

// The first byte chooses the check: 0 CDX, 1 ISIS sketch, 2 old binary, 3
// old binary as multi-conformer molecules, 4 the binary-format tokenizer.
// Returns the number of molecules (or records) read.
unsigned CheckBinaryFormatRead(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif
