// Example translations of every language, typed from the translators'
// descriptions; names are written in UTF-8 and read into markup first, as the
// program does, unless a case gives its markup bytes itself.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "lexicon.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"

namespace {

using namespace XqIUPAC;
using XqTest::ExactBuffer;

// The values are bits and may be joined: kLoop | kMarkup is a row whose input is markup already
// and whose expected text is taken before FixElision.
enum CaseFlags : unsigned {
  kFinal = 0,
  // Raw Latin-1 letters in such rows are written as octal escapes, which end after three digits.
  // In "\341cido" a hex escape would take the "c" as a further digit.
  kMarkup = 1,  // the input is markup (or Latin-1 bytes) already
  kLoop = 2,    // the expected text is that of the loop, before FixElision
};

// One row of a table. The input is UTF-8 unless kMarkup is set, and expected is the complete
// output, so spaces and leftover "?" marks count.
struct Example {
  unsigned language;
  const char* input;
  const char* expected;
  unsigned flags;
};

// Gives the lexicon for the languages whose tables use kLoop, and null for the rest. A kLoop row
// for another language needs its own case here, or the assertion in CheckExamples stops that
// table.
const Text::Lexicon* LexiconOf(unsigned language) {
  switch (language) {
    case LanguageChinese: return &Text::ChineseLexicon();
    case LanguageSwedish: return &Text::SwedishLexicon();
    case LanguageRomanian: return &Text::RomanianLexicon();
    case LanguageHungarian: return &Text::HungarianLexicon();
    case LanguagePolish: return &Text::PolishLexicon();
    default: return nullptr;
  }
}

// Runs the rows from begin up to but not including end. Every row goes through TranslateToEnglish;
// a kLoop row is also run through LexiconTranslate alone, which shows whether a wrong result comes
// from the lexicon or from the elision step.
void CheckExamples(const Example* begin, const Example* end) {
  for (const Example* e = begin; e != end; ++e) {
    // The string owns the text in both cases, whether it is the row's own markup or the result of
    // the UTF-8 conversion.
    const std::string markup = (e->flags & kMarkup) ? e->input : Utf8ToMarkup(e->input);
    ExactBuffer text(markup);
    if (e->flags & kLoop) {
      const Text::Lexicon* lexicon = LexiconOf(e->language);
      // A failed ASSERT returns from CheckExamples, so the remaining rows of the table are not
      // run. A failed EXPECT lets them go on.
      ASSERT_NE(lexicon, nullptr) << e->input;
      EXPECT_EQ(Text::LexiconTranslate(text.get(), *lexicon), e->expected) << e->input;
      // The final text must equal FixElision applied to the loop text. For the first Chinese row
      // the loop gives "acetic acid ethan?yl ester" and the final text is "acetic acid ethyl
      // ester". The expected loop text thus serves both checks, and no second column is needed.
      EXPECT_EQ(TranslateToEnglish(text.get(), e->language), FixElision(e->expected))
          << e->input;
    } else {
      EXPECT_EQ(TranslateToEnglish(text.get(), e->language), e->expected) << e->input;
    }
  }
}

#define CHECK_EXAMPLES(table) CheckExamples(std::begin(table), std::end(table))

// Spanish puts the class word first and English puts it last, so "ácido 2-clorobenzoico" becomes
// "2-chlorobenzoic acid", and "cloruro de sodio" loses its "de" as the chloride moves. With no
// name after it the word stays in place: "ácido; agua" gives "acid; water". The esters show the
// limit of the move, since "acetato de etilo" keeps both its order and its "de".
TEST(SpanishToEnglish, Examples) {
  const unsigned es = LanguageSpanish;
  // An element name is read by its surroundings. "cloro" alone is "chlorine" but "chloro" in
  // "clorometano", and "sodio" is "sodium" as a separate word but stays "sodio" in
  // "4-sodiobenzoato".
  const Example examples[] = {
      {es, "ácido benzoico", "benzoic acid", kFinal},
      {es, "ácido 2-clorobenzoico", "2-chlorobenzoic acid", kFinal},
      {es, "acido acetico", "acetic acid", kFinal},
      {es, "\341cido ac\351tico", "acetic acid", kMarkup},
      {es, "cloruro de sodio", "sodium chloride", kFinal},
      {es, "óxido de calcio", "calcium oxide", kFinal},
      {es, "cloruro de mercurio(II)", "mercurio(II) chloride", kFinal},
      {es, "ácido; agua", "acid; water", kFinal},
      {es, "metanol", "methanol", kFinal},
      {es, "2-metilpropano", "2-methylpropane", kFinal},
      {es, "ciclohexano", "cyclohexane", kFinal},
      {es, "cloro", "chlorine", kFinal},
      {es, "clorometano", "chloromethane", kFinal},
      {es, "yodo", "iodine", kFinal},
      {es, "yodometano", "iodomethane", kFinal},
      {es, "hexa-1,3-dieno", "hexa-1,3-diene", kFinal},
      {es, "pent-2-ino", "pent-2-yne", kFinal},
      {es, "but-2-eno-1,4-diol", "but-2-ene-1,4-diol", kFinal},
      {es, "acetato de etilo", "acetate de ethyl", kFinal},
      {es, "benzoato de sodio", "benzoate de sodium", kFinal},
      // The metal written before its anion stays the cation's word.
      {es, "sodio benzoato", "sodium benzoate", kFinal},
      {es, "sodio cloruro", "sodium chloride", kFinal},
      {es, "magnesio acetato", "magnesium acetate", kFinal},
      {es, "4-sodiobenzoato", "4-sodiobenzoate", kFinal},
      {es, "etil metil éter", "ethyl methyl eter", kFinal},
      // "adíp" is read only with the Latin-1 byte of its accented letter.
      {es, "ad\355p", "adip", kMarkup},
      {es, "adíp", "adip", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// Italian drops the h that English needs, so "esano" must give "hexane" and "etossietano" must
// give "ethoxyethane", also inside a word as in "cicloesano". The final o of "-olo" has to go,
// both after a locant ("propan-2-olo") and joined to the stem ("etanolo"). "etil" and "etile" are
// two spellings of one group.
TEST(ItalianToEnglish, Examples) {
  const unsigned it = LanguageItalian;
  // The semicolon separates names and is written with one space after it, even when the input has
  // none, as in "acido;acqua".
  const Example examples[] = {
      {it, "acido acetico", "acetic acid", kFinal},
      {it, "acido benzoico", "benzoic acid", kFinal},
      {it, "acido;acqua", "acid; water", kFinal},
      {it, "clorometano", "chloromethane", kFinal},
      {it, "cloro", "chlorine", kFinal},
      {it, "esano", "hexane", kFinal},
      {it, "cicloesano", "cyclohexane", kFinal},
      {it, "etossietano", "ethoxyethane", kFinal},
      {it, "etil", "ethyl", kFinal},
      {it, "etile", "ethyl", kFinal},
      {it, "ferro; rame", "iron; copper", kFinal},
      {it, "propan-2-olo", "propan-2-ol", kFinal},
      // Mended: the described lexicon gave "ethanelo".
      {it, "etanolo", "ethanol", kFinal},
      {it, "metanolo", "methanol", kFinal},
      // Mended: the chloride class word moves behind the name.
      {it, "cloruro di sodio", "sodium chloride", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// The class words "acide" and "chlorure" move behind the name, and "de" disappears with the move.
// "monoxyde" is not moved, so "monoxyde de carbone" keeps its order and its "de", and only the
// element is translated.
TEST(FrenchToEnglish, Examples) {
  const unsigned fr = LanguageFrench;
  // "fer" is "iron" as a whole word but is left alone before "(III)". The accented letter of
  // "hydrogène" is tested both as an escape made from UTF-8 and as the raw byte \350, since either
  // form can reach the translator.
  const Example examples[] = {
      {fr, "acide acétique", "acetic acid", kFinal},
      {fr, "acide benzoïque", "benzoic acid", kFinal},
      {fr, "acide;eau", "acid; water", kFinal},
      {fr, "éthanol", "ethanol", kFinal},
      {fr, "méthanol", "methanol", kFinal},
      {fr, "urée", "urea", kFinal},
      {fr, "hydrogène", "hydrogen", kFinal},
      {fr, "hydrog\350ne", "hydrogen", kMarkup},
      {fr, "fer", "iron", kFinal},
      {fr, "fer(III)", "fer(III)", kFinal},
      {fr, "carbone", "carbon", kFinal},
      {fr, "monoxyde de carbone", "monoxyde de carbon", kFinal},
      // Mended: the chloride class word moves behind the name.
      {fr, "chlorure de sodium", "sodium chloride", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// "exano" and "hexano" must both end as "hexane": the h is supplied where it is absent and not
// doubled where it is present. The same holds inside a word, for "cicloexano" and "ciclohexano".
TEST(PortugueseToEnglish, Examples) {
  const unsigned pt = LanguagePortuguese;
  const Example examples[] = {
      {pt, "exano", "hexane", kFinal},
      {pt, "cicloexano", "cyclohexane", kFinal},
      // Mended: the described lexicon gave "hhexane", "cyclohhexane", "etane"
      // and "metanel".
      {pt, "hexano", "hexane", kFinal},
      {pt, "ciclohexano", "cyclohexane", kFinal},
      {pt, "etano", "ethane", kFinal},
      {pt, "metanol", "methanol", kFinal},
      {pt, "etilbenzeno", "ethylbenzene", kFinal},
      {pt, "ano-1,2-diol", "ane-1,2-diol", kFinal},
      {pt, "but-1-eno", "but-1-eno", kFinal},
      {pt, "\\u00e1gua", "agua", kMarkup},
      {pt, "\341gua", "water", kMarkup},
  };
  CHECK_EXAMPLES(examples);
}

// The "=" in a Japanese name marks a break between words, so "ジエチル=エーテル" gives "diethyl ether"; at
// the end of a name it leaves no trailing space. The a of "hexa" is dropped before "yne" but kept
// before "diene", as the two ヘキサ rows show.
TEST(JapaneseToEnglish, Examples) {
  const unsigned ja = LanguageJapanese;
  // The first row starts with the character U+30E1 and translates, because the UTF-8 conversion
  // writes its escape with lower-case digits, the form the keys use.
  const Example examples[] = {
      {ja, "メタノール", "methanol", kFinal},
      {ja, "エタン", "ethane", kFinal},
      {ja, "ベンゼン", "benzene", kFinal},
      {ja, "酢酸", "acetic acid", kFinal},
      {ja, "安息香酸", "benzoic acid", kFinal},
      {ja, "2-クロロプロパン", "2-chloropropane", kFinal},
      {ja, "ヘキサ-1,3-ジエン", "hexa-1,3-diene", kFinal},
      {ja, "ヘキサ-1-イン", "hex-1-yne", kFinal},
      {ja, "ジエチル=エーテル", "diethyl ether", kFinal},
      {ja, "エタノール;水", "ethanol; water", kFinal},
      {ja, "クロム", "chromium", kFinal},
      {ja, "クロム(III)", "chromium(III)", kFinal},
      // Mended: the chloride word before its metal (the word order is put
      // right after the translation).
      {ja, "塩化ナトリウム", "chloride sodium", kFinal},
      {ja, "酢酸エチル", "acetic acidethyl", kFinal},
      // Escapes with upper-case digits match no key.
      {ja, "\\u30E1", "\\u30E1", kMarkup},
      // Mended rows.
      {ja, "カルボノチオ=O,O-酸", "carbonothioic O,O-acid", kFinal},
      {ja, "カルボノチオ=O,S-酸", "carbonothioic O,S-acid", kFinal},
      {ja, "カプリリミジク酸", "caprylimidic acid", kFinal},
      {ja, "イミドアミド=", "imidamide", kFinal},
      {ja, "ベンズイミドアミド=", "benzimidamide", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// Endings depend on what comes next. The e of "ethane" is written before "-1,2-diamine" but left
// out before "-2-ol", and "en" followed by a triple bond stays "en", as in "pent-1-en-3-yne". "in"
// after a locant is the triple bond, so "hex-2-in" turns into "hex-2-yne". "chlor" is "chlorine"
// at the end of a name or before a semicolon and "chloro" in front of a stem.
TEST(GermanToEnglish, Examples) {
  const unsigned de = LanguageGerman;
  // "säure" is accepted with an escape, with the raw byte \344, with a plain a, and after a space,
  // and all four spellings of the first acid give "acetic acid". Words that German joins are
  // parted, as in "cyclohexanone oxime", and two spaces after a semicolon shrink to one. "BLAHol"
  // must pass through untouched, although "veratrol" gains an e.
  const Example examples[] = {
      {de, "natriumchlorid", "sodium chloride", kFinal},
      {de, "chlorid", "chloride", kFinal},
      {de, "chlor", "chlorine", kFinal},
      {de, "chlorbenzol", "chlorobenzene", kFinal},
      {de, "chlor;brom", "chlorine; bromine", kFinal},
      {de, "natriumchlorid;  wasser", "sodium chloride; water", kFinal},
      {de, "2-chlorpropansäure", "2-chloropropanoic acid", kFinal},
      {de, "essigsäure", "acetic acid", kFinal},
      {de, "essigsaure", "acetic acid", kFinal},
      {de, "essig säure", "acetic acid", kFinal},
      {de, "essigs\344ure", "acetic acid", kMarkup},
      {de, "propan-2-ol", "propan-2-ol", kFinal},
      {de, "ethan-1,2-diamin", "ethane-1,2-diamine", kFinal},
      {de, "hex-2-in-1,6-disaure", "hex-2-yne-1,6-dioic acid", kFinal},
      {de, "pent-1-en-3-in", "pent-1-en-3-yne", kFinal},
      {de, "ethin", "ethyne", kFinal},
      {de, "cyclohexanonoxim", "cyclohexanone oxime", kFinal},
      {de, "cyclohexanon oxim", "cyclohexanone oxime", kFinal},
      {de, "kohlendioxid", "carbon dioxide", kFinal},
      {de, "trimethylaminoxid", "trimethylamine oxide", kFinal},
      {de, "kupfer(ii)-sulfat", "copper(ii) sulfate", kFinal},
      {de, "arsen chlorid", "arsenic chloride", kFinal},
      {de, "platin chlorid", "platinum chloride", kFinal},
      {de, "kaliumbromat", "potassium bromate", kFinal},
      {de, "ethanthio-S-säure", "ethanethioic S-acid", kFinal},
      {de, "BLAHol", "BLAHol", kMarkup},
      {de, "xyz", "xyz", kFinal},
      {de, "chlor;", "chlorine; ", kFinal},
      {de, "chloridsäure", "chloridic acid", kFinal},
      {de, "chloridsx", "chloridesx", kFinal},
      {de, "veratrol", "veratrole", kFinal},
      {de, "veratrx", "veratrx", kFinal},
      {de, "önanthsäure", "enanthic acid", kFinal},
      {de, "\366nanths\344ure", "enanthic acid", kMarkup},
  };
  CHECK_EXAMPLES(examples);
}

// Longer words have to win over the shorter ones they contain. "zuurstof" is "oxygen" although it
// begins with "zuur", which alone is "acid", and "argon" must not have its "on" read as the ketone
// ending, which by itself gives "one".
TEST(DutchToEnglish, Examples) {
  const unsigned nl = LanguageDutch;
  // Before "zuur" the stem takes its acid form: "ethaan" alone is "ethane", but "ethaanzuur" is
  // "ethanoic acid". The e stays before a locant here, so "propaan-2-ol" gives "propane-2-ol",
  // unlike the German table.
  const Example examples[] = {
      {nl, "azijnzuur", "acetic acid", kFinal},
      {nl, "azijn zuur", "acetic acid", kFinal},
      {nl, "citroenzuur", "citric acid", kFinal},
      {nl, "zuurstof", "oxygen", kFinal},
      {nl, "zuur", "acid", kFinal},
      // Mended: the described lexicon gave "ethane acid".
      {nl, "ethaanzuur", "ethanoic acid", kFinal},
      {nl, "propaanzuur", "propanoic acid", kFinal},
      {nl, "benzoëzuur", "benzoic acid", kFinal},
      {nl, "benzoezuur", "benzoic acid", kFinal},
      {nl, "benzo\353zuur", "benzoic acid", kMarkup},
      {nl, "chloor", "chlorine", kFinal},
      {nl, "chloorethaan", "chloroethane", kFinal},
      {nl, "chloor;broom", "chlorine; bromine", kFinal},
      {nl, "ethaan; water", "ethane; water", kFinal},
      {nl, "propaan-2-ol", "propane-2-ol", kFinal},
      {nl, "propaan-2-on", "propane-2-one", kFinal},
      {nl, "dichloormethaan", "dichloromethane", kFinal},
      {nl, "argon", "argon", kFinal},
      {nl, "argonx", "argonx", kFinal},
      {nl, "on", "one", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// Danish letters that no key takes are spelt out, æ as "ae" and ø as "oe", while å stays an
// escape. Keys come before this spelling step, or "kviksølv" could not be found as "mercury". In
// the same way "blåsyre" is matched as a whole, before its "syre" can be read as "acid".
TEST(DanishToEnglish, Examples) {
  const unsigned da = LanguageDanish;
  // The e of "propane" is left out before "ol" whether the ending is joined on or follows a
  // locant, so "propanol" and "propan-2-ol" both come through unchanged.
  const Example examples[] = {
      {da, "eddikesyre", "acetic acid", kFinal},
      {da, "ethansyre", "ethanoic acid", kFinal},
      {da, "svovlsyre", "sulfur acid", kFinal},
      {da, "syre", "acid", kFinal},
      {da, "blåsyre", "hydrogen cyanide", kFinal},
      {da, "blasyre", "hydrogen cyanide", kFinal},
      {da, "bl\345syre", "hydrogen cyanide", kMarkup},
      {da, "kaliumcyanid", "potassium cyanide", kFinal},
      {da, "hydrogencyanid", "hydrogen cyanide", kFinal},
      {da, "chlor", "chlorine", kFinal},
      {da, "chlorbenzen", "chlorobenzene", kFinal},
      {da, "klor", "chlorine", kFinal},
      {da, "klorbenzen", "klorbenzene", kFinal},
      {da, "kviksølv", "mercury", kFinal},
      {da, "kviks\370lv", "mercury", kMarkup},
      {da, "kæde", "kaede", kFinal},
      {da, "øl", "oel", kFinal},
      {da, "\346", "ae", kMarkup},
      {da, "å", "\\u00e5", kFinal},
      {da, "propan-2-ol", "propan-2-ol", kFinal},
      // Mended: the described lexicon gave "propanole".
      {da, "propanol", "propanol", kFinal},
      {da, "but-2-en-1-ol", "but-2-en-1-ol", kFinal},
      {da, "but-1-en-3-in", "but-1-en-3-ine", kFinal},
      {da, "vand; ilt", "water; oxygen", kFinal},
      {da, "bismutx", "bismuthx", kFinal},
      {da, "solvx", "solvx", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// The words "asid" and "anhydrid" are taken from the front and written at the end of their name,
// acids before the anhydride. So "anhydrid asid ethanoig" leaves "ethanoic", then adds "acid" and
// "anhydride". Each part between semicolons is handled by itself. An "asid" with nothing after it
// stays as written, both alone and in "ethanoig asid".
TEST(WelshToEnglish, Examples) {
  const unsigned cy = LanguageWelsh;
  // Welsh spelling changes inside compounds: "ffenyl" is "phenyl", and "deugloro" is "dichloro"
  // although the separate word begins with c. "aur" is "gold" as a whole word, and "aurx" is left
  // alone.
  const Example examples[] = {
      {cy, "asid ethanoig", "ethanoic acid", kFinal},
      {cy, "asid 2-amino-3-ffenylpropanoig", "2-amino-3-phenylpropanoic acid", kFinal},
      {cy, "asid ethanoig; asid propanoig", "ethanoic acid; propanoic acid", kFinal},
      {cy, "anhydrid asid ethanoig", "ethanoic acid anhydride", kFinal},
      {cy, "anhydrid ethanoig", "ethanoic anhydride", kFinal},
      {cy, "asid asid ethanoig", "ethanoic acid acid", kFinal},
      {cy, "asid ethanoig anhydrid asid propanoig", "ethanoic propanoic acid acid anhydride",
       kFinal},
      {cy, "asid", "asid", kFinal},
      {cy, "ethanoig asid", "ethanoic asid", kFinal},
      {cy, "deugloroethan", "dichloroethane", kFinal},
      {cy, "dŵr", "water", kFinal},
      {cy, "dwr", "water", kFinal},
      {cy, "ïodin", "iodine", kFinal},
      {cy, "\357odin", "iodine", kMarkup},
      {cy, "aur", "gold", kFinal},
      {cy, "aurx", "aurx", kFinal},
      {cy, "tun", "tin", kFinal},
      {cy, "triasin", "triazine", kFinal},
      {cy, "clorid sodiwm", "chloride sodium", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// The "?" in a loop result marks a place where letters may have to be elided, and FixElision
// settles it. "ethan?yl" loses its "an" and becomes "ethyl", as the two rows for 乙酸乙酯 show. The
// mark must therefore survive the loop and be gone from the final text.
TEST(ChineseToEnglish, Examples) {
  const unsigned zh = LanguageChinese;
  // One character can have several readings. 氢 is "hydrogen" alone or before a space, "H" after a
  // digit and "hydro" before a hyphen or letter; 三 is "tris" before a bracket. An alcohol followed
  // by an alkali metal turns into the "-olate" form, so 丙醇 gives "propanol" but 丙醇钠 gives
  // "propanolate sodium". Simplified and traditional forms of a metal need separate keys, hence
  // the paired rows. A character with no key comes back as its escape.
  const Example examples[] = {
      {zh, "乙酸乙酯", "acetic acid ethan?yl ester", kLoop},
      {zh, "三(甲基)", "tris(methan?yl)", kLoop},
      {zh, "丙醇", "propanol", kLoop},
      // An alcohol before an alkali metal is the alkoxide (sodium propoxide),
      // not a propyl group on the metal.
      {zh, "丙醇钠", "propanolate sodium", kLoop},
      {zh, "氢", "hydrogen", kLoop},
      {zh, "1氢-吡唑", "1H-pyrazole?", kLoop},
      {zh, "氢-1", "hydro-1", kLoop},
      {zh, "氢 ", "hydrogen ", kLoop},
      {zh, "氢x", "hydrox", kLoop},
      {zh, "反-2-丁烯", "E-2-butan?ene", kLoop},
      {zh, "順,反-", "Z,E-", kLoop},
      {zh, "酸", " acid ", kLoop},
      {zh, "-酸", "-acid ", kLoop},
      {zh, ")酯", ") ester", kLoop},
      {zh, "正丁基", " butyl", kLoop},
      {zh, "一", "\\u4e00", kLoop},
      {zh, "\\uf9ce", "sulfur", kLoop | kMarkup},
      {zh, "\\u786b", "sulfur", kLoop | kMarkup},
      {zh, "鈉", "sodium", kLoop},
      {zh, "钠", "sodium", kLoop},
      {zh, "錳", "manganese", kLoop},
      {zh, "锰", "manganese", kLoop},
      {zh, "鎂", "magnesium", kLoop},
      {zh, "镁", "magnesium", kLoop},
      {zh, "乙酸乙酯", "acetic acid ethyl ester", kFinal},
      // Mended rows.
      {zh, "二甲基亚砜", "dimethyl sulfoxide", kFinal},
      {zh, "二苯基砜", "diphenyl sulfone", kFinal},
      {zh, "磷酸", "phosphoric acid", kFinal},
      {zh, "磷酸酯", "phosphate", kFinal},
      {zh, "巯基", "sulfanyl", kFinal},
      {zh, "蝶酸", "pteroic acid", kFinal},
      // Added rows: acetophenone, not benzene + ethanone (phenylacetaldehyde);
      // the alkali alkoxides, whole and after any stem.
      {zh, "苯乙酮", "acetophenone", kFinal},
      {zh, "甲醇钠", "methanolate sodium", kFinal},
      {zh, "乙醇钠", "ethanolate sodium", kFinal},
      {zh, "甲醇鈉", "methanolate sodium", kFinal},
      {zh, "乙醇钾", "ethanolate potassium", kFinal},
      {zh, "甲醇锂", "methanolate lithium", kFinal},
      {zh, "丁醇钠", "butanolate sodium", kFinal},
      // Without a metal after them the alcohols read as before.
      {zh, "乙醇", "ethanol", kFinal},
      {zh, "苯乙醇", "benzeneethanol", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// The loop may leave two spaces between cation and anion, and the elision step closes them up.
// "natriumklorid" appears twice to show both stages: "sodium  chloride" from the loop and "sodium
// chloride" at the end.
TEST(SwedishToEnglish, Examples) {
  const unsigned sv = LanguageSwedish;
  // A stem that could lose its e is written with a mark, "methane?" or "cyclohexane?one", because
  // the loop does not yet settle the joint. Before "syra" no mark is needed, as the stem takes its
  // acid form directly: "etansyra" gives "ethanoic acid". The acid "ättiksyra" is accepted with an
  // escape, a raw byte or a plain a.
  const Example examples[] = {
      {sv, "natriumklorid", "sodium  chloride", kLoop},
      {sv, "natrium", "sodium", kLoop},
      {sv, "kalcium;natrium", "calcium; sodium", kLoop},
      {sv, "natrium bromid", "sodium  bromide", kLoop},
      // "brom" before more of a name is "bromo" (mended), also inside "bromidx".
      {sv, "natrium bromidx", "sodium  bromoidx", kLoop},
      {sv, "etansyra", "ethanoic acid", kLoop},
      {sv, "hexa-2,4-diensyra", "hexa-2,4-dienoic acid", kLoop},
      {sv, "but-2-en", "but-2-ene?", kLoop},
      {sv, "metan", "methane?", kLoop},
      {sv, "butan-2-on", "butane?-2-one", kLoop},
      {sv, "cyklohexanon", "cyclohexane?one", kLoop},
      {sv, "klor", "chlorine", kLoop},
      {sv, "klorbensen", "chlorobenzene", kLoop},  // mended: was "chlorbenzene"
      {sv, "koltetraklorid", "carbon tetrachloride", kLoop},
      {sv, "etylbromid", "ethyl bromide", kLoop},
      {sv, "ättiksyra", "acetic acid", kLoop},
      {sv, "\344ttiksyra", "acetic acid", kLoop | kMarkup},
      {sv, "attiksyra", "acetic acid", kLoop},
      {sv, "sek-butyl", "sec-butyl", kLoop},
      {sv, "n-butyl", "n-butyl", kLoop},
      {sv, "natriumklorid", "sodium chloride", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// Every row is a loop row, so the move that makes "sodium chloride" from "clorură de sodiu" must
// already be done inside LexiconTranslate and not by a later step.
TEST(RomanianToEnglish, Examples) {
  const unsigned ro = LanguageRomanian;
  // Short element names count only as whole words: "bor" is "boron" at the end of a name or before
  // "(iii)", but "bora" is unchanged. "apa" is "water" alone and is kept in "apa oxigenată". The
  // ending "iu" becomes "ium" at the end of a name or before a hyphen. The separator always writes
  // its space, so "titan;" ends in "; ".
  const Example examples[] = {
      {ro, "sodiu", "sodium", kLoop},
      {ro, "natriu", "sodium", kLoop},
      // Mended: the chloride class word moves behind the name.
      {ro, "clorură de sodiu", "sodium chloride", kLoop},
      {ro, "bor", "boron", kLoop},
      {ro, "bor(iii)", "boron(iii)", kLoop},
      {ro, "bora", "bora", kLoop},
      {ro, "titan;", "titanium; ", kLoop},
      // Mended: the anion ending at the end of a name.
      {ro, "titanat", "titanate", kLoop},
      {ro, "apa", "water", kLoop},
      {ro, "apă", "water", kLoop},
      {ro, "apa oxigenată", "apa oxygenata", kLoop},
      {ro, "hassiu", "hassium", kLoop},
      {ro, "hassiu-x", "hassium-x", kLoop},
      {ro, "caţiu", "catium", kLoop},
      {ro, "metane", "metan", kLoop},
      {ro, "metan", "metan", kLoop},
      {ro, "nitrobenzen", "nitrobenzene?", kLoop},
      {ro, "fier(iii)", "iron(iii)", kLoop},
      {ro, "clor", "clor", kLoop},
  };
  CHECK_EXAMPLES(examples);
}

// A hyphen between the parts of a salt or class name becomes a space, as in "sodium chloride" and
// "amine oxide", but a hyphen next to a locant stays: "piridin-1-oxid" keeps both of its own. In
// "etil-metil-keton" the hyphen before the class word is the one replaced. "in" is the triple bond
// after a hyphen and at the end, so "-inx" is left alone.
TEST(HungarianToEnglish, Examples) {
  const unsigned hu = LanguageHungarian;
  // The accented and plain spellings follow different rules. "króm" is matched even with more
  // letters after it, giving "chromiumx", while plain "krom" must be a whole word and "kromx" is
  // only respelt. The double acute is kept as an escape in "xőy", yet "borkősav" is still found as
  // a key. Spaces already present after a semicolon are kept, as in "a;  b".
  const Example examples[] = {
      {hu, "nátrium-klorid", "sodium chloride", kLoop},
      {hu, "n\341trium-klorid", "sodium chloride", kLoop | kMarkup},
      {hu, "natrium-klorid", "sodium chloride", kLoop},
      {hu, "nátrium-klorid;kálium-bromid", "sodium chloride; potassium bromide", kLoop},
      {hu, "etánsav", "ethanoic acid", kLoop},
      {hu, "propánsav", "propanoic acid", kLoop},
      {hu, "2-klór-etánsav", "2-chloro-ethanoic acid", kLoop},
      {hu, "klór", "chlorine", kLoop},
      {hu, "klórbenzol", "chlorobenzene", kLoop},
      {hu, "krom", "chromium", kLoop},
      {hu, "kromx", "chromx", kLoop},
      {hu, "krómx", "chromiumx", kLoop},
      {hu, "bor", "boron", kLoop},
      {hu, "borx", "borx", kLoop},
      {hu, "-in", "-yne", kLoop},
      {hu, "but-2-in", "but-2-yne", kLoop},
      {hu, "-inx", "-inx", kLoop},
      {hu, "ecet sav", "ecet  acid", kLoop},
      {hu, "piridin-1-oxid", "pyridine?-1-oxide", kLoop},
      {hu, "amin-oxid", "amine oxide", kLoop},
      {hu, "etil-metil-keton", "ethyl-methyl ketone", kLoop},
      {hu, "platina k", "platinum k", kLoop},
      {hu, "platinax", "platinax", kLoop},
      {hu, "bromacetil", "bromacethyl", kLoop},
      {hu, "xőy", "x\\u0151y", kLoop},
      {hu, "a;  b", "a;  b", kLoop},
      // The Latin-1 spelling writes o-double-acute as a plain o.
      {hu, "borkősav", "tartaric acid", kLoop},
      {hu, "borkosav", "tartaric acid", kLoop},
      {hu, "ű", "u", kLoop},
  };
  CHECK_EXAMPLES(examples);
}

// "kwas" stands in front in Polish and moves to the end of its own name, so two acids parted by a
// semicolon are turned separately. A locant tied to the word moves along, "O-kwas x" giving "x
// O-acid", while one tied to the name stays there, "kwas O-etanotiowy" giving "O-ethanethioic
// acid". A "kwas" with no name after it is not translated.
TEST(PolishToEnglish, Examples) {
  const unsigned pl = LanguagePolish;
  // The oxidation number of "siarkowy(VI)" is part of the key, in either case, and so vanishes in
  // "sulfuric acid". Accented "rtęć" is matched inside a longer word, but plain "rtec" must stand
  // alone. The lead row mixes both letter forms because ł has no Latin-1 byte and must be an
  // escape, while ó can be the raw byte \363.
  const Example examples[] = {
      {pl, "kwas octowy", "acetic acid", kLoop},
      {pl, "kwas benzoesowy", "benzoic acid", kLoop},
      {pl, "kwas 2-chloropropanowy", "2-chloropropanoic acid", kLoop},
      {pl, "kwas heksanodiowy", "hexanedioic acid", kLoop},
      {pl, "kwas siarkowy(VI)", "sulfuric acid", kLoop},
      {pl, "kwas siarkowy(vi)", "sulfuric acid", kLoop},
      {pl, "kwas octowy; kwas mrówkowy", "acetic acid; formic acid", kLoop},
      {pl, "kwas octowy;kwas mrówkowy", "acetic acid; formic acid", kLoop},
      {pl, "kwas octowy ;kwas", "acetic  acid; kwas", kLoop},
      {pl, "kwas", "kwas", kLoop},
      {pl, "kwas;", "kwas; ", kLoop},
      {pl, "O-kwas x", "x O-acid", kLoop},
      {pl, "S-kwas etanotiowy", " ethanethioic S-acid", kLoop},
      {pl, "kwas O-etanotiowy", "O-ethanethioic acid", kLoop},
      {pl, "etanol", "ethanol", kLoop},
      {pl, "propan-2-ol", "propane?-2-ol", kLoop},
      {pl, "ol", "ole?", kLoop},
      {pl, "BLAHol", "BLAHol", kLoop},
      {pl, "butan-2-on", "butane?-2-one?", kLoop},
      {pl, "cykloheksanon", "cyclohexanone", kLoop},
      {pl, "mangan chlorek", "manganesechloride", kLoop},
      {pl, "chrom (III)", "chromium (III)", kLoop},
      {pl, "rtęć", "mercury", kLoop},
      {pl, "rtęćx", "mercuryx", kLoop},
      {pl, "rtec", "mercury", kLoop},
      {pl, "rtecx", "rtecx", kLoop},
      {pl, "ołów", "lead", kLoop},
      {pl, "o\\u0142\363w", "lead", kLoop | kMarkup},
      {pl, "olow", "lead", kLoop},
      {pl, "żelazo", "iron", kLoop},
      {pl, "zelazo", "iron", kLoop},
      {pl, "platyna", "platinum", kLoop},
      {pl, "platynax", "platinax", kLoop},
      {pl, "protaktynx", "protactinax", kLoop},
      // Mended: the genitive of the metal (the word order is put right after
      // the translation).
      {pl, "chlorek sodu", "chloride sodium", kLoop},
      {pl, "tlenek węgla", "oxide w\\u0119gla", kLoop},
      {pl, "a;  b", "a;  b", kLoop},
  };
  CHECK_EXAMPLES(examples);
}

// Russian already puts the acid word last, so "кислота" is translated where it stands. "хлор" is
// "chlorine" alone and "chloro" before a stem, and "хлороформ", which has its own о, must not get
// a second one. The final e depends on the ending that follows: "пиридин" gives "pyridine", but
// before "-2-ол" it is "pyridin".
TEST(RussianToEnglish, Examples) {
  const unsigned ru = LanguageRussian;
  // Cyrillic letters used as locants turn into the Latin letters they look like, as in "1H-" and
  // "[2,3-c]". The last row spells "пропан" with the combining accent U+0301 after its а; the
  // accent has to be skipped, or the word would not match. A letter with no reading, such as ё,
  // stays an escape.
  const Example examples[] = {
      {ru, "этанол", "ethanol", kFinal},
      {ru, "метанол", "methanol", kFinal},
      {ru, "бутанол", "butanol", kFinal},
      {ru, "2-метилпропан", "2-methylpropane", kFinal},
      {ru, "пропан-2-ол", "propan-2-ol", kFinal},
      {ru, "циклогексан", "cyclohexane", kFinal},
      {ru, "гексан", "hexane", kFinal},
      {ru, "гептан", "heptane", kFinal},
      {ru, "октан", "octane", kFinal},
      {ru, "уксусная кислота", "acetic acid", kFinal},
      {ru, "этановая кислота", "ethanoic acid", kFinal},
      {ru, "борная кислота", "bornaya acid", kFinal},
      {ru, "хлор", "chlorine", kFinal},
      {ru, "хлорметан", "chloromethane", kFinal},  // mended: was "chlormethane"
      {ru, "хлороформ", "chloroform", kFinal},
      {ru, "1-бром-2-хлорэтан", "1-bromo-2-chloroethane", kFinal},  // mended
      {ru, "бензол", "benzene", kFinal},
      {ru, "пиридин", "pyridine", kFinal},
      {ru, "пиридин-2-ол", "pyridin-2-ol", kFinal},
      {ru, "тиофен", "thiophene", kFinal},
      {ru, "тиено[2,3-с]пиридин", "thieno[2,3-c]pyridine", kFinal},
      {ru, "бензо[с]фуран", "benzo[s]furan", kFinal},
      {ru, "1Н-индол", "1H-indol", kFinal},
      {ru, "фенол; вода", "phenol; water", kFinal},
      {ru, "сероводород", "hydrogen sulfide", kFinal},
      {ru, "оксид углерода", "oxide carbona", kFinal},
      {ru, "иод", "iodine", kFinal},
      {ru, "йод", "jod", kFinal},
      // Mended: the described lexicon gave "etine".
      {ru, "этин", "ethyne", kFinal},
      // Mended: the genitive of the metal.
      {ru, "гидроксид натрия", "hydroxyd sodium", kFinal},
      {ru, "нафталин", "naphthaline", kFinal},
      {ru, "ё", "\\u0451", kFinal},
      {ru, "\\u043f\\u0440\\u043e\\u043f\\u0430\\u0301\\u043d", "propane", kMarkup},
  };
  CHECK_EXAMPLES(examples);
}

// "kyselina" moves behind its name, but it needs the space after it to be seen as the acid word:
// "kyselina " gives "acid", and without the space it is unchanged. Two in a row are both moved,
// which gives "acetic acid acid". A semicolon ends the name, so the water in the fifth row is not
// drawn in.
TEST(SlovakToEnglish, Examples) {
  const unsigned sk = LanguageSlovak;
  // The raw byte and the escape are held to different rules. "j\363d" must be a whole word, so
  // "j\363dx" is only respelt as "jodx", while the escaped "jódx" still gives "iodinex". "bór" is
  // "boron" but "borán" is "borane", so the longer word must win. The e of a stem is dropped
  // before "-2-ol" and "-2-ón" and kept at the end of a name.
  const Example examples[] = {
      {sk, "kyselina octová", "acetic acid", kFinal},
      {sk, "kyselina octova", "acetic acid", kFinal},
      {sk, "kyselina fosforečná", "phosphoric acid", kFinal},
      {sk, "kyselina mravčia", "formic acid", kFinal},
      {sk, "kyselina sírová; voda", "sulfuric acid; water", kFinal},
      {sk, "kyselina", "kyselina", kFinal},
      {sk, "kyselina ", "acid", kFinal},
      {sk, "kyselina kyselina octová", "acetic acid acid", kFinal},
      {sk, "propán-2-ol", "propan-2-ol", kFinal},
      {sk, "bután-2-ón", "butan-2-one", kFinal},
      {sk, "cyklohexanón", "cyclohexanone", kFinal},
      {sk, "2-metylpropán", "2-methylpropane", kFinal},
      {sk, "etylén", "ethylene", kFinal},
      // Mended: the described lexicon gave "ethanole" and "methanole".
      {sk, "etanol", "ethanol", kFinal},
      {sk, "metanol", "methanol", kFinal},
      {sk, "indol-3-ol", "indol-3-ol", kFinal},
      {sk, "pyridín", "pyridine", kFinal},
      {sk, "chlór", "chlorine", kFinal},
      {sk, "2-chlórpropán", "2-chloropropane", kFinal},  // mended: was "2-chlorinepropane"
      {sk, "chlor", "chlorine", kFinal},
      {sk, "chlorbenzén", "chlorobenzene", kFinal},  // mended: was "chlorbenzene"
      {sk, "fosfor", "phosphorus", kFinal},
      {sk, "bor", "boron", kFinal},
      {sk, "bór", "boron", kFinal},
      {sk, "borán", "borane", kFinal},
      {sk, "med'", "copper", kFinal},
      {sk, "ón tu", "one tu", kFinal},
      {sk, "j\363d", "iodine", kMarkup},
      {sk, "j\363d;x", "iodine; x", kMarkup},
      {sk, "j\363dx", "jodx", kMarkup},
      {sk, "jódx", "iodinex", kFinal},
      {sk, "\341nov\341", "anoic", kMarkup},
      {sk, "š", "\\u0161", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// Both "aigéad" and "searbh" count as acid words and move behind the name, and a name with both
// gets "acid" twice. Standing alone, neither is translated, and "aigéad" merely loses its accent.
TEST(IrishToEnglish, Examples) {
  const unsigned ga = LanguageIrish;
  // "airgead beo" has to be tried before "airgead", or mercury would begin as "silver". The last
  // two rows differ only in how ú is written: the raw byte \372 matches a key and gives "prussic",
  // while the escape is reduced to a plain u. Accented and plain forms such as "ózón" and "ozon"
  // must agree.
  const Example examples[] = {
      {ga, "aigéad aiceatach", "acetic acid", kFinal},
      {ga, "aigead sulfarach", "sulfuric acid", kFinal},
      {ga, "searbh aiceatach", "acetic acid", kFinal},
      {ga, "aigéad searbh aiceatach", "acetic acid acid", kFinal},
      {ga, "aigéad aiceatach; uisce", "acetic acid; water", kFinal},
      {ga, "aigéad", "aigead", kFinal},
      {ga, "searbh", "searbh", kFinal},
      {ga, "meiteán", "methane", kFinal},
      {ga, "eiteán", "ethane", kFinal},
      {ga, "propán", "propane", kFinal},
      {ga, "propán-2-ol", "propan-2-ol", kFinal},
      {ga, "propanól", "propanol", kFinal},
      {ga, "clóirín", "chlorine", kFinal},
      {ga, "beinséin", "benzene", kFinal},
      {ga, "fionól", "phenol", kFinal},
      {ga, "tolúéin", "toluene", kFinal},
      {ga, "meitil-beinséin", "methyl-benzene", kFinal},
      {ga, "ozon", "ozone", kFinal},
      {ga, "ózón", "ozone", kFinal},
      {ga, "ór", "gold", kFinal},
      {ga, "airgead", "silver", kFinal},
      {ga, "airgead beo", "mercury", kFinal},
      {ga, "sóidiam clóiríd", "sodium cloiride", kFinal},
      {ga, "clóiríd sóidiam", "cloirid sodium", kFinal},
      {ga, "fosfáit sóidiam", "phosphate sodium", kFinal},
      {ga, "aigéad hiodraclórach", "hydraclgoldach acid", kFinal},
      {ga, "heicsán", "hexan", kFinal},
      {ga, "iam", "ium", kFinal},
      {ga, "stán", "tin", kFinal},
      {ga, "pr\372iseach", "prussic", kMarkup},
      {ga, "prúiseach", "pruiseach", kFinal},
  };
  CHECK_EXAMPLES(examples);
}

// A Greek name has to gain or lose letters on the way: "εξάνιο" takes an h to become "hexane", and
// the linking ο of "μεθυλο" is dropped in "2-methylpentane" but kept in "fluorobenzene". Words
// without a key, such as "του", are written letter by letter in Latin, while a lone "η" stays an
// escape.
TEST(GreekToEnglish, Examples) {
  const unsigned el = LanguageGreek;
  // The escape row holds the same three letters that begin "αιθανόλη" and gives "eth", the start
  // of "ethanol", so text that arrives as markup follows the same path as converted UTF-8.
  const Example examples[] = {
      {el, "αιθανόλη", "ethanol", kFinal},
      {el, "μεθάνιο", "methane", kFinal},
      {el, "εξάνιο", "hexane", kFinal},
      {el, "2-μεθυλοπεντάνιο", "2-methylpentane", kFinal},
      {el, "αιθυλοβενζόλιο", "ethylbenzene", kFinal},
      {el, "φθοροβενζόλιο", "fluorobenzene", kFinal},
      {el, "βενζόλιο", "benzene", kFinal},
      {el, "φαινόλη", "phenol", kFinal},
      {el, "νερό", "water", kFinal},
      {el, "θείο", "sulfur", kFinal},
      {el, "ασβέστιο", "calcium", kFinal},
      {el, "κάλιο", "potassium", kFinal},
      {el, "ιώδιο", "iodine", kFinal},
      {el, "μεθάνιο; νερό", "methane; water", kFinal},
      {el, "χλωρίδιο του νατρίου", "chloride toy natrioy", kFinal},
      {el, "η", "\\u03b7", kFinal},
      // A folded capital alpha arrives as an escape.
      {el, "\\u03b1\\u03b9\\u03b8", "eth", kMarkup},
      {el, "$e$x", "e$x", kMarkup},
  };
  CHECK_EXAMPLES(examples);
}

}  // namespace
