// Reading any bytes as PDB, FASTA, MacroModel or MOL2, and writing what was read
// back in the same format, and cutting it into records with the format's
// tokenizer, must neither crash nor trip a sanitizer. Shared
// by the seeded random-input test and the libFuzzer target.
#ifndef NOMCRAFT_TESTS_CHEM_FORMATS_BIOFUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_FORMATS_BIOFUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace XqTest {

// The first byte chooses the format (PDB, FASTA, MacroModel, MOL2, MOL2
// with H), the rest is
// the file. Returns the number of molecules read.
unsigned CheckBiopolymerRead(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif
