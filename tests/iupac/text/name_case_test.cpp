// Case folding and capitalisation of names in markup.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqnamecase.h"

namespace {

using namespace XqIUPAC;
using XqTest::ExactBuffer;

struct CaseCase {
  const char* input;
  const char* expected;
};

// What follows a symbol decides whether it keeps its capitals. "Te" stays in "Se2Te," because a
// comma follows, but "Tex" folds to "tex". "Cl-" is a known symbol and stays, while "CL-" is not
// and becomes "cl-". The last R of "O'-S~P\"Q)R" folds because nothing comes after it. BLAH is
// kept whole, even inside "xBLAHy".
TEST(FoldNameCase, KeepsLocantsDescriptorsAndSymbols) {
  const CaseCase cases[] = {
      {"N-Methyl-Anilin", "N-methyl-anilin"},
      {"(2E,4Z)-Hexa", "(2E,4Z)-hexa"},
      {"(NE)-N-Hydroxy", "(NE)-N-hydroxy"},
      {"NZ,O-", "NZ,O-"},
      {"DL-Alanin", "DL-alanin"},
      {"Cl-", "Cl-"},
      {"CL-", "cl-"},
      {"Br-Se2Te,Tex", "Br-Se2Te,tex"},
      {"Spiro[BLAH]", "spiro[BLAH]"},
      {"xBLAHy", "xBLAHy"},
      {"(4aR)", "(4aR)"},
      {"8aS-Octa", "8aS-octa"},
      {"2H-Pyran", "2H-pyran"},
      {"ABC", "abc"},
      {"O'-S~P\"Q)R", "O'-S~P\"Q)r"},
      {"E)", "E)"},
      {"2-Methyl Propan", "2-methyl propan"},
      {"$A", "$a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldNameCase(c.input), c.expected) << c.input;
}

TEST(FoldNameCase, Escapes) {
  const CaseCase cases[] = {
      {"\\u00c9thanol", "\\u00e9thanol"},
      {"\\u00C9", "\\u00e9"},
      {"\\u00d6\\u00de", "\\u00f6\\u00fe"},
      {"\\u00d7", "\\u00d7"},
      {"\\u00df", "\\u00df"},
      {"\\u0102\\u0104\\u010c\\u0141\\u0147\\u0166\\u0174\\u0179\\u017b\\u017d",
       "\\u0103\\u0105\\u010d\\u0142\\u0148\\u0167\\u0175\\u017a\\u017c\\u017e"},
      {"\\u0106\\u0160", "\\u0106\\u0160"},  // not in the folding list
      {"\\u0391\\u039f\\u03a0\\u03ab\\u03ac", "\\u03b1\\u03bf\\u03c0\\u03cb\\u03ac"},
      {"\\u041d-", "\\u041d-"},  // Cyrillic EN as a locant
      {"\\u041d2", "\\u041d2"},
      {"\\u041d\\u0410", "\\u043d\\u0430"},
      {"a-\\u041d\\u042f", "a-\\u043d\\u044f"},
      {"x\\u041d-", "x\\u043d-"},  // not at a word start
      {"\\u00g9", "\\u00g9"},
      {"\\u00c9N", "\\u00e9n"},     // an escape is part of a word
  };
  for (const auto& c : cases) EXPECT_EQ(FoldNameCase(c.input), c.expected) << c.input;
}

// Looking ahead from these texts could run past the terminator. With nothing after it a symbol is
// ordinary text: "N" gives "n" here, although "N-" keeps its capital.
TEST(FoldNameCase, CutEscapeAtTheEnd) {
  const CaseCase cases[] = {{"\\u0", "\\u0"}, {"\\u00C", "\\u00c"}, {"\\uC", "\\uc"}, {"\\", "\\"},
                            {"N", "n"}, {"NE", "ne"}, {"D", "d"}, {"DL", "dl"}, {"C", "c"},
                            {"Cl", "cl"}, {"4a", "4a"}};
  for (const auto& c : cases) {
    ExactBuffer buffer(c.input);
    EXPECT_EQ(FoldNameCase(buffer.get()), c.expected) << c.input;
  }
}

// At most one letter changes, the first lower-case one outside a locant or a prefix such as
// "tert-" or "4a-". Names with no such letter, like "2-METHYL", come back unchanged.
TEST(CapitalizeName, FirstWordLetter) {
  const CaseCase cases[] = {
      {"2-methylpropane", "2-Methylpropane"},
      {"tert-butanol", "tert-Butanol"},
      {"sec-butyl", "sec-Butyl"},
      {"as-indacene", "as-Indacene"},
      {"N,N-dimethylaniline", "N,N-Dimethylaniline"},
      {"o-xylene", "o-Xylene"},
      {"p,p'-ddt", "p,p'-Ddt"},
      {"4a-methyl", "4a-Methyl"},
      {"$a-pinene", "$a-Pinene"},
      {"spiro[BLAH]", "Spiro[BLAH]"},
      {"2-BLAH", "2-BLAH"},
      {"2-METHYL", "2-METHYL"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalizeName(c.input), c.expected) << c.input;
}

TEST(CapitalizeName, Escapes) {
  const CaseCase cases[] = {
      {"\\u00e9thanol", "\\u00c9thanol"},
      {"\\u00fe", "\\u00de"},
      {"\\u00f7x", "\\u00f7X"},              // division sign is no letter
      {"\\u0103\\u010d", "\\u0102\\u010d"},
      {"\\u0142", "\\u0141"}, {"\\u0163", "\\u0162"}, {"\\u0175", "\\u0174"},
      {"\\u03b1-pinene", "\\u03b1-Pinene"},  // a Greek locant
      {"\\u03b1,\\u03b2'-x", "\\u03b1,\\u03b2'-X"},
      {"\\u03b1cid", "\\u0391cid"},
      {"\\u03c0", "\\u03a0"},
      {"\\u0430\\u0431", "\\u0410\\u0431"},
      {"\\u044f", "\\u042f"},
      {"\\u0100x", "\\u0100X"},              // capital already
      {"\\u00g9x", "\\u00g9X"},
      {"\xE9thanol", "\xC9thanol"},          // raw Latin-1
      {"\xF7x", "\xF7X"},
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalizeName(c.input), c.expected) << c.input;
}

// "\u" with fewer than four characters after it is ordinary text: the
// backslash is skipped and the "u" is the first lower-case letter.
TEST(CapitalizeName, CutEscapeAndDollarAtTheEnd) {
  // Without its hyphen "tert" is no prefix but a word, hence "Tert".
  const CaseCase cases[] = {{"\\u0", "\\U0"}, {"1\\u03b", "1\\U03b"}, {"$", "$"}, {"2$", "2$"},
                            {"\\", "\\"}, {"4", "4"}, {"te", "Te"}, {"tert", "Tert"}};
  for (const auto& c : cases) {
    ExactBuffer buffer(c.input);
    EXPECT_EQ(CapitalizeName(buffer.get()), c.expected) << c.input;
  }
}

// Valid positions run from 0 to length - 1; a position equal to the length returns the text
// unchanged.
TEST(ReplaceCharAt, ReplacesOneCharacter) {
  EXPECT_EQ(ReplaceCharAt("abc", 0, 'X'), "Xbc");
  EXPECT_EQ(ReplaceCharAt("abc", 2, 'X'), "abX");
  EXPECT_EQ(ReplaceCharAt("abc", 3, 'X'), "abc");
  EXPECT_EQ(ReplaceCharAt("", 0, 'X'), "");
}

}  // namespace
