// Locants and multiplying prefixes read from the token stream.
#include <gtest/gtest.h>

#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace {

using XqChem::XqGraphMol;
using XqIUPAC::LocantCode;
using XqIUPAC::NameParser;

// The code packs a locant into 32 bits: the top byte is the family (0x7f a plain number, 0x03 N,
// 0x04 O), the next 16 bits the number, and the low byte the suffix, with primes counted from bit
// 0, the letter from bit 4 and H as 0x80. So "10b" is 0x7f000a20: 0x0a for 10, 0x20 for b.
struct LocantCase {
  const char* text;
  bool hydrogenMayFollow;
  LocantCode code;
  const char* rest;  // the text left at the cursor
};

// A code of 0 means that no locant was read, and the cursor then stays at the start. With
// hydrogenMayFollow the H of "4H" is left for the caller instead of setting 0x80.
TEST(ParseLocant, ReadsEveryFamilyAndSuffix) {
  const LocantCase cases[] = {
      {"1", false, 0x7f000100, ""},
      {"4a", false, 0x7f000410, ""},
      {"10b", false, 0x7f000a20, ""},
      {"3'", false, 0x7f000301, ""},
      {"2'''", false, 0x7f000203, ""},
      {"2''", false, 0x7f000202, ""},
      {"N", false, 0x03000000, ""},
      {"N1", false, 0x03000100, ""},
      {"N~4~", false, 0x03000400, ""},
      {"N'", false, 0x03000001, ""},
      {"O", false, 0x04000000, ""},
      {"Se", false, 0x08000000, ""},
      {"m", false, 0x0c000000, ""},
      {"alpha", false, 0x0e000000, ""},
      {"3-O-methyl", false, 0x04000300, "-METHYL"},
      {"2-C-methyl", false, 0x7f000200, "-C-METHYL"},
      {"4H", false, 0x7f000480, ""},
      {"4H", true, 0x7f000400, "H"},
      {"4bR", false, 0x7f000420, "R"},
      {"NA", false, 0x03000000, "A"},
      // A number beyond the 16-bit field is no locant (its low bits would
      // name another position): nothing is read.
      {"70000", false, 0, "70000"},
      {"N70000", false, 0, "N70000"},
      {"65535", false, 0x7fffff00, ""},
      {"2,3", false, 0x7f000200, ",3"},
      {"chloro", false, 0, "CHLORO"},
  };
  for (const LocantCase& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    EXPECT_EQ(parser.ParseLocant(c.hydrogenMayFollow), c.code) << c.text;
    // The remaining text is compared in capitals, though the names are given in lower case.
    EXPECT_EQ(std::string(parser.Lexer().GetPosition()), c.rest) << c.text;
  }
}

TEST(ParseLocantList, QueuesInReadingOrder) {
  XqGraphMol mol;
  NameParser parser(*mol, "2,4,6-");
  ASSERT_TRUE(parser.ParseLocantList());
  const XqIUPAC::NameScope& scope = *parser.Scope();
  // Stops the test here on a short queue, since the lines below follow its links without a null
  // check.
  ASSERT_EQ(scope.count, 3u);
  EXPECT_EQ(scope.head->locant, 0x7f000200u);
  EXPECT_EQ(scope.head->next->locant, 0x7f000400u);
  EXPECT_EQ(scope.tail->locant, 0x7f000600u);
}

// The comma promises another locant, so "chloro" after it makes the call return false. The 2 and 3
// stay queued: a false result does not mean an empty queue.
TEST(ParseLocantList, AMissingItemIsASyntaxErrorWithTheEarlierOnesQueued) {
  XqGraphMol mol;
  NameParser parser(*mol, "2,3,chloro");
  EXPECT_FALSE(parser.ParseLocantList());
  EXPECT_EQ(parser.Scope()->count, 2u);
}

// Components add up, as 1 + 30 + 100 = 131 for "hentriacontahecta", but a repeated "hexa" is not
// added and stays unread. The final "a" is left at the cursor, and 0 means no multiplier.
TEST(ParseMultiplier, SumsTheComponents) {
  struct Case {
    const char* text;
    unsigned value;
    const char* rest;
  };
  const Case cases[] = {
      {"mono", 1, ""},
      {"di", 2, ""},
      {"pentacosa", 25, "A"},
      {"dotriaconta", 32, "A"},
      {"tetradeca", 14, "A"},
      {"hentriacontahecta", 131, "A"},
      {"tetrakis", 4, "AKIS"},
      {"undeca", 11, "A"},
      {"hexahexa", 6, "AHEXA"},
      {"pentachloro", 5, "ACHLORO"},
      {"chloro", 0, "CHLORO"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    EXPECT_EQ(parser.ParseMultiplier(), c.value) << c.text;
    EXPECT_EQ(std::string(parser.Lexer().GetPosition()), c.rest) << c.text;
  }
}

TEST(IsMultiplierToken, LeavesMonoAndDiToTheRules) {
  using namespace XqIUPAC;
  // ParseMultiplier does read these two, as 1 and 2, so code that relies on this check must test
  // for them separately.
  EXPECT_FALSE(IsMultiplierToken(Word::MONO));
  EXPECT_FALSE(IsMultiplierToken(Word::DI));
  EXPECT_TRUE(IsMultiplierToken(Word::TRI));
  EXPECT_TRUE(IsMultiplierToken(Word::NONACT));
  EXPECT_FALSE(IsMultiplierToken(Word::CHLORO));
}

TEST(IsPlainAfterNextToken, LooksPastOneTokenWithoutMoving) {
  struct Case {
    const char* text;
    bool plain;
  };
  // The token after the next one decides: a hyphen, MONO or DI, or a
  // multiplier followed by EN or YN make it not plain.
  const Case cases[] = {{"PENTACHLORO", true}, {"A-", false}, {"ADI", false}};
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    const char* start = parser.Lexer().GetPosition();
    EXPECT_EQ(parser.IsPlainAfterNextToken(), c.plain) << c.text;
    // Compares the pointers, not the text, so the cursor must be back at the very same place.
    EXPECT_EQ(parser.Lexer().GetPosition(), start) << c.text;
  }
}

}  // namespace
