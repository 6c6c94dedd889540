// Runs every text front-end function on one input and checks the properties
// that hold for any input. Shared by the libFuzzer target and its unit-test
// driver.
#ifndef NOMCRAFT_TESTS_IUPAC_TEXT_TEXT_FUZZ_CHECKS_H
#define NOMCRAFT_TESTS_IUPAC_TEXT_TEXT_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqTest {

// Empty when every property holds, else what failed.
std::string CheckTextFunctions(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_TEXT_TEXT_FUZZ_CHECKS_H
