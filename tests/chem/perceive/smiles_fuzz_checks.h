// The SMILES round-trip property, shared by the seeded random-input test and
// the libFuzzer target: whatever reads cleanly is written canonically, read
// back as the same molecule, and written again as the same text.
#ifndef NOMCRAFT_TESTS_CHEM_PERCEIVE_SMILES_FUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_PERCEIVE_SMILES_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqTest {

// Empty when the text does not read, or when it survives the round trip;
// otherwise a description of the first difference found.
std::string CheckSmilesRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif
