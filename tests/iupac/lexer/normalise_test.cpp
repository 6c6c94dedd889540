// Normalisation of a name by the lexer's constructor.
#include <gtest/gtest.h>

#include <string>

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {
namespace {

// Reads the string at a new lexer's cursor before any token is taken, so each case sees the
// complete text that the constructor prepared. The result is copied into a std::string while the
// local lexer is still alive. Names go in through c_str() and so end at their first NUL.
std::string Normalised(const std::string& name) {
  NameLexer lexer(name.c_str());
  return lexer.GetPosition();
}

struct NormaliseCase {
  std::string name;
  std::string expected;
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, GivesTheNormalisedText) {
  EXPECT_EQ(Normalised(GetParam().name), GetParam().expected);
}

// Runs of blanks and tabs shrink to one blank; leading ones vanish, but one at the end stays. A
// small o or s keeps its case before "-" unless a letter stands in front of it, so
// "chloro-o-cresol" keeps its o and "bis-" becomes "BIS-".
INSTANTIATE_TEST_SUITE_P(
    BlanksAndCase, NormaliseTest,
    ::testing::Values(
        NormaliseCase{"  2-methyl\tpropane  ", "2-METHYL PROPANE "},
        NormaliseCase{"", ""},
        NormaliseCase{" \t \t", ""},
        NormaliseCase{"a \t\t b", "A B"},
        NormaliseCase{"o-xylene", "o-XYLENE"},
        NormaliseCase{"chloro-o-cresol", "CHLORO-o-CRESOL"},
        NormaliseCase{"s-triazine", "s-TRIAZINE"},
        NormaliseCase{"bis-", "BIS-"},
        NormaliseCase{"2 o-x", "2 o-X"},
        NormaliseCase{"(o-tolyl)", "(o-TOLYL)"},
        NormaliseCase{"O-xylene", "O-XYLENE"},
        NormaliseCase{"o", "O"},
        NormaliseCase{"so-", "SO-"},
        // Bytes from 0x80 up pass through unchanged, also before "-".
        NormaliseCase{"\xce\xb1-tolyl", "\xce\xb1-TOLYL"},
        NormaliseCase{"caf\xe9", "CAF\xe9"}));

// Both ends must match, and one pair is removed per name. A pair with nothing inside stays, while
// three single quotes leave the middle one. A blank after the closing quote keeps the quotes in
// place.
INSTANTIATE_TEST_SUITE_P(
    EnclosingQuotes, NormaliseTest,
    ::testing::Values(
        NormaliseCase{"'ethanol'", "ETHANOL"},
        NormaliseCase{"\"ethanol\"", "ETHANOL"},
        NormaliseCase{"\x91" "ethanol\x92", "ETHANOL"},
        NormaliseCase{"\x93" "ethanol\x94", "ETHANOL"},
        NormaliseCase{"\x94" "ethanol\x93", "\x94" "ETHANOL\x93"},
        NormaliseCase{"\"ethanol", "\"ETHANOL"},
        NormaliseCase{"''", "''"},
        NormaliseCase{"  '", "'"},
        NormaliseCase{"'''", "'"},
        NormaliseCase{"\"'ethanol'\"", "'ETHANOL'"},
        NormaliseCase{"'ethanol' ", "'ETHANOL' "},
        NormaliseCase{"'ethanol\"", "'ETHANOL\""}));

// The number starts at 0, and the at-end flag stays false until an end token is read.
TEST(NormaliseTest, StartsWithTheCursorOnTheFirstCharacter) {
  NameLexer lexer("  benzene");
  EXPECT_EQ(lexer.GetNumber(), 0);
  EXPECT_FALSE(lexer.IsAtEnd());
  EXPECT_EQ(*lexer.GetPosition(), 'B');
}

}  // namespace
}  // namespace XqIUPAC
