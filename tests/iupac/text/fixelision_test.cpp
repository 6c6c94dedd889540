// The dispatcher, the elision marks, the letter that decides them and the
// trie translator.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqtranslate.h"

namespace {

using namespace XqIUPAC;
using XqTest::ExactBuffer;

// Shared by the FixElision and TrieTranslate tests; the input also labels a failed case.
struct TextCase {
  const char* input;
  const char* expected;
};

// The letter that decides may stand behind locants. In "propane?-1-ol" the hyphens and the 1 are
// passed, the "o" of "ol" is found and the "e" goes; in "propane?-1,2-diol" the "d" keeps it. The
// first letter alone is not enough: "ane?octyl" keeps its "e" before an "o", and "ene?pentayne"
// loses it where "ene?pentane" does not.
TEST(FixElision, ResolvesTheMarksByTheFollowingLetter) {
  const TextCase cases[] = {
      {"propane?-1-ol", "propan-1-ol"},
      {"propane?-1,2-diol", "propane-1,2-diol"},
      {"hex-1-ene?-4-yne", "hex-1-en-4-yne"},
      {"hexa-1,3-diene?-5-yne", "hexa-1,3-dien-5-yne"},
      {"cyclohexane?acetic acid", "cyclohexaneacetic acid"},
      {"methan?yl", "methyl"},
      {"methan?ol", "methanol"},
      {"butan?-1,3-diene", "buta-1,3-diene"},
      {"propan?-1,2-diol", "propane-1,2-diol"},
      {"ethan?", "ethane"},
      {"propan?one", "propanone"},
      {"ethan?oxy", "ethoxy"},
      // "e?" before the letters that keep or drop it.
      {"pyridine?-2-ol", "pyridin-2-ol"},
      {"ane?octyl", "aneoctyl"},
      {"ane?undecyl", "aneundecyl"},
      {"ane?uryl", "anuryl"},
      {"but-2-ene?-1,4-diyl", "but-2-ene-1,4-diyl"},
      {"ene?diyne", "endiyne"},
      {"ene?triyne", "entriyne"},
      {"ene?tetrayne", "entetrayne"},
      {"ene?pentayne", "enpentayne"},
      {"ene?pentane", "enepentane"},
      {"ene?(2H)", "ene(2H)"},
      {"ene?'", "ene'"},
      {"ene?;x", "ene; x"},
      {"ene?4a-yl", "en4a-yl"},
      {"ene?2H)-yl", "en2H)-yl"},
      {"ene?2)yl", "en2)yl"},
      // "a?" drops before vowels but not before consonants.
      {"hexa?-1-yne", "hex-1-yne"},
      {"hexa?-1-diene", "hexa-1-diene"},
      {"hexa?acetyl", "hexacetyl"},
      {"hexa?octyl", "hexaoctyl"},
      {"hexa?", "hexa"},
      // "an?" before each kind of letter.
      {"ethan?amine", "ethanamine"},
      {"ethan?ane", "ethane"},
      {"ethan?-1,2-diamine", "ethane-1,2-diamine"},
      {"propan?-2-ylidene", "prop-2-ylidene"},
      {"propan?-1,2,3-triyne", "propa-1,2,3-triyne"},
      {"propan?-1,2,3,4-tetrayne", "propa-1,2,3,4-tetrayne"},
      {"propan?-1,2,3,4,5-pentaene", "propa-1,2,3,4,5-pentaene"},
      {"butan?-1,2,3-triol", "butane-1,2,3-triol"},
      {"propan?octyl", "propaneoctyl"},
      {"ethan?yne", "ethyne"},
      {"methan?ium", "methanium"},
      {"methan?uryl", "methaneuryl"},
      {"methan? x", "methane x"},
      {"a?n?", "an?"},
      {"?x?", "?x?"},
      // Blanks and separators.
      {" a  b ;c", "a b; c"},
      {"   ", ""},
      {"a;", "a; "},
      {"a ;  b", "a; b"},
  };
  for (const auto& c : cases) {
    // A mark can be the last character, as in "ethan?", so the search for the next letter starts
    // at the terminating zero. The exact-size block exposes a step beyond it.
    ExactBuffer text(c.input);
    EXPECT_EQ(FixElision(text.get()), c.expected) << c.input;
  }
}

// Positions count from the start of the text, not from the starting point: in "propan?-2-ol" the
// search starts at the hyphen, 7, and ends at the "o", 10. A closing bracket is passed after a
// locant, as in "x2)-b", but stops the search when it comes first, as in "x)b". With no letter
// left, as in "x-", the result is the position of the terminating zero.
TEST(SkipToLetter, PassesLocantsAndStopsAtWordEnds) {
  const struct {
    const char* text;
    std::size_t from;
    std::size_t expected;
  } cases[] = {
      {"propan?-2-ol", 7, 10},
      {"but-2-ene?-1,4-diyl", 10, 15},
      {"x4a-b", 1, 4},
      {"x2)-b", 1, 4},
      {"x2H)-b", 1, 5},
      {"x2H-b", 1, 4},
      {"x(N,N-b", 1, 6},
      {"x$ab", 1, 2},
      {"x 1b", 1, 1},
      {"x'b", 1, 1},
      {"x)b", 1, 1},
      {"x]b", 1, 1},
      {"x;b", 1, 1},
      {"x-", 1, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(SkipToLetter(c.text, c.from), c.expected) << c.text;
}

// The text holds an elision mark, a leading blank and a double blank after the semicolon, so that
// any tidying of elisions or blanks on this path would show.
TEST(TranslateToEnglish, EnglishCodesReturnTheMarkupUnchanged) {
  for (unsigned code : {0u, 1u, 2u, 21u, 1000u}) {
    ExactBuffer text(" propane?-1-ol;  x");
    EXPECT_EQ(TranslateToEnglish(text.get(), code), " propane?-1-ol;  x") << code;
  }
}

// None, one or two blanks after the semicolon must all come out as one, whichever code from 3 to
// 20 is chosen.
TEST(TranslateToEnglish, EveryTranslatorSeparatesComponentsOneWay) {
  for (unsigned code = 3; code <= 20; ++code) {
    for (const char* input : {"1;2", "1; 2", "1;  2"}) {
      ExactBuffer text(input);
      EXPECT_EQ(TranslateToEnglish(text.get(), code), "1; 2") << code << ' ' << input;
    }
    ExactBuffer empty("");
    EXPECT_EQ(TranslateToEnglish(empty.get(), code), "") << code;
    // Characters that start no key pass unchanged.
    ExactBuffer other("(1R)-2,3-XYZ[4.4]\\uffff");
    EXPECT_EQ(TranslateToEnglish(other.get(), code), "(1R)-2,3-XYZ[4.4]\\uffff") << code;
  }
}

// A small trie: "ab" -> "1", "abcd" -> "2", "b" at the end of a component ->
// "3", "ba" -> "4".
//   0 'a' child 2, sibling 1      1 'b' child 5, sibling 0
//   2 'b' result 1, child 3       3 'c' child 4
//   4 'd' result 2                5 '$' result 3 (terminal), sibling 6
//   6 'a' result 4
const TrieNode kNodes[] = {
    {'a', 0, 2, 1}, {'b', 0, 5, 0}, {'b', 1, 3, 0}, {'c', 0, 4, 0},
    {'d', 2, 0, 0}, {'$', 3, 0, 6}, {'a', 4, 0, 0},
};
// A node's result counts from one, so result 1 picks "one" at index 0, and 0 means that no key
// ends there. Zero can also stand for no child or no sibling, because node 0 is the root and
// nothing links to it.
const char* const kTexts[] = {"one", "two", "three", "four"};

// In "abc" the walk goes on to the "c" node, which has no result, so the match falls back to "ab"
// and the "c" is copied. The terminal node matches at a semicolon as well as at the end of the
// text, but not in "bx". A missing blank after a semicolon is added, while two blanks stay two.
TEST(TrieTranslate, LongestKeyWinsAndTerminalsNeedTheEnd) {
  const TextCase cases[] = {
      {"ab", "one"},
      {"abcd", "two"},
      {"abc", "onec"},
      {"abcdab", "twoone"},
      {"b", "three"},
      {"b;b", "three; three"},
      {"b; b", "three; three"},
      {"b;  b", "three;  three"},
      {"bx", "bx"},
      {"ba", "four"},
      {"xaby", "xoney"},
      {"a", "a"},
      {"", ""},
  };
  for (const auto& c : cases) {
    ExactBuffer text(c.input);
    EXPECT_EQ(TrieTranslate(text.get(), kNodes, kTexts), c.expected) << c.input;
  }
}

}  // namespace
