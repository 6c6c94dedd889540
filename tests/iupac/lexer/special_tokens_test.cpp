// NextToken's own tokens: end, blanks, separators, punctuation, primes,
// numbers, Greek-letter forms, markup and the bracket and digit words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer_test_util.h"

namespace XqIUPAC {
namespace {

using XqTest::LexCodes;
using XqTest::LexSteps;
using XqTest::Step;

// Runs short texts through LexSteps and compares the complete list of codes and cursor offsets, so
// a token that is split, merged or cut at another character fails its case. A list closes with 7
// at the end of the text or with 0 where nothing can be read, and a 0 repeats the offset reached
// before it. What the lists cannot show has tests of its own: the number stored beside a token,
// the at-end flag, and names given in lower case.
struct StepsCase {
  std::string text;
  std::vector<Step> steps;  // each token with the cursor offset after it
};

std::ostream& operator<<(std::ostream& out, const StepsCase& c) {
  return out << '"' << c.text << '"';
}

class TokenStepsTest : public ::testing::TestWithParam<StepsCase> {};

// The default limit of 32 tokens lies above the longest list in this file, so no list is cut short
// by it.
TEST_P(TokenStepsTest, ReadsTheTokens) {
  EXPECT_EQ(LexSteps(GetParam().text.c_str()), GetParam().steps);
}

// "AND" separates like ";" when a blank stands on both sides: in "1 AND  2" the token ends at 6,
// after the 1, two blanks and three letters. In "A ANDY" and "A AND" it is read as a blank, AN and
// D. "(9CI)" or "(8CI)" at the very end belongs to the end token, which jumps over it; with an X
// behind it, or with a 7 inside, the bracket is read piece by piece. A blank at the end gives no
// 22.
INSTANTIATE_TEST_SUITE_P(
    Separators, TokenStepsTest,
    ::testing::Values(
        StepsCase{"1; 2", {{11, 1}, {21, 2}, {22, 3}, {11, 4}, {7, 4}}},
        StepsCase{"1 AND  2", {{11, 1}, {21, 6}, {11, 7}, {7, 7}}},
        StepsCase{"1 (9CI)", {{11, 1}, {7, 7}}},
        StepsCase{"1 (8CI)", {{11, 1}, {7, 7}}},
        StepsCase{"(8CI)", {{7, 5}}},
        StepsCase{"(8CI)X", {{10, 1}, {11, 2}, {563, 3}, {0, 3}}},
        StepsCase{"1 (7CI)", {{11, 1}, {22, 2}, {10, 3}, {11, 4}, {563, 5}, {0, 5}}},
        StepsCase{"A ", {{247, 1}, {7, 2}}},
        StepsCase{"A ANDY", {{247, 1}, {22, 2}, {314, 4}, {913, 5}, {0, 5}}},
        StepsCase{"A SALT", {{247, 1}, {2015, 6}, {7, 6}}},
        StepsCase{"A SALTS", {{247, 1}, {2015, 6}, {2009, 7}, {7, 7}}},
        StepsCase{"A AND", {{247, 1}, {22, 2}, {314, 4}, {913, 5}, {7, 5}}}));

// One, two and three primes are 14, 15 and 16, and a double quote counts as two, so 1'" and 1"'
// both give 16 at offset 3. Four primes are read as three and then one. The leading 1 keeps the
// quotes from being taken as an enclosing pair. The byte B1 gives 13 alone or after C2, with the
// offset showing the extra byte.
INSTANTIATE_TEST_SUITE_P(
    Punctuation, TokenStepsTest,
    ::testing::Values(
        StepsCase{",-{}])+*~", {{5, 1}, {6, 2}, {8, 3}, {18, 4}, {19, 5}, {20, 6},
                               {12, 7}, {23, 8}, {24, 9}, {7, 9}}},
        StepsCase{"'", {{14, 1}, {7, 1}}},
        StepsCase{"''", {{15, 2}, {7, 2}}},
        StepsCase{"'''", {{14, 1}, {7, 1}}},  // quotes removed: one "'" left
        StepsCase{"1'''", {{11, 1}, {16, 4}, {7, 4}}},
        StepsCase{"1''''", {{11, 1}, {16, 4}, {14, 5}, {7, 5}}},
        StepsCase{"1'\"", {{11, 1}, {16, 3}, {7, 3}}},
        StepsCase{"1\"", {{11, 1}, {15, 2}, {7, 2}}},
        StepsCase{"1\"'", {{11, 1}, {16, 3}, {7, 3}}},
        StepsCase{"1.2", {{11, 1}, {25, 2}, {11, 3}, {7, 3}}},
        StepsCase{"[", {{9, 1}, {7, 1}}},
        StepsCase{"(", {{10, 1}, {7, 1}}},
        StepsCase{"\xb1", {{13, 1}, {7, 1}}},
        StepsCase{"\xc2\xb1", {{13, 2}, {7, 2}}},
        StepsCase{"\xc2\xb2", {{0, 0}}},
        StepsCase{"!", {{0, 0}}}));

// A leading zero is a token of its own, 26, so "05" is 26 and then 11, while the zero in "10"
// belongs to the number. 2147483647 is the largest value a signed 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TokenStepsTest,
    ::testing::Values(
        StepsCase{"2,3-", {{11, 1}, {5, 2}, {11, 3}, {6, 4}, {7, 4}}},
        StepsCase{"10", {{11, 2}, {7, 2}}},
        StepsCase{"05", {{26, 1}, {11, 2}, {7, 2}}},
        StepsCase{"2147483647", {{11, 10}, {7, 10}}},
        // Too long for the signed 32-bit value: no number at all.
        StepsCase{"2147483648", {{0, 0}}},
        StepsCase{"12345678901234567890", {{0, 0}}},
        StepsCase{"1-X", {{11, 1}, {6, 2}, {0, 2}}}));

TEST(EndTokenTest, AnEditionMarkAtTheEndEndsTheName) {
  for (const char* name : {"1 (9CI)", "A (8CI)", "(9CI)"}) {
    NameLexer lexer(name);
    // Taken before any reading, as the length of the whole normalised text, so it includes the
    // edition mark that the cursor must have passed.
    const char* nul = lexer.GetPosition() + std::string(lexer.GetPosition()).size();
    TokenCode token = lexer.NextToken();
    // "(9CI)" alone gives the end at once; the other two names first give one token, and the flag
    // must not be set that early.
    if (token != 7) {
      EXPECT_FALSE(lexer.IsAtEnd()) << name;
      token = lexer.NextToken();
    }
    EXPECT_EQ(token, 7) << name;
    EXPECT_TRUE(lexer.IsAtEnd()) << name;
    EXPECT_EQ(lexer.GetPosition(), nul) << name;
  }
}

TEST(NumberTokenTest, StoresTheValue) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  for (const Case& c : {Case{"2", 2}, Case{"10", 10}, Case{"007", 7},
                        Case{"2147483647", 2147483647}, Case{"123ABC", 123}}) {
    NameLexer lexer(c.text);
    // Passes over leading zeros: "007" gives 26 twice, and the third token, which ends the loop,
    // stores 7.
    while (lexer.NextToken() == 26) {
    }
    EXPECT_EQ(lexer.GetNumber(), c.value) << c.text;
  }
  NameLexer zeroes("05");
  EXPECT_EQ(zeroes.NextToken(), 26);
  EXPECT_EQ(zeroes.GetNumber(), 0);
  EXPECT_EQ(zeroes.NextToken(), 11);
  EXPECT_EQ(zeroes.GetNumber(), 5);
}

// The failed read changes neither cursor nor number, so after a 0 GetNumber still answers for the
// earlier token, here the 7.
TEST(NumberTokenTest, AnOverlongNumberKeepsThePreviousValue) {
  NameLexer lexer("7,99999999999");
  EXPECT_EQ(lexer.NextToken(), 11);
  EXPECT_EQ(lexer.NextToken(), 5);
  const char* before = lexer.GetPosition();
  EXPECT_EQ(lexer.NextToken(), 0);
  EXPECT_EQ(lexer.GetPosition(), before);
  EXPECT_EQ(lexer.GetNumber(), 7);
}

// Several notations of one letter give the same code with different lengths: "$A-TOLYL" and
// "&ALPHA;-TOLYL" are both 31, at 8 and 13. Before TOLUENE the letter is read alone, 27, followed
// by "-" and the word. An escape left open, such as "${A" or "&ALPHA", gives nothing, but ".BETA"
// falls back to a point and the spelled-out letter. "$C" is accepted in front of "-COLLIDINE"
// although "${C}" alone gives 0.
INSTANTIATE_TEST_SUITE_P(
    GreekForms, TokenStepsTest,
    ::testing::Values(
        StepsCase{"$A-TOLYL", {{31, 8}, {7, 8}}},
        StepsCase{"&ALPHA;-TOLYL", {{31, 13}, {7, 13}}},
        StepsCase{".ALPHA.-TOLYL", {{31, 13}, {7, 13}}},
        StepsCase{"\\U03B1-TOLYL", {{31, 12}, {7, 12}}},
        StepsCase{"\xce\xb1-TOLYL", {{31, 8}, {7, 8}}},
        StepsCase{"$A-TOLUENE", {{27, 2}, {6, 3}, {2492, 10}, {7, 10}}},
        StepsCase{"\xce\xb1", {{27, 2}, {7, 2}}},
        StepsCase{"\xce\xb2", {{32, 2}, {7, 2}}},
        StepsCase{"\xce\xb3", {{37, 2}, {7, 2}}},
        StepsCase{"\xce\xb4", {{40, 2}, {7, 2}}},
        StepsCase{"\xce\xb5", {{0, 0}}},
        StepsCase{"\xce", {{0, 0}}},
        StepsCase{"${C}", {{0, 0}}},
        StepsCase{"${A", {{0, 0}}},
        StepsCase{"$", {{0, 0}}},
        StepsCase{"$Q", {{0, 0}}},
        StepsCase{"&#947;", {{0, 0}}},
        StepsCase{"&ALPHA", {{0, 0}}},
        StepsCase{"\\U03B6", {{0, 0}}},
        StepsCase{".BETA", {{25, 1}, {32, 5}, {7, 5}}},
        StepsCase{"#X!", {{0, 0}}},
        StepsCase{"#C!", {{563, 3}, {7, 3}}},
        StepsCase{"#TERT!-BUTYL", {{2371, 12}, {7, 12}}},
        StepsCase{"#TERT!-PROPYL", {{0, 0}}},
        StepsCase{"$D-X", {{40, 2}, {6, 3}, {0, 3}}},
        StepsCase{"$C-COLLIDINE", {{38, 12}, {7, 12}}},
        StepsCase{"${G}-TERPINENE", {{39, 14}, {7, 14}}},
        StepsCase{"&#946;-CARBOLINE", {{33, 15}, {992, 16}, {7, 16}}}));

// Lambda in UTF-8 reads as its markup escape does.
INSTANTIATE_TEST_SUITE_P(Utf8Lambda, TokenStepsTest,
                         ::testing::Values(StepsCase{"\xce\xbb", {{42, 2}, {7, 2}}},
                                           StepsCase{"\\U03BB", {{42, 6}, {7, 6}}}));

// Words that start with a digit or bracket come before the plain number or bracket: "2-THIOUREA"
// is one token of 10 characters, while "2-PYRIDINE" starts with the number. In "12-PYRIDONE" the
// 12 is read as a whole, so no word starting with 2 is found inside it. "1-BENZOFURX" falls back
// to a shorter word, 61 at 10. The 21 of "(C60-IH)[5,6]FULLERENE" is 8 + 5 + 8, without the last
// E; cut to FULLER, the text is read from the bracket on.
INSTANTIATE_TEST_SUITE_P(
    DigitAndBracketWords, TokenStepsTest,
    ::testing::Values(
        StepsCase{"1-BENZOFURAN", {{62, 12}, {7, 12}}},
        StepsCase{"1-BENZOFURO", {{63, 11}, {7, 11}}},
        StepsCase{"1-BENZOFURX", {{61, 10}, {0, 10}}},
        StepsCase{"2(1H)-PYRIDONE", {{93, 14}, {7, 14}}},
        StepsCase{"2(1H)-PYRIDONX", {{92, 13}, {0, 13}}},
        StepsCase{"[1,1'-BIPHENYL]", {{507, 15}, {7, 15}}},
        StepsCase{"1,1'-BIPHENYL", {{507, 13}, {7, 13}}},
        StepsCase{"2-THIOUREA", {{2464, 10}, {7, 10}}},
        StepsCase{"2,4,6-COLLIDINE", {{38, 15}, {7, 15}}},
        StepsCase{"2-PYRIDINE", {{11, 1}, {6, 2}, {1953, 9}, {992, 10}, {7, 10}}},
        StepsCase{"12-PYRIDONE", {{11, 2}, {6, 3}, {1954, 9}, {1532, 10}, {992, 11}, {7, 11}}},
        StepsCase{"(C60-IH)[5,6]FULLERENE", {{236, 21}, {992, 22}, {7, 22}}},
        StepsCase{"(C\\{60}-I\\{H})[5,6]FULLERANE", {{235, 27}, {992, 28}, {7, 28}}},
        StepsCase{"(C70-D5H(6))[5,6]FULLERAN", {{241, 25}, {7, 25}}},
        StepsCase{"(C60-IH)[5,6]FULLER", {{10, 1}, {563, 2}, {11, 4}, {6, 5}, {0, 5}}},
        StepsCase{"[60]FULLERENE", {{239, 12}, {992, 13}, {7, 13}}},
        StepsCase{"[70-D\\{5H}]FULLERAN", {{243, 19}, {7, 19}}},
        StepsCase{"[6]CIRCULENE", {{234, 11}, {992, 12}, {7, 12}}},
        StepsCase{"[R-(R*,S*)]", {{44, 11}, {7, 11}}},
        StepsCase{"[2]BENZOTHIENO", {{116, 14}, {7, 14}}},
        StepsCase{"[1,2]X", {{9, 1}, {11, 2}, {5, 3}, {11, 4}, {19, 5}, {0, 5}}}));

// The small o and s reach NextToken because normalising keeps them before "-". "s-butyl" is read
// as a whole, whereas in "s-x" the s gives 2009, then come the "-" and an unreadable X.
TEST(LowerCaseWordsTest, OrthoAndSecondaryPrefixes) {
  EXPECT_EQ(LexCodes("o-xylene"), (std::vector<TokenCode>{1666, 6, 2620, 7}));
  EXPECT_EQ(LexCodes("O-XYLENE"), (std::vector<TokenCode>{1611, 6, 2620, 7}));
  EXPECT_EQ(LexCodes("o-silicate"), (std::vector<TokenCode>{1667, 7}));
  EXPECT_EQ(LexCodes("s-butyl"), (std::vector<TokenCode>{2030, 7}));
  EXPECT_EQ(LexCodes("s-butoxy"), (std::vector<TokenCode>{2029, 7}));
  EXPECT_EQ(LexCodes("s-triazine"), (std::vector<TokenCode>{2012, 992, 7}));
  EXPECT_EQ(LexCodes("s-x"), (std::vector<TokenCode>{2009, 6, 0}));
}

}  // namespace
}  // namespace XqIUPAC
