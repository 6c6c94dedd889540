// Numeral stems and multiplying prefixes of counts.
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

// Eicos-type spellings belong to the traditional and CAS styles.
bool UsesEicos(NamingStyle style) {
  return StyleFlag(style, StyleFlags::TraditionalNames) || StyleFlag(style, StyleFlags::CasNames);
}

// Each table is indexed by one decimal digit. Entry 0 is empty, so a zero digit adds nothing to
// the text.
const char* const kUnits[10] = {"", "hen", "do", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona"};
const char* const kTensLong[10] = {"", "deca", "cosa", "triaconta", "tetraconta",
                                   "pentaconta", "hexaconta", "heptaconta", "octaconta", "nonaconta"};
const char* const kTensShort[10] = {"", "dec", "cos", "triacont", "tetracont",
                                    "pentacont", "hexacont", "heptacont", "octacont", "nonacont"};
const char* const kHundredsLong[10] = {"", "hecta", "dicta", "triacta", "tetracta",
                                       "pentacta", "hexacta", "heptacta", "octacta", "nonacta"};
const char* const kHundredsShort[10] = {"", "hect", "dict", "triact", "tetract",
                                        "pentact", "hexact", "heptact", "octact", "nonact"};
const char* const kThousands[10] = {"", "kili", "dili", "trili", "tetrali",
                                    "pentali", "hexali", "heptali", "octali", "nonali"};
const char* const kFixed[12] = {"", "meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec", "undec"};

}  // namespace

std::string NumeralStem(unsigned n, NamingStyle style) {
  // These stems do not follow from the digit tables: 1 would come out as "hen" and 11 as "hendec".
  if (n >= 1 && n <= 11) return kFixed[n];
  if (n == 20) return UsesEicos(style) ? "eicos" : "icos";
  if (n == 21) return UsesEicos(style) ? "heneicos" : "henicos";
  // The thousands digit indexes a table of ten entries, so 10000 and above get the placeholder
  // instead of reading past its end.
  if (n >= 10000) return "BLAH";
  const unsigned units = n % 10;
  const unsigned tens = n / 10 % 10;
  const unsigned hundreds = n / 100 % 10;
  const unsigned thousands = n / 1000;
  // Parts are joined from the lowest digit up: 132 gives "do", "triaconta" and "hect", so
  // "dotriacontahect". Zero gives an empty stem.
  std::string text = kUnits[units];
  // The extra vowel goes in only when the units are 0 or 1: 120 starts with "icosa", while 22 is
  // plain "docos".
  if (tens == 2 && units <= 1) text += UsesEicos(style) ? "ei" : "i";
  // The long form supplies the "a" before a higher part. The last part stays short, because the
  // callers below add "a" or "akis" themselves: 12 is "dodec" here and "dodeca" as a multiplier.
  text += n > 100 ? kTensLong[tens] : kTensShort[tens];
  text += n > 1000 ? kHundredsLong[hundreds] : kHundredsShort[hundreds];
  text += kThousands[thousands];
  return text;
}

std::string SimpleMultiplier(unsigned n, NamingStyle style) {
  switch (n) {
    case 1: return "mono";
    case 2: return "di";
    case 3: return "tri";
    case 4: return "tetra";
    default: return NumeralStem(n, style) + "a";
  }
}

std::string ComplexMultiplier(unsigned n, NamingStyle style) {
  switch (n) {
    case 2: return "bis";
    case 3: return "tris";
    case 4: return "tetrakis";
    default: return NumeralStem(n, style) + "akis";
  }
}

std::string ElidingMultiplier(unsigned n, char nextLetter, NamingStyle style) {
  // Only multipliers from four up lose their final "a", as in "tetr" or "pent"; "mono", "di" and
  // "tri" stay whole before either vowel.
  const bool elide = nextLetter == 'a' || nextLetter == 'o';
  switch (n) {
    case 1: return "mono";
    case 2: return "di";
    case 3: return "tri";
    case 4: return elide ? "tetr" : "tetra";
    default: return elide ? NumeralStem(n, style) : NumeralStem(n, style) + "a";
  }
}

}  // namespace XqIUPAC
