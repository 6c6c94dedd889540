// Bytes read as SMILES, then the stereo hydrogens and the layout: shared by
// the seeded fuzz test and the libFuzzer target.
#ifndef TESTS_DEPICT_DEPICT_FUZZ_CHECKS_H
#define TESTS_DEPICT_DEPICT_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqDepictTest {

// "" when every coordinate came out finite with z = 0, else what failed.
std::string CheckDepiction(const std::uint8_t* data, std::size_t size);

}  // namespace XqDepictTest

#endif  // TESTS_DEPICT_DEPICT_FUZZ_CHECKS_H
