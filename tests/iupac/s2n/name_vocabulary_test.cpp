/*
 * Checks the word parts from which names are put together: numeral stems, multipliers, element
 * stems and names, hydride names and bond-order endings. Most functions take a style record, and
 * the tests call them with records that set a single flag, so that a change in wording can be
 * traced to that flag. One test then repeats a few of these checks with the built-in styles
 * fetched by keyword. Input outside a function's range has a fixed answer too, which is an empty
 * string, a null pointer or the text "BLAH", depending on the function.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "stylerecords.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;

namespace {

// Each record sets just the flag in its braces, so a test using it shows the effect of that flag
// alone.
const StyleRecord kCas{2};
const StyleRecord kTraditional{3};
const StyleRecord kFlag13{13};
const StyleRecord kFlag15{15};

// Composed stems run from the units up to the thousands, and the last part loses its closing "a":
// 132 is do + triaconta + hect, and 2012 is dodeca + dili. Zero gives an empty stem. 9999 is still
// composed, while 10000 gives "BLAH".
TEST(NumeralStem, FixedWordsAndComposedStems) {
  struct Case { unsigned n; const char* text; } cases[] = {
      {0, ""}, {1, "meth"}, {4, "but"}, {10, "dec"}, {11, "undec"}, {12, "dodec"},
      {13, "tridec"}, {20, "icos"}, {21, "henicos"}, {22, "docos"}, {23, "tricos"},
      {30, "triacont"}, {31, "hentriacont"}, {100, "hect"}, {101, "henhect"},
      {110, "decahect"}, {120, "icosahect"}, {121, "henicosahect"}, {122, "docosahect"},
      {132, "dotriacontahect"}, {200, "dict"}, {1000, "kili"}, {1100, "hectakili"},
      {2012, "dodecadili"}, {9999, "nonanonacontanonactanonali"}, {10000, "BLAH"}};
  for (const Case& c : cases) EXPECT_EQ(NumeralStem(c.n, kPlain), c.text) << c.n;
}

// The added "e" belongs to 20 and 21 only, and carries over into larger numbers that contain them,
// such as 121. 22 stays "docos" under the same flags, and flag 13 leaves 20 as "icos".
TEST(NumeralStem, EicosUnderCasAndTraditionalFlags) {
  for (const unsigned char* style : {(const unsigned char*)kCas, (const unsigned char*)kTraditional}) {
    EXPECT_EQ(NumeralStem(20, style), "eicos");
    EXPECT_EQ(NumeralStem(21, style), "heneicos");
    EXPECT_EQ(NumeralStem(121, style), "heneicosahect");
    EXPECT_EQ(NumeralStem(22, style), "docos");
  }
  EXPECT_EQ(NumeralStem(20, kFlag13), "icos");
}

// Complex multipliers add "kis" to the simple form, except for 2, which is "bis". The eliding form
// drops a final "a" when the next letter is "a" or "o", so 5 before "o" is "pent" but before "m"
// is "penta". "di" has no "a" to lose and stays whole.
TEST(Multipliers, SimpleComplexAndEliding) {
  EXPECT_EQ(SimpleMultiplier(1, kPlain), "mono");
  EXPECT_EQ(SimpleMultiplier(4, kPlain), "tetra");
  EXPECT_EQ(SimpleMultiplier(5, kPlain), "penta");
  EXPECT_EQ(SimpleMultiplier(12, kPlain), "dodeca");
  EXPECT_EQ(ComplexMultiplier(2, kPlain), "bis");
  EXPECT_EQ(ComplexMultiplier(4, kPlain), "tetrakis");
  EXPECT_EQ(ComplexMultiplier(5, kPlain), "pentakis");
  EXPECT_EQ(ComplexMultiplier(20, kCas), "eicosakis");
  EXPECT_EQ(ElidingMultiplier(4, 'o', kPlain), "tetr");
  EXPECT_EQ(ElidingMultiplier(4, 'c', kPlain), "tetra");
  EXPECT_EQ(ElidingMultiplier(5, 'o', kPlain), "pent");
  EXPECT_EQ(ElidingMultiplier(5, 'a', kPlain), "pent");
  EXPECT_EQ(ElidingMultiplier(5, 'm', kPlain), "penta");
  EXPECT_EQ(ElidingMultiplier(2, 'o', kPlain), "di");
}

// Elements without a stem return a null pointer, not an empty string, so callers must test for it
// before use.
TEST(ElementStem, ListedAndMissingElements) {
  EXPECT_STREQ(ElementStem(8), "ox");
  EXPECT_STREQ(ElementStem(16), "thi");
  EXPECT_STREQ(ElementStem(47), "argent");
  EXPECT_STREQ(ElementStem(50), "stann");
  EXPECT_STREQ(ElementStem(103), "lawrenc");
  // Covers zero, hydrogen, the noble gases and alkali metals up to 87, and numbers beyond 103, the
  // last stem checked above.
  for (unsigned z : {0u, 1u, 2u, 3u, 10u, 11u, 18u, 19u, 36u, 37u, 54u, 55u, 86u, 87u, 104u, 200u})
    EXPECT_EQ(ElementStem(z), nullptr) << z;
}

// Turns the reference output of HydrideName into an optional pointer, for the many checks that do
// not look at it. The flag starts as false on every call, so a true left by an earlier check
// cannot leak into the next.
std::string Hydride(unsigned z, int v, int q, const unsigned char* style, int kind, bool* lambda = nullptr) {
  bool used = false;
  std::string text = HydrideName(z, v, q, style, used, kind);
  if (lambda) *lambda = used;
  return text;
}

// The arguments are atomic number, bonding number, charge and kind. Kind 0 gives the parent
// hydride, and 1, 2 and 3 give the yl, ylidene and ylidyne prefixes; kind 4 gives an empty string.
// A bonding number other than the usual one is written into the name: phosphorus with 3 is
// "phosphane", with 5 "$l^{5}-phosphane".
TEST(HydrideName, StemsEndingsAndLambda) {
  bool lambda = false;
  EXPECT_EQ(Hydride(15, 5, 0, kPlain, 0, &lambda), "$l^{5}-phosphane");
  EXPECT_TRUE(lambda);
  // Flag 3 has a word of its own for five-bonded phosphorus, so no bonding number is written and
  // the output flag must be false.
  EXPECT_EQ(Hydride(15, 5, 0, kTraditional, 0, &lambda), "phosphorane");
  EXPECT_FALSE(lambda);
  EXPECT_EQ(Hydride(15, 5, 0, kFlag15, 0), "phosphorane");
  EXPECT_EQ(Hydride(15, 3, 0, kPlain, 0), "phosphane");
  EXPECT_EQ(Hydride(15, 3, 0, kCas, 0), "phosphine");
  EXPECT_EQ(Hydride(33, 3, 0, kCas, 0), "arsine");
  EXPECT_EQ(Hydride(51, 3, 0, kPlain, 0), "stibane");
  EXPECT_EQ(Hydride(7, 3, 0, kPlain, 0), "azane");
  // For nitrogen, usually three-bonded, the ending follows from bonding number and charge
  // together: 4 with +1 is "azanium", 2 with -1 "azanide", and 4 with -1 "azanuide". Pairs that
  // fit no ending, such as 5 with -1, give an empty string.
  EXPECT_EQ(Hydride(7, 4, 1, kPlain, 0), "azanium");
  EXPECT_EQ(Hydride(7, 2, -1, kPlain, 0), "azanide");
  EXPECT_EQ(Hydride(7, 4, -1, kPlain, 0), "azanuide");
  EXPECT_EQ(Hydride(7, 5, -1, kPlain, 0), "");
  EXPECT_EQ(Hydride(7, 4, 2, kPlain, 0), "");
  EXPECT_EQ(Hydride(6, 3, 0, kPlain, 1, &lambda), "$l^{3}-carbanyl");
  EXPECT_TRUE(lambda);
  // Flag 13 changes only how the bonding number is spelled, "lambda*3*" in place of "$l^{3}".
  EXPECT_EQ(Hydride(6, 3, 0, kFlag13, 1), "lambda*3*-carbanyl");
  // The same three bonds as above, but the positive charge accounts for the missing one, so the
  // name ends in "ylium" and carries no bonding number.
  EXPECT_EQ(Hydride(6, 3, 1, kPlain, 0), "carbanylium");
  EXPECT_EQ(Hydride(5, 4, -1, kPlain, 0), "boranuide");
  EXPECT_EQ(Hydride(8, 2, 0, kPlain, 1), "oxidanyl");
  EXPECT_EQ(Hydride(8, 2, 0, kPlain, 2), "oxidanylidene");
  EXPECT_EQ(Hydride(7, 3, 0, kPlain, 3), "azanylidyne");
  EXPECT_EQ(Hydride(7, 4, 1, kPlain, 1), "azaniumyl");
  EXPECT_EQ(Hydride(16, 4, 0, kPlain, 0), "$l^{4}-sulfane");
  EXPECT_EQ(Hydride(16, 4, 0, kTraditional, 0), "sulfurane");
  EXPECT_EQ(Hydride(16, 6, 0, kTraditional, 0), "persulfurane");
  EXPECT_EQ(Hydride(34, 4, 0, kTraditional, 0), "selenurane");
  EXPECT_EQ(Hydride(53, 5, 0, kTraditional, 0), "periodinane");
  EXPECT_EQ(Hydride(53, 3, 0, kTraditional, 0), "iodinane");
  EXPECT_EQ(Hydride(53, 1, 0, kPlain, 0), "iodane");
  EXPECT_EQ(Hydride(83, 3, 0, kPlain, 0), "bismuthane");
  EXPECT_EQ(Hydride(83, 3, 0, kTraditional, 0), "bismuthine");
  EXPECT_EQ(Hydride(14, 4, 0, kPlain, 1), "silanyl");
  EXPECT_EQ(Hydride(11, 1, 0, kPlain, 0), "");
  EXPECT_EQ(Hydride(7, 3, 0, kPlain, 4), "");
}

// Needs NOMCRAFT_SOURCE_DIR in the environment to find the list, and fails at once without it.
TEST(ElementName, TableAgreesWithAnIndependentList) {
  const char* dir = std::getenv("NOMCRAFT_SOURCE_DIR");
  ASSERT_NE(dir, nullptr);
  std::ifstream in(std::string(dir) + "/tests/iupac/s2n/elementnames.txt");
  ASSERT_TRUE(in);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    unsigned z = 0;
    std::string name;
    fields >> z >> name;
    EXPECT_STREQ(ElementNameTable(z), name.c_str()) << z;
    ++count;
  }
  // Without this count an empty or shortened list would pass, since the loop checks only the lines
  // it finds.
  EXPECT_EQ(count, 111);
  EXPECT_STREQ(ElementNameTable(0), "BLAH");
}

// From 112 on the name is spelled digit by digit: 112 is un + un + b + ium. Hydrogen has words for
// masses 1 to 3, and with mass 4 the number is left out altogether, unlike "carbon-14".
TEST(ElementName, IsotopesAndSystematicNames) {
  EXPECT_EQ(ElementName(111, 0), "roentgenium");
  EXPECT_EQ(ElementName(112, 0), "ununbium");
  EXPECT_EQ(ElementName(113, 0), "ununtrium");
  EXPECT_EQ(ElementName(190, 0), "unennilium");
  EXPECT_EQ(ElementName(199, 0), "unennennium");
  EXPECT_EQ(ElementName(200, 0), "binilnilium");
  EXPECT_EQ(ElementName(112, 285), "ununbium-285");
  EXPECT_EQ(ElementName(1, 0), "hydrogen");
  EXPECT_EQ(ElementName(1, 1), "protium");
  EXPECT_EQ(ElementName(1, 2), "deuterium");
  EXPECT_EQ(ElementName(1, 3), "tritium");
  EXPECT_EQ(ElementName(1, 4), "hydrogen");
  EXPECT_EQ(ElementName(6, 14), "carbon-14");
  EXPECT_EQ(ElementName(6, 13), "carbon-13");
  EXPECT_EQ(ElementName(0, 0), "BLAH");
  EXPECT_EQ(ElementName(1000, 0), "BLAH");
  EXPECT_EQ(ElementDigitRoot(2, 10), "b");
  EXPECT_EQ(ElementDigitRoot(3, 10), "tr");
  // Nine loses an "n" before a zero digit, so 190 reads un + en + nil + ium with two n's in a row
  // and not three. 199 keeps the full "enn" twice.
  EXPECT_EQ(ElementDigitRoot(9, 0), "en");
  EXPECT_EQ(ElementDigitRoot(9, 10), "enn");
  EXPECT_EQ(ElementDigitRoot(10, 0), "BLAH");
}

// Mass 0 means that no isotope is given. One hydrogen on sodium is a plain "hydride", but on
// magnesium it is a "monohydride". Carbon with four hydrogens takes its hydride name instead of
// this pattern.
TEST(SingleAtomName, HydridesIonsAndIsotopes) {
  // atomic number, hydrogens, charge, mass
  EXPECT_EQ(SingleAtomName(11, 1, 0, 0, kPlain), "sodium hydride");
  EXPECT_EQ(SingleAtomName(20, 2, 0, 0, kPlain), "calcium dihydride");
  EXPECT_EQ(SingleAtomName(12, 1, 0, 0, kPlain), "magnesium monohydride");
  EXPECT_EQ(SingleAtomName(26, 0, 3, 0, kPlain), "iron(3+)");
  EXPECT_EQ(SingleAtomName(11, 0, 1, 0, kPlain), "sodium(1+)");
  EXPECT_EQ(SingleAtomName(11, 0, 1, 0, kFlag13), "sodium(1+) cation");
  EXPECT_EQ(SingleAtomName(17, 0, -1, 0, kFlag13), "chlorine(1-) anion");
  EXPECT_EQ(SingleAtomName(6, 0, 0, 13, kPlain), "carbon-13");
  EXPECT_EQ(SingleAtomName(6, 4, 0, 0, kPlain), "carbane");
  for (const unsigned char* style : {(const unsigned char*)kPlain, (const unsigned char*)kCas,
                                     (const unsigned char*)kTraditional, (const unsigned char*)kFlag13,
                                     (const unsigned char*)kFlag15})
    EXPECT_EQ(SingleAtomName(7, 4, 1, 0, style), "azanium");
}

// The built-in style records, as the engine receives them.
TEST(SingleAtomName, UnderTheBuiltInStyles) {
  // The ammonium ion must come out the same under all ten keywords; the checks after the loop pick
  // out wording that does depend on the style.
  const char* const styles[] = {"corvane", "iupac", "cas", "traditional", "systematic",
                                "casindex", "autonom", "iupac79", "iupac93", "acdname"};
  for (const char* keyword : styles) {
    const unsigned char* style = XqGetIUPACNamStyle(keyword);
    EXPECT_EQ(SingleAtomName(7, 4, 1, 0, style), "azanium") << keyword;
  }
  // record 6 sets flag 13
  EXPECT_EQ(SingleAtomName(11, 0, 1, 0, XqGetIUPACNamStyle("autonom")), "sodium(1+) cation");
  EXPECT_EQ(SingleAtomName(11, 0, 1, 0, XqGetIUPACNamStyle("corvane")), "sodium(1+)");
  EXPECT_EQ(NumeralStem(20, XqGetIUPACNamStyle("traditional")), "eicos");
  EXPECT_EQ(NumeralStem(20, XqGetIUPACNamStyle("cas")), "eicos");
  EXPECT_EQ(NumeralStem(20, XqGetIUPACNamStyle("corvane")), "icos");
}

// Order 0 falls back to "yl" instead of giving an empty ending.
TEST(BondOrderEnding, Orders) {
  EXPECT_STREQ(BondOrderEnding(1), "yl");
  EXPECT_STREQ(BondOrderEnding(2), "ylidene");
  EXPECT_STREQ(BondOrderEnding(3), "ylidyne");
  EXPECT_STREQ(BondOrderEnding(0), "yl");
}

}  // namespace
