// Cutting any bytes into records with the tokenizer of each format that has
// one must neither crash, nor trip a sanitizer, nor give a record much
// longer than the input. Shared by the seeded random-input test and the
// libFuzzer target.
#ifndef NOMCRAFT_TESTS_CHEM_FORMATS_TOKENIZERFUZZ_CHECKS_H
#define NOMCRAFT_TESTS_CHEM_FORMATS_TOKENIZERFUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>

namespace XqTest {

// The formats the checks cut with, and their number.
extern const unsigned kTokenizerFormats[];
extern const unsigned kTokenizerFormatCount;

// Returns the number of records taken; false in *tooLong when a record was
// longer than the input allows (a line end added to each line, a re-encoded
// binary-format tag and length).
unsigned CheckTokenizer(unsigned format, int pdbFlags, const std::uint8_t* data, std::size_t size,
                        bool* tooLong);

}  // namespace XqTest

#endif
