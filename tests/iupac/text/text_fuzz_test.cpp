// Random and mutated inputs through every text front-end function: the same
// checks as the libFuzzer target, run briefly by every test build.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "text_fuzz_checks.h"
#include "xqtestmutate.h"

namespace {

// Bytes that steer the functions into their special cases, and any byte.
std::vector<std::uint8_t> RandomInput(std::mt19937& random) {
  static const std::string kSpecial = "\\u0123456789abcdefABCDEF$^{}&<>\"',; -()~NEZDLBlCrSeTHRBLAH";
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> choice(0, 9);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> special(0, kSpecial.size() - 1);
  std::vector<std::uint8_t> bytes(length(random));
  for (auto& b : bytes) {
    const int kind = choice(random);
    if (kind < 5)
      b = static_cast<std::uint8_t>(kSpecial[special(random)]);
    else if (kind < 7)
      b = static_cast<std::uint8_t>(0x80 + any_byte(random) % 0x80);
    else
      b = static_cast<std::uint8_t>(any_byte(random));
  }
  return bytes;
}

TEST(TextFuzz, SeedInputsAndAllTheirPrefixes) {
  const std::string seeds[] = {
      "Benzoic acid, 4-nitro-, methyl ester; Ethanol",
      "(2E,4Z)-Hexa-2,4-dien-\\u00c9thanol$l^{5}-BLAH",
      "\xCE\xB1-\xE3\x83\xA1\xF0\x9F\x98\x80\xC3\\u041d-\\u0000\\u30a2",
      "tert-\\u03b1-p,p'-4a-\xE9\xF7\xFF$",
      // Names for the translators, with elision marks and separators.
      "ácido 2-clorobenzoico;cloruro de sodio; ヘキサ-1-イン 二甲基亚砜",
      "kwas octowy ;S-kwas essigs\xE4" "ure propan?-2-ol an?yl e?4a a?",
      "asid anhydrid asid ethanoig кислота αιθανόλη-с] BLAHol",
  };
  for (const std::string& seed : seeds) {
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      const std::vector<std::uint8_t> bytes(seed.begin(), seed.begin() + n);
      EXPECT_EQ(XqTest::CheckTextFunctions(bytes.data(), bytes.size()), "")
          << XqTest::HexBytes(bytes.data(), bytes.size());
    }
  }
}

TEST(TextFuzz, RandomBytes) {
  std::mt19937 random(20261212);
  for (int i = 0; i < 20000; ++i) {
    const std::vector<std::uint8_t> bytes = RandomInput(random);
    const std::string failure = XqTest::CheckTextFunctions(bytes.data(), bytes.size());
    ASSERT_EQ(failure, "") << XqTest::HexBytes(bytes.data(), bytes.size());
  }
}

}  // namespace
