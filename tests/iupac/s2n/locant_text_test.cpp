/*
 * Checks how locant codes are turned into text and how names are put in order. Single codes come
 * first, then whole sets. The name comparison is tested as a whole and by its two stages, letters
 * before numbers, followed by the orderings for lists, parts, prefixes and keyed names. A seeded
 * random run closes with properties that must hold for arbitrary input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "xqiupac/locanttext.h"

using namespace XqIUPAC;

namespace {

constexpr LocantCode Numeric(unsigned n) { return 0x7f000000u + (n << 8); }

TEST(LocantText, FamiliesNumbersLettersAndPrimes) {
  // A code holds the family in its top byte, the number from bit 8, a letter in bits 4 to 7 and
  // the primes in bits 0 to 3. So 0x03000211 is N with number 2, letter a and one prime; passing
  // true puts the number first, "2a-N'". Each pair of primes becomes one double quote, and an odd
  // one stays single.
  struct Case { LocantCode code; bool elementFirst; const char* text; } cases[] = {
      {0x03000100, false, "N1"},
      {0x03000100, true, "1-N"},
      {0x03000000, true, "N"},
      {0x03000001, false, "N'"},
      {0x03000002, false, "N\""},
      {0x03000003, false, "N\"'"},
      {0x03000004, false, "N\"\""},
      {0x7f000100, false, "1"},
      {0x7f000100, true, "1"},
      {Numeric(4) | 0x10 | 0x1, false, "4'a"},
      {Numeric(4) | 0x10, false, "4a"},
      {Numeric(12) | 0xf0, false, "12o"},
      {0x03000211, true, "2a-N'"},
      {0x0e000000, false, "$a"},
      {0x12000000, false, "$e"},
      {0x0b000000, false, "o"},
      {0x0d000000, false, "p"},
      {0x02000000, false, "C"},
      {0x0a000000, false, "Te"},
      {0x01000100, false, "BLAH"},
      {0x07000000, false, "BLAH"},
      {0, false, "BLAH"}};
  for (const Case& c : cases)
    EXPECT_EQ(LocantText(c.code, c.elementFirst), c.text) << std::hex << c.code;
}

TEST(LocantSetText, SortsSkipsEmptyLocantsAndEndsWithHyphen) {
  std::vector<LocantCode> set{Numeric(4), Numeric(1), Numeric(2)};
  EXPECT_EQ(LocantSetText(set, false), "1,2,4-");
  // The sort happens in the caller's own vector, not in a copy.
  EXPECT_EQ(set, (std::vector<LocantCode>{Numeric(1), Numeric(2), Numeric(4)}));
  // A numeric code with number 0 counts as empty and is skipped, but N with number 0 is a locant
  // in itself and stays, as the mixed set shows. Repeats are kept: "2,2-".
  std::vector<LocantCode> none{0x7f000000};
  EXPECT_EQ(LocantSetText(none, false), "");
  std::vector<LocantCode> empty;
  EXPECT_EQ(LocantSetText(empty, false), "");
  std::vector<LocantCode> mixed{0x7f000300, 0x03000000};
  EXPECT_EQ(LocantSetText(mixed, false), "N,3-");
  std::vector<LocantCode> skipped{0, Numeric(2), 0x7f000000, Numeric(2)};
  EXPECT_EQ(LocantSetText(skipped, false), "2,2-");
  std::vector<LocantCode> elementFirst{0x03000100, Numeric(2)};
  EXPECT_EQ(LocantSetText(elementFirst, true), "1-N,2-");
}

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(AlphanumericCompare, LettersThatCountThenNumbers) {
  // Prefixes such as tert and capital locant letters do not count, so tert-butyl sorts under b and
  // N-methyl ties with methyl. Numbers decide once the letters tie. Those in the last pair do not
  // fit in 64 bits, so converting them to machine integers would break the order.
  struct Case { const char* a; const char* b; int sign; } cases[] = {
      {"tert-butyl", "chloro", -1},
      {"chloro", "sec-butyl", -1},
      {"N-methyl", "methyl", 0},
      {"N-methyl", "ethyl", 1},
      {"(E)-styryl", "styryl", 0},
      {"chloro", "2-chloro", -1},
      {"2-chloro", "3-chloro", -1},
      {"2-chloro", "10-chloro", -1},
      {"10-chloro", "2-chloro", 1},
      {"002-chloro", "2-chloro", 0},
      {"1,2-dimethyl", "1,3-dimethyl", -1},
      {"methyl", "methylidene", -1},
      {"", "", 0},
      {"", "a", -1},
      {"butyl", "isobutyl", -1},
      {"99999999999999999999-x", "100000000000000000000-x", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(AlphanumericCompare(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(AlphanumericCompare(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
  }
}

TEST(AlphanumericCompare, StagesAndScanners) {
  // Capitals are passed over: in tert-Butyl the B at index 5 is skipped and the u at 6 is found.
  EXPECT_EQ(FirstSortLetter("tert-Butyl"), 6u);
  EXPECT_EQ(FirstSortLetter("tert-butyl"), 5u);
  EXPECT_EQ(FirstSortLetter("2-Cl"), 3u);
  EXPECT_EQ(FirstSortLetter("2-N,O-(E)"), std::string::npos);
  EXPECT_EQ(FirstSortLetter("$a-x"), 1u);  // the markup's '$' is skipped, the letter after it counts
  EXPECT_EQ(FirstDigit("N-12"), 2u);
  EXPECT_EQ(FirstDigit("abc"), std::string::npos);
  EXPECT_EQ(CompareSortLetters("2-chloro", "3-chloro"), 0);
  EXPECT_LT(CompareEmbeddedNumbers("2-chloro", "3-chloro"), 0);
}

TEST(CompareNameLists, PairwiseThenLength) {
  using L = std::vector<std::string>;
  EXPECT_EQ(CompareNameLists(L{}, L{}), 0);
  EXPECT_EQ(CompareNameLists(L{"methyl"}, L{"methyl", "ethyl"}), -1);
  EXPECT_EQ(CompareNameLists(L{"methyl", "ethyl"}, L{"methyl"}), 1);
  EXPECT_LT(CompareNameLists(L{"chloro", "methyl"}, L{"chloro", "propyl"}), 0);
  EXPECT_GT(CompareNameLists(L{"3-chloro"}, L{"2-chloro"}), 0);
}

TEST(Orderings, PartsPrefixesAndKeyedNames) {
  // The last field is the sorting category. Ethanol and acetate share category 1, so their names
  // decide and acetate moves ahead.
  std::vector<PartEntry> parts{{"", "water", 1, 3}, {"", "ethanol", 1, 1},
                               {"", "sodium", 1, 0}, {"", "acetate", 1, 1}, {"", "x", 1, -1}};
  std::stable_sort(parts.begin(), parts.end(), PartRecordLess);
  std::vector<std::string> order;
  for (const PartEntry& p : parts) order.push_back(p.name);
  // a negative category sorts last, as an unsigned number
  EXPECT_EQ(order, (std::vector<std::string>{"sodium", "acetate", "ethanol", "water", "x"}));

  GroupPrefix chloro, butyl, methyl;
  chloro.prefix = "chloro";
  butyl.prefix = "tert-butyl";
  methyl.prefix = "N-methyl";
  EXPECT_TRUE(PrefixTextLess(butyl, chloro));
  EXPECT_TRUE(PrefixTextLess(chloro, methyl));
  // An item must not be less than itself, because the standard sorts require a strict order.
  EXPECT_FALSE(PrefixTextLess(methyl, methyl));

  EXPECT_TRUE(KeyedNameLess({"zinc", 1}, {"acetate", 2}));
  EXPECT_TRUE(KeyedNameLess({"acetate", 2}, {"zinc", 2}));
  EXPECT_FALSE(KeyedNameLess({"zinc", 2}, {"acetate", 2}));
}

// Seeded random texts: the comparison is a consistent order (antisymmetric,
// reflexive) and never reads past a text; every locant word gives a text.
TEST(AlphanumericCompare, RandomTextsAndLocants) {
  std::mt19937 rng(20261212);
  const std::string alphabet = "abtert-sec-N,()[]'0123456789$ ";
  auto randomText = [&] {
    std::string text(rng() % 16, ' ');
    for (char& c : text) c = alphabet[rng() % alphabet.size()];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = randomText(), b = randomText();
    EXPECT_EQ(Sign(AlphanumericCompare(a, b)), -Sign(AlphanumericCompare(b, a))) << a << " / " << b;
    EXPECT_EQ(AlphanumericCompare(a, a), 0) << a;
    const LocantCode code = static_cast<LocantCode>(rng());
    // An empty text is tolerated for top byte 0x7f, where a numeric code may have nothing to
    // print; any other code must give some text, even if it is BLAH.
    EXPECT_FALSE(LocantText(code, (i & 1) != 0).empty() && (code >> 24) != 0x7f) << std::hex << code;
  }
}

}  // namespace
