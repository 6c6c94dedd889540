// The properties that every input must keep through functional-class
// naming: bytes read as SMILES (also with bond orders that disagree with the
// valences), perceived and named under every built-in style.
#ifndef TESTS_IUPAC_S2N_CLASSNAME_FUZZ_CHECKS_H
#define TESTS_IUPAC_S2N_CLASSNAME_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqTest {

// Empty when every check holds, else a description of the first failure.
std::string CheckFunctionalClassNames(const std::uint8_t* data, std::size_t size);

}  // namespace XqTest

#endif  // TESTS_IUPAC_S2N_CLASSNAME_FUZZ_CHECKS_H
