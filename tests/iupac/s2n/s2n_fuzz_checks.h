// Checks of the structure-to-name entry on arbitrary bytes read as SMILES,
// shared by the seeded fuzz test and the libFuzzer target.
#ifndef TESTS_IUPAC_S2N_S2N_FUZZ_CHECKS_H
#define TESTS_IUPAC_S2N_S2N_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqTest {

// Names the molecule read from the bytes under every built-in style; the
// empty text when every check holds, else what failed.
std::string CheckStructureToName(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif  // TESTS_IUPAC_S2N_S2N_FUZZ_CHECKS_H
