// Random edits of a record file for the seeded fuzz tests of the readers:
// deletions, copies of nearby text, format pieces, random bytes and swaps,
// so that mutated files stay close to real records.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H

#include <random>
#include <span>
#include <string>
#include <utility>

namespace XqTest {

// One to six edits of text; pieces are the format's own words and numbers.
inline std::string MutateRecordText(std::string text, std::mt19937& random,
                                    std::span<const char* const> pieces) {
  for (int edits = 1 + random() % 6; edits > 0 && !text.empty(); --edits) {
    std::uniform_int_distribution<std::size_t> where(0, text.size() - 1);
    const std::size_t i = where(random);
    switch (random() % 5) {
      case 0: text.erase(i, 1 + random() % 8); break;
      case 1: text.insert(i, text.substr(where(random), 1 + random() % 40)); break;
      case 2: text.replace(i, 1, pieces[random() % pieces.size()]); break;
      case 3: text[i] = static_cast<char>(random() % 256); break;
      default: std::swap(text[i], text[where(random)]); break;
    }
  }
  return text;
}

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H
