// Worked examples of each language. Outputs are byte strings: "\xNN" is one
// Latin-1 byte (written as its own literal), "\\uXXXX" six ASCII characters of
// the name markup.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "xqiupac/xqfromenglish.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

using XqIUPAC::TranslateFromEnglish;

// Both members point at string literals, which live for the whole run, so an Example owns nothing
// and can be copied freely. The expected text is compared byte by byte up to its terminating zero.
struct Example {
  const char* text;
  const char* expected;
};

// The array behind the braced list lives until the call ends, which is long enough because the
// loop finishes inside it. EXPECT_EQ lets the remaining examples run after a mismatch, and the
// message gives the code and the input, as one failing line number stands for the whole table.
void ExpectExamples(int code, std::initializer_list<Example> examples) {
  for (const Example& e : examples)
    EXPECT_EQ(TranslateFromEnglish(e.text, code), e.expected) << "code " << code << ": " << e.text;
}

// The markup form of a UTF-8 text: every character above U+007F as "\u"
// and four lower-case hexadecimal digits (the form of the markup writers).
std::string Markup(const std::string& utf8) {
  // The input must be complete, well-formed UTF-8 with characters no higher than U+FFFF: the lead
  // byte alone decides how many bytes are read, and the continuation bytes are taken without a
  // check. The Cyrillic, Chinese and Japanese literals of the callers meet this. An empty text
  // gives an empty result.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // Plain char may be signed, in which case a lead byte such as 0xD0 would be negative, pass the
    // test for ASCII below and be copied raw. The cast keeps it at 208.
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    unsigned code = 0;
    if (b >= 0xE0) {
      // Three bytes carry 4, 6 and 6 bits. U+6C34 is stored as E6 B0 B4: 6 shifted by 12 gives
      // 0x6000, 0x30 shifted by 6 gives 0xC00, and 0x34 completes 0x6C34. Masking with an unsigned
      // constant also drops the sign bits of a negative char.
      code = ((b & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
      i += 3;
    } else {
      // Two bytes carry 5 and 6 bits. The Cyrillic letter U+0430 is stored as D0 B0: 0x10 shifted
      // by 6 gives 0x400, and 0x30 completes 0x430.
      code = ((b & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
      i += 2;
    }
    // An escape takes six characters and a terminating zero, seven of the eight bytes. The
    // three-byte branch yields 0xFFFF at most, so the number never needs a fifth digit.
    char escape[8];
    // The padding to four digits matters for Cyrillic: 0x430 has to become "0430", because the
    // translator's escapes have a fixed length of six characters.
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    out += escape;
  }
  return out;
}

TEST(FromEnglishPortuguese, Examples) {
  // The h is dropped at the start of "hexane" and also inside "cyclohexane", and "th" becomes "t",
  // while the "ph" of "phenyl" stays. A capital first letter is kept and the rest of the word is
  // still translated: "Methane" gives "Metano". The empty text and the unknown "xyz" come back as
  // they are.
  ExpectExamples(XqIUPAC::LanguagePortuguese,
                 {
                     {"methane", "metano"},
                     {"Methane", "Metano"},
                     {"ethanol", "etanol"},
                     {"hexane", "exano"},
                     {"cyclohexane", "cicloexano"},
                     {"water; methanol", "\xE1" "gua; metanol"},
                     {"dimethyl ether", "dimetil eter"},
                     {"thiophene", "tiophene"},
                     {"anethole", "anotole"},
                     {"phenyl", "phenil"},
                     {"benzene", "benzeno"},
                     {"", ""},
                     {"xyz", "xyz"},
                 });
}

TEST(FromEnglishFrench, Examples) {
  // A final " acid" moves to the front as "acide ", so "acetic acid" gives "acide" plus the
  // translated adjective, and " acid" alone leaves nothing behind the blank. "carbon" and "tin"
  // are translated when they fill a whole component, at the end of the text or before a semicolon,
  // and stay English in "carbon dioxide" and "tin chloride". "sulfuric" has to win over the
  // shorter "sulfur", or the acid would begin with "soufre". "acetaldehyde" is one English word
  // that becomes two in reversed order.
  ExpectExamples(XqIUPAC::LanguageFrench,
                 {
                     {"acetic acid", "acide ac\xE9tique"},
                     {"benzoic acid; water", "acide benzo\xEFque; eau"},
                     {"sulfuric acid", "acide sulfurique"},
                     {" acid", "acide "},
                     {"carbon", "carbone"},
                     {"carbon;", "carbone; "},
                     {"tin", "\xE9tain"},
                     {"carbon dioxide", "carbon dioxide"},
                     {"tin chloride", "tin chloride"},
                     {"methyl", "m\xE9thyl"},
                     {"methyl alcohol", "m\xE9thylealcool"},
                     {"diethyl ketone", "di\xE9thyleketone"},
                     {"methanol", "m\xE9thanol"},
                     {"ethylene glycol", "\xE9thyl\xE8ne glycol"},
                     {"p-xylene", "p-xyl\xE8ne"},
                     {"methoxyethane", "m\xE9thoxy\xE9thane"},
                     {"cyclohexane ketone", "cyclohexanec\xE9tone"},
                     {"sulfur", "soufre"},
                     {"sulfurous acid", "acide soufreous"},
                     {"iron; lead", "fer; plomb"},
                     {"acetaldehyde", "ald\xE9hyde ac\xE9tique"},
                 });
}

TEST(FromEnglishRomanian, Examples) {
  // Words without a translation pass through, so "sodium chloride" changes in its first half
  // alone. "tin" must fill its component: "tin" and "tin;" are translated, "tin chloride" is not.
  // "platinum" has no such condition and is replaced before "(IV)" too. The letter U+0103 lies
  // outside Latin-1 and is therefore written as an escape.
  ExpectExamples(XqIUPAC::LanguageRomanian,
                 {
                     {"sodium chloride", "sodiu chloride"},
                     {"nitrogen dioxide", "azot dioxide"},
                     {"gold; silver", "aur; argint"},
                     {"water", "ap\\u0103"},
                     {"platinum(IV) oxide", "platin\\u0103(IV) oxide"},
                     {"tin", "staniu"},
                     {"tin;", "staniu; "},
                     {"tin chloride", "tin chloride"},
                     {"ethanol", "ethanol"},
                     {"sulfuric acid", "sulfic acid"},
                 });
  // Two letters and one escape of six characters make 8 bytes. The size shows that U+0103 arrives
  // as ASCII markup; as raw UTF-8 it would take two bytes and the result would be 4 long.
  EXPECT_EQ(TranslateFromEnglish("water", XqIUPAC::LanguageRomanian).size(), 8u);
}

// Byte escapes are closed before letters that are also hexadecimal digits. An escape takes in each
// hex digit that follows, so "\xE1" written together with "cido" would be read as 0xE1C, which
// does not fit a char.
TEST(FromEnglishSpanish, Examples) {
  // A salt word at the end of a component moves to the front with "de": "sodium chloride" gives
  // "cloruro de sodio". With text behind it, as in "x chloride y", it is translated in place. Of
  // two salt words the last one moves, so "sodium chloride hydrochloride" starts with "clorhidrato
  // de" and keeps "cloruro" at its end. The ending "yl" gains an o when it closes the component
  // ("metilo") and none before a moved salt word ("cloruro de metil"). Each component is handled
  // by itself, as "allyl;allyl x" shows.
  ExpectExamples(XqIUPAC::LanguageSpanish,
                 {
                     {"sodium chloride", "cloruro de sodio"},
                     {"acetic acid; water", "\xE1" "cido ac\xE9" "tico; agua"},
                     {"methyl", "metilo"},
                     {"methyl;x", "metilo; x"},
                     {"methyl chloride", "cloruro de metil"},
                     {"benzoyl chloride", "cloruro de benzo\xED" "l"},
                     {"methyl chloride; ethyl bromide", "cloruro de metil; bromuro de etil"},
                     {"sodium chloride hydrochloride", "clorhidrato de sodio cloruro"},
                     {"x chloride y", "x cloruro y"},
                     {" acid", "\xE1" "cido "},
                     {"carbon", "carbono"},
                     {"carbon monoxide", "carbono mon\xF3" "xido"},
                     {"chloroform x", "cloroformox"},
                     {"furan ring", "furanoring"},
                     {"carbonyl", "carbonilo"},
                     {"tin", "esta\xF1" "o"},
                     {"tin(II) chloride", "cloruro de tin(II)"},
                     {"myristic acid", "\xE1" "cido miristico"},
                     {"sodium hypoiodite", "hipojodito de sodio"},
                     {"acetyl chloride", "cloruro de ac\xE9" "til"},
                     {"allyl;allyl x", "alilo; alil x"},
                     {"benzyl", "bencilo"},
                     {"styryl", "estirilo"},
                     {"SODIUM CHLORIDE", "SODIUM CHLORIDE"},
                     {"Sodium chloride", "cloruro de Sodio"},
                 });
}

// High bytes of the input such as 0xE9 belong to no key and are copied, here and in the other
// tables with a "caf\xE9" example.
TEST(FromEnglishDutch, Examples) {
  // "acid" becomes "zuur" and is joined to the word before it, and "oic acid" is replaced as a
  // whole: "hexanedioic acid" gives "hexaandi" plus "zuur". The blank also goes before "sulfate"
  // but stays in "carbon dioxide". "pyrrole" is translated at the end of a component and left
  // alone before "-2-carbaldehyde"; "boron" behaves likewise. In "Acetic acid" the capital misses
  // the key for the whole name, yet " acid" still matches, which gives "Aceticzuur" and not a form
  // of "azijnzuur".
  ExpectExamples(XqIUPAC::LanguageDutch,
                 {
                     {"acetic acid", "azijnzuur"},
                     {"sodium sulfate", "natriumsulfat"},
                     {"copper(II) sulfate", "koper(II)sulfat"},
                     {"hexanedioic acid", "hexaandizuur"},
                     {"naphthalene-2-carboxylic acid", "naftaleen-2-carbonzuur"},
                     {"2-chlorobutane", "2-chloorbutaan"},
                     {"propene", "propeen"},
                     {"butan-2-one", "butan-2-on"},
                     {"pyrrole", "pyrrool"},
                     {"pyrrole;water", "pyrrool; water"},
                     {"pyrrole-2-carbaldehyde", "pyrrole-2-carbaldehyde"},
                     {"phthalic anhydride", "ftaalic anhydride"},
                     {"boron trifluoride", "boron trifluoride"},
                     {"boron;", "boor; "},
                     {"sulfuric acid", "zwaveliczuur"},
                     {"carbon dioxide", "koolstof dioxide"},
                     {"Acetic acid", "Aceticzuur"},
                     {"ethanol", "ethanol"},
                     {"benzoic acid", "benzo\xEB" "zuur"},
                     {"caf\xE9", "caf\xE9"},
                 });
}

TEST(FromEnglishDanish, Examples) {
  // "hydrogen cyanide" has a name of its own when it fills the component; with " x" behind it the
  // two words are translated separately and joined. "arsenic" and "sulfur" follow the same rule of
  // filling the component and stay English before an oxide. A final e is dropped where the ending
  // really ends: "propan-1-amine" loses it, "amines" does not, because an s follows. "oic acid"
  // goes as a unit, so "hexanoic acid" becomes "hexansyre", while "carboxylic acid" keeps its
  // "ic". Both spellings of caesium lead to the same output.
  ExpectExamples(XqIUPAC::LanguageDanish,
                 {
                     {"acetic acid", "eddikesyre"},
                     {"potassium cyanide", "kaliumcyanid"},
                     {"hexanoic acid", "hexansyre"},
                     {"hydrogen cyanide; water", "bl\xE5" "syre; vand"},
                     {"hydrogen cyanide x", "hydrogencyanid x"},
                     {"2-chlorobutane", "2-chlorbutan"},
                     {"ethene", "ethen"},
                     {"propan-1-amine", "propan-1-amin"},
                     {"amines", "amines"},
                     {"pyridine-2-carboxylic acid", "pyridin-2-carboxylicsyre"},
                     {"heneicosane", "heneicosan"},
                     {"heneicosene", "heneicosen"},
                     {"arsenic", "arsen"},
                     {"arsenic trioxide", "arsenic trioxide"},
                     {"sulfur;", "svovl; "},
                     {"sulfur dioxide", "sulfur dioxide"},
                     {"sulfuric acid", "sulfuricsyre"},
                     {"caesium chloride", "c\xE6sium chloride"},
                     {"cesium", "c\xE6sium"},
                     {"Boron", "Boron"},
                     {"aniline;x", "anilin; x"},
                     {"ethanol", "ethanol"},
                     {"caf\xE9", "caf\xE9"},
                 });
}

TEST(FromEnglishGreek, Examples) {
  // Known words and endings come first, and what remains is transliterated letter by letter. "Hex"
  // shows the letters alone: the capital H stays and "ex" becomes two Greek letters, while
  // "hexane" is matched as a name and loses its h. Pairs go before single letters, so "thh" is
  // theta followed by an untouched h. In "quivw" the i alone has a Greek letter. "a;b" and "a; b"
  // give the same text: the blank after a semicolon is added when absent and not doubled when
  // present.
  ExpectExamples(XqIUPAC::LanguageGreek,
                 {
                     {"sodium chloride",
                      "\\u03bd\\u03ac\\u03c4\\u03c1\\u03b9\\u03bf \\u03c7\\u03bb\\u03c9\\u03c1\\u03af\\u03b4\\u03b9\\u03bf"},
                     {"hydroxy", "h\\u03c5\\u03b4\\u03c1\\u03bf\\u03be\\u03c5"},
                     {"sulfur", "\\u03b8\\u03b5\\u03af\\u03bf"},
                     {"sulphur", "\\u03b8\\u03b5\\u03af\\u03bf"},
                     {"Hex", "H\\u03b5\\u03be"},
                     {"quivw", "qu\\u03b9vw"},
                     {"thh", "\\u03b8h"},
                     {"$a", "$\\u03b1"},
                     {"a;b", "\\u03b1; \\u03b2"},
                     {"a; b", "\\u03b1; \\u03b2"},
                     {"hexane", "\\u03b5\\u03be\\u03ac\\u03bd\\u03b9\\u03bf"},
                     {"cyclohexane", "\\u03ba\\u03c5\\u03ba\\u03bb\\u03bf\\u03b5\\u03be\\u03ac\\u03bd\\u03b9\\u03bf"},
                     {"methanol", "\\u03bc\\u03b5\\u03b8\\u03b1\\u03bd\\u03cc\\u03bb\\u03b7"},
                     {"ethanol", "\\u03b1\\u03b9\\u03b8\\u03b1\\u03bd\\u03cc\\u03bb\\u03b7"},
                     {"caf\xE9", "\\u03ba\\u03b1\\u03c6\xE9"},
                 });
  // The text's own markup escapes are kept whole (the letters of "\u03b1" are
  // not transliterated); the rest of the word is.
  const std::string pinene = TranslateFromEnglish("\\u03b1-pinene", XqIUPAC::LanguageGreek);
  // A search backwards from position 0 can match at the start alone, so this is a test for the
  // prefix. It fails separately from the full comparison below and tells a damaged escape from a
  // wrong word.
  EXPECT_EQ(pinene.rfind("\\u03b1-", 0), 0u) << pinene;
  // After the kept escape and hyphen come pi, iota and nu for "pin", then the ending "ene" as
  // accented epsilon, nu, iota and omicron.
  EXPECT_EQ(pinene, "\\u03b1-\\u03c0\\u03b9\\u03bd\\u03ad\\u03bd\\u03b9\\u03bf");
}

TEST(FromEnglishSlovak, Examples) {
  ExpectExamples(XqIUPAC::LanguageSlovak,
                 {
                     {"acetic acid", "kyselina octov\xE1"},
                     {"acetic acid; formic acid", "kyselina octov\xE1; kyselina mrav\\u010dia"},
                     {"ethanoic acid", "kyselina et\xE1nov\xE1"},
                     {"acetic acid ethyl ester", "kyselina octov\xE1 etyl ester"},
                     {"benzene acidic", "kyselina benz\xE9nic"},
                     {"x acid;y acid", "kyselina x; kyselina y"},
                     {" acid acid", "kyselina kyselina "},
                     {" acid", "kyselina "},
                     {"acid", "acid"},
                     {"acidic", "acidic"},
                     {"hydrogen cyanide", "kyanovod\xEDk"},
                     {"hydrogen", "vod\xEDk"},
                     {"copper", "med'"},
                     {"mercury", "ortut'"},
                     {"carbon", "uhl\xEDk"},
                     {"carbon dioxide", "carbon dioxide"},
                     {"carbonic acid", "kyselina uhli\\u010dit\xE1"},
                     {"thiophene", "tiof\xE9n"},
                     {"thiophen-2-yl", "tiof\xE9n-2-yl"},
                     {"tin;x", "c\xEDn; x"},
                     {"tin chloride", "tin chloride"},
                     {"tin\xE9", "tin\xE9"},
                     {"methane", "met\xE1n"},
                     {"ethan-1-ol", "et\xE1n-1-ol"},
                     {"cyclohexane", "cyklohex\xE1n"},
                     {"quinoline", "chinol\xEDn"},
                     {"propan-2-one", "prop\xE1n-2-\xF3n"},
                     {"ethanone", "etan\xF3n"},
                     {"sodium chloride", "sod\xEDk chloride"},
                     {"hydrogen chloride", "vod\xEDk chloride"},
                     {"\\u00e9thane", "\\u00e9th\xE1n"},
                     {"Ethane", "Eth\xE1n"},
                 });
}

// "hydrogen cyanide" above and "formic acid" here are names translated as a whole; the general
// rules apply to names that have no such entry.
TEST(FromEnglishIrish, Examples) {
  // "acid" moves to the front as "searbh " when the component ends with it. Text behind it, even
  // the one blank in "acetic acid ;water", leaves it in place and in English. Of the two blanks in
  // "acetic  acid" one goes with the moved word and the other stays at the end. "formic acid" is
  // different: its fixed translation also holds before " solution". Empty components survive, so
  // ";;" becomes "; ; ". An adjective with no translation, such as "ethanoic", is kept behind
  // "searbh". Spelling variants such as "aluminum" and "cesium" share the output of the longer
  // forms.
  ExpectExamples(XqIUPAC::LanguageIrish,
                 {
                     {"acetic acid", "searbh aiceatach"},
                     {"ethanoic acid", "searbh ethanoic"},
                     {"acetic  acid", "searbh aiceatach "},
                     {"sulfuric acid", "searbh ruibheach"},
                     {"carbonic acid", "searbh carb\xF3nach"},
                     {"hydrochloric acid", "searbh hiodrocl\xF3rach"},
                     {"acetic acid; water", "searbh aiceatach; uisce"},
                     {"acetic acid;acetone", "searbh aiceatach; aiceat\xF3n"},
                     {"acetic acid;;water", "searbh aiceatach; ; uisce"},
                     {"acetic acid ;water", "aiceatach acid ; uisce"},
                     {" acid", "searbh "},
                     {"acid", "acid"},
                     {"acid;", "acid; "},
                     {"acetic acid solution", "aiceatach acid solution"},
                     {"formic acid", "aig\xE9" "ad seang\xE1nach"},
                     {"formic acid solution", "aig\xE9" "ad seang\xE1nach solution"},
                     {"formic acid; formic", "aig\xE9" "ad seang\xE1nach; seang\xE1nach"},
                     {"sodium chloride", "s\xF3idiam cl\xF3r\xED" "d"},
                     {"hydrogen chloride", "hidrigin cl\xF3r\xED" "d"},
                     {"calcium carbonate", "cailciam carb\xF3n\xE1it"},
                     {"carbon monoxide", "carb\xF3n monocsa\xED" "d"},
                     {"sulfur dioxide", "sulfar diocsa\xED" "d"},
                     {"hexane", "heicse\xE1n"},
                     {"propanone", "propan\xF3n"},
                     {"cyclohexane", "cycloheicse\xE1n"},
                     {"ununbium", "ununbiam"},
                     {"rutherfordium", "rutherfordiam"},
                     {"tin", "st\xE1n"},
                     {"tin chloride", "tin cl\xF3r\xED" "d"},
                     {"aluminium", "al\xFAmanam"},
                     {"aluminum", "al\xFAmanam"},
                     {"caesium", "caeisiam"},
                     {"cesium", "caeisiam"},
                     {"praseodymium", "prais\xE9idimiam"},
                     {"praeseodymium", "prais\xE9idimiam"},
                     {"methanol", "methanol"},
                     {"ethyl acetate", "eitil acet\xE1it"},
                     {"lead(II) nitrate", "luaidhe(II) n\xEDotr\xE1it"},
                     {"2-chloropropane", "2-cl\xF3roprop\xE1n"},
                     {"Benzene", "Benz\xE9in"},
                     {"caf\\u00e9ine", "caf\\u00e9\xEDn"},
                 });
}

// Two words can move here, which makes their order part of the expected result.
TEST(FromEnglishWelsh, Examples) {
  // With "acetic acid anhydride" the anhydride ends up in front of the acid: taking it off leaves
  // "acetic acid", whose acid then moves as well. In "acid anhydride" the remaining "acid" has no
  // blank before it and stays. With " solution" behind them neither moves nor is translated.
  // "ethanoate" changes its ending at the end of a component and not before " ester". "di" becomes
  // "deu" and softens the c that follows, so "dichloromethane" starts with "deugloro". "tin" is
  // the metal when it stands alone; in "tin(IV) oxide" it is left as it is.
  ExpectExamples(XqIUPAC::LanguageWelsh,
                 {
                     {"acetic acid", "asid asetig"},
                     {"benzoic acid", "asid bensoic"},
                     {"propanoic acid", "asid propanoig"},
                     {"propanedioic acid", "asid propandeuoig"},
                     {"acetic acid; acetic anhydride", "asid asetig; anhydrid asetig"},
                     {"acetic anhydride", "anhydrid asetig"},
                     {"acetic acid anhydride", "anhydrid asid asetig"},
                     {"acetic acid anhydride solution", "asetig acid anhydride solution"},
                     {"acid anhydride", "anhydrid acid"},
                     {" acid", "asid "},
                     {" anhydride;", "anhydrid ; "},
                     {"acid", "acid"},
                     {"acetic acid ; water", "asetig acid ; d\\u0175r"},
                     {"water", "d\\u0175r"},
                     {"iodine", "\xEF" "odin"},
                     {"manganese", "mangan\xEEs"},
                     {"pyridine", "pyrideune"},
                     {"diethyl ether", "deuethyl ether"},
                     {"carbon dioxide", "carbon deuocsid"},
                     {"diiodide", "deuiodid"},
                     {"dichloromethane", "deugloromethan"},
                     {"1,3,5-triazine", "1,3,5-triasin"},
                     {"but-2-ene", "biwt-2-en"},
                     {"ethanethioic acid", "asid ethanthioig"},
                     {"ethyl ethanoate", "ethyl ethanoad"},
                     {"ethanoate ester", "ethanoate ester"},
                     {"ethyne", "ethyne"},
                     {"ammonium chloride", "amonium clorid"},
                     {"sodium chloride", "sodiwm clorid"},
                     {"sulfide", "sylffide"},
                     {"acetone", "asetone"},
                     {"epoxy", "epocsi"},
                     {"phenoxy", "ffenocsi"},
                     {"tin", "tun"},
                     {"tin(IV) oxide", "tin(IV) ocsid"},
                     {"Benzene", "Benzen"},
                     {"caf\\u00e9ine", "caf\\u00e9in"},
                 });
}

TEST(FromEnglishItalian, Examples) {
  // "acid" moves to the front at the end of a component and is translated in place elsewhere, so
  // "acetic acid solution" keeps its order; unlike the Irish and Welsh rules, a bare "acid" is
  // translated too. The endings depend on what follows: "methyl" alone gives "metile" but "metil"
  // before a blank, even in "ethyl ;x", and "ethanol" gains its final o when nothing follows.
  // Longer keys must win: "hydrochloride" is "cloridrato", not a prefix before "cloruro", and
  // "carbonyl" is not "carbon" with a rest. Initial h is dropped in "hexane" and "heptane".
  ExpectExamples(XqIUPAC::LanguageItalian,
                 {
                     {"acetic acid", "acido acetico"},
                     {"hydrochloric acid", "acido cloridrico"},
                     {"amino acid", "acido ammino"},
                     {"sulfuric acid", "acido solforico"},
                     {"phthalic acid", "acido ftalica"},
                     {"heptanoic acid", "acido eptanoico"},
                     {"acetic acid solution", "acetico acido solution"},
                     {"acid", "acido"},
                     {"acid;", "acido; "},
                     {" acid", "acido "},
                     {"sodium chloride", "sodio cloruro"},
                     {"benzoyl chloride", "benzoile cloruro"},
                     {"methyl", "metile"},
                     {"methyl chloride", "metil cloruro"},
                     {"methyl; ethyl", "metile; etile"},
                     {"ethyl ;x", "etil ; x"},
                     {"carbonyl", "carbonile"},
                     {"carbon", "carbonio"},
                     {"carbon;carbon", "carbonio; carbonio"},
                     {"carbon monoxide", "carboniomonoxide"},
                     {"carbon  dioxide", "carbonio dioxide"},
                     {"ethanol", "etanolo"},
                     {"ethanol solution", "etanol solution"},
                     {"indole", "indolo"},
                     {"arsenic acid", "acido arsenic"},
                     {"hexane", "esano"},
                     {"cyclohexane", "cicloesano"},
                     {"heptane", "eptano"},
                     {"heptanal", "eptanal"},
                     {"octanol", "ottanolo"},
                     {"methanol", "metanolo"},
                     {"ethyne", "etino"},
                     {"ethylene glycol", "etileno glicol"},
                     {"fluorine", "fluoro"},
                     {"fluorobenzene", "fluobenzeno"},
                     {"propene", "propilene"},
                     {"quinoline", "chinolina"},
                     {"thiophene", "tiofene"},
                     {"acetone", "acetone"},
                     {"tin", "stagno"},
                     {"gelatin", "gelastagno"},
                     {"ununbium", "ununbio"},
                     {"ununquadium", "ununquadio"},
                     {"ununhexium", "ununhexio"},
                     {"ununoctium", "ununoctio"},
                     {"gadolinium", "gadolinio"},
                     {"gandolinium", "gadolinio"},
                     {"hydrochloride", "cloridrato"},
                     {"sulfite", "solfite"},
                     {"Benzene", "Benzeno"},
                     {"caf\\u00e9ine", "caf\\u00e9ina"},
                 });
}

// Whether two words are joined depends on the second word and on what follows it.
TEST(FromEnglishGerman, Examples) {
  // The blank before a salt word disappears when the component ends there: "sodium chloride" is
  // joined, "sodium chloride solution" is not. "alcohol" joins in both positions, while "carbon
  // dioxide" and "hydrogen sulfide" keep their blank. "hydrogen chloride" is a fixed name with its
  // parts reversed. "acetic anhydride" and "acetic acid anhydride" must give the same word. "oic
  // acid" is replaced together, so "propanoic acid" becomes "propan" plus the word for acid. Keys
  // are lower case, which leaves "ETHANOL" and "Acid" alone. Two blanks after a semicolon are
  // kept, and a missing one is added.
  ExpectExamples(XqIUPAC::LanguageGerman,
                 {
                     {"sodium chloride", "natriumchlorid"},
                     {"sodium chloride solution", "natrium chlorid solution"},
                     {"ethyl bromide;ethyl chloride", "ethylbromid; ethylchlorid"},
                     {"ethyl bromide solution", "ethyl bromid solution"},
                     {"ethyl alcohol solution", "ethylalkohol solution"},
                     {"benzoic acid; water", "benzoes\xE4ure; wasser"},
                     {"a;  b", "a;  b"},
                     {"carbon", "kohlenstoff"},
                     {"carbon dioxide", "kohlenstoff dioxid"},
                     {"carbon monoxide", "kohlenstoff monoxid"},
                     {"carbonate", "kohlenat"},
                     {"carbonyl chloride", "carbonylchlorid"},
                     {"tin", "zinn"},
                     {"tin chloride", "tinchlorid"},
                     {"tin(IV) oxide", "tin(IV)oxid"},
                     {"platinum", "platin"},
                     {"hydrogen chloride", "chlorwasserstoff"},
                     {"hydrogen sulfide", "wasserstoff sulfid"},
                     {"hydrogen", "wasserstoff"},
                     {"iodine", "jod"},
                     {"iodide", "iodid"},
                     {"propanoic acid", "propans\xE4ure"},
                     {"butane-1,4-dioic acid", "butan-1,4-dis\xE4ure"},
                     {"ethanethioic S-acid", "ethanthio-S-s\xE4ure"},
                     {"acetic anhydride", "essigs\xE4ureanhydrid"},
                     {"acetic acid anhydride", "essigs\xE4ureanhydrid"},
                     {"lactic acid", "milchs\xE4ure"},
                     {"zincate", "zincate"},
                     {"pinene", "pinne"},
                     {"ETHANOL", "ETHANOL"},
                     {"Acid", "Acid"},
                     {"2-chloropropane", "2-chlorpropan"},
                     {"caf\xE9\\u00e9", "caf\xE9\\u00e9"},
                 });
}

TEST(FromEnglishSwedish, Examples) {
  // Joining differs from the German rules: "ethyl chloride solution" loses its first blank
  // although text follows, and "carbon dioxide" is joined, while "iron oxide" and "hydrogen
  // peroxide" are not. "carbon" is "kol" alone and in the dioxide but "karbon" inside "carbonyl",
  // "carbonate" and "carbonic", so the longer words have to be tried first. "icosane" and
  // "eicosane" meet in one output, and "heneicosane" must not gain a second e. "qu" is no key by
  // itself: "quinoline" starts with k, "quadium" is unchanged. "sec" changes its c, "tert" stays.
  ExpectExamples(XqIUPAC::LanguageSwedish,
                 {
                     {"sodium chloride", "natriumklorid"},
                     {"sodium", "natrium"},
                     {"sodium;water", "natrium; vatten"},
                     {"ethyl chloride solution", "etylklorid solution"},
                     {"diethyl ether", "dietyleter"},
                     {"iron oxide", "j\xE4rn oxid"},
                     {"calcium carbonate", "kalciumkarbonat"},
                     {"lithium aluminum hydride", "litiumaluminium hydrid"},
                     {"nitrogen dioxide", "kv\xE4ve dioxid"},
                     {"propanoic acid", "propansyra"},
                     {"ethanoic acid", "etansyra"},
                     {"sulfuric acid", "svavelsyra"},
                     {"acetic acid", "\xE4ttiksyra"},
                     {"benzoic acid", "bensoesyra"},
                     {"carbon", "kol"},
                     {"carbon dioxide", "koldioxid"},
                     {"carbonyl", "karbonyl"},
                     {"carbonate", "karbonat"},
                     {"carbonic acid", "karbonsyra"},
                     {"tin", "tenn"},
                     {"tin chloride", "tinklorid"},
                     {"hydrogen chloride", "v\xE4teklorid"},
                     {"hydrogen peroxide", "v\xE4te peroxid"},
                     {"ethyl acetate", "etyl acetat"},
                     {"icosane", "eikosan"},
                     {"eicosane", "eikosan"},
                     {"heneicosane", "heneikosan"},
                     {"quinoline", "kinolin"},
                     {"quadium", "quadium"},
                     {"tert-butyl", "tert-butyl"},
                     {"sec-butyl", "sek-butyl"},
                     {"pinene", "pinne"},
                     {"ETHANOL", "ETHANOL"},
                     {"but-2-yne", "but-2-yn"},
                     {"caf\xE9\\u00e9", "caf\xE9\\u00e9"},
                 });
}

TEST(FromEnglishHungarian, Examples) {
  // A salt or class word is tied to the word before it with a hyphen, and just that one blank
  // changes: "methyl ethyl ketone" gives "metil etil-keton". A hyphen already in the text, as in
  // "ethyl-acetate", is dropped. Blanks before "dioxide" or a locant stay. "ate" is translated at
  // the end of a word, so the plural "nitrates" is left alone. "carbon" and "tin" have their own
  // names when alone, while "carbonate" and "tin chloride" use the chemical stem.
  // "selenophen-2-yl" has the accented stem and "thiophen-2-yl" the plain one, so the two parents
  // cannot share one rule. Letters outside Latin-1, such as U+0151, appear as escapes.
  ExpectExamples(XqIUPAC::LanguageHungarian,
                 {
                     {"sodium chloride", "n\xE1trium-klorid"},
                     {"ethyl alcohol", "etil-alkohol"},
                     {"methyl ethyl ketone", "metil etil-keton"},
                     {"ethyl bromide", "etil-bromid"},
                     {"acetone oxime", "aceton-oxim"},
                     {"benzoic acid", "benzoesav"},
                     {"ethyl acetate", "etil-acet\xE1t"},
                     {"ethyl-acetate", "etilacet\xE1t"},
                     {"methyl", "metil"},
                     {"methanethiol", "met\xE1ntiol"},
                     {"phenylhydrazine", "fenilhidrazin"},
                     {"sulfuric acid", "szulfursav"},
                     {"indole", "indol"},
                     {"nitrate", "nitr\xE1t"},
                     {"indole-3-acetic acid", "indol-3-ecetsav"},
                     {"pyridine 1-oxide", "piridin 1-oxid"},
                     {"nitrates", "nitrates"},
                     {"carbon dioxide", "karbon dioxid"},
                     {"carbonate", "karbon\xE1t"},
                     {"chloroformyl", "kl\xF3rformil"},
                     {"naphthalen-1-ol", "naftalin-1-ol"},
                     {"acetic acid", "ecetsav"},
                     {"propanoic acid", "prop\xE1nsav"},
                     {"ethanethioic O-acid", "et\xE1ntio-O-sav"},
                     {"pyridine-2-carboxylic acid", "piridin-2-karbonsav"},
                     {"succinic acid", "borosty\xE1nk\\u0151sav"},
                     {"curium", "k\\u0171rium"},
                     {"carbon", "sz\xE9n"},
                     {"tin", "\xF3n"},
                     {"tin chloride", "tin-klorid"},
                     {"butan-2-one", "but\xE1n-2-on"},
                     {"butan-2-one oxime", "but\xE1n-2-on-oxim"},
                     {"prop-1-ene", "prop-1-\xE9n"},
                     {"propan-2-ol", "prop\xE1n-2-ol"},
                     {"thiophene", "tiof\xE9n"},
                     {"selenophen-2-yl", "szelenof\xE9n-2-il"},
                     {"thiophen-2-yl", "tiofen-2-il"},
                     // The thiophene parent before a blank writes its blank again.
                     {"thiophen 1,1-dioxide", "tiof\xE9n 1,1-dioxid"},
                     {"ethane; water", "et\xE1n; v\xEDz"},
                     {"tert-butyl", "terc-butil"},
                     {"sec-butyl", "szek-butil"},
                     {"ETHANOL", "ETHANOL"},
                     {"caf\xE9\\u00e9", "caf\xE9\\u00e9"},
                 });
}

TEST(FromEnglishRussian, Examples) {
  // The expected text is kept as readable UTF-8 and converted at comparison, because the
  // translator returns escapes. This needs a compiler that stores narrow literals as UTF-8.
  struct Case {
    const char* text;
    const char* expectedUtf8;  // turned into markup
  };
  // Whole names come first, then word parts, then single letters. "sulfur" has three forms: alone,
  // before "(IV)" and as the adjective in "sulfuric acid". Letters that are locants stay Latin:
  // the a in "benzo[a]pyrene" and the b in "4b-x", though the o of "o-xylene" is converted. H
  // becomes the Cyrillic letter after a locant ("1H", "4aH") but not inside "BLAH"; other capitals
  // stay. The l directly after a dollar sign is kept, so "$lambda" is converted from its second
  // letter on. A lone s also stays Latin. Both Latin and Cyrillic letters of the same shape occur
  // here, so edit these strings with care.
  const Case cases[] = {
      {"acetic acid", "уксусная кислота"},
      {"ethanoic acid", "этановая кислота"},
      {"acidic", "кислотаик"},
      {"sulfur", "сера"},
      {"tin", "олово"},
      {"hydrogen sulfide", "сероводород"},
      {"carbon disulfide", "сероуглерод"},
      {"hydrogen chloride", "водород члориде"},
      {"carbon dioxide", "карбон диоксид"},
      {"sodium chloride", "натрий члориде"},
      {"sulfur(IV) oxide", "серы(IV) оксид"},
      {"sulfuric acid", "серная кислота"},
      {"tin(IV) chloride", "тин(IV) члориде"},
      {"rutherfordium", "резерфордий"},
      {"rutherford", "рутhерфорд"},
      {"arsenic acid", "арsеник кислота"},
      {"anthracene", "антhракене"},
      {"benzo[a]anthracene", "бензо[a]антhракене"},
      {"benzo[a]pyrene", "бензо[a]пирене"},
      {"m-cresol", "м-креsол"},
      {"4aH-carbazole", "4aН-карбазол"},
      {"o-xylene", "о-ксилене"},
      {"4b-x", "4b-кс"},
      {"tetrachloromethane", "тетрахлорометан"},
      {"cycloheptane", "циклогептан"},
      {"pyridine", "пиридин"},
      {"1H-indole", "1Н-индол"},
      {"propan-2-one", "пропан-2-он"},
      {"ethyne", "этине"},
      {"[BLAH]", "[BLAH]"},
      {"aBLAH", "аBLAH"},
      {"$l", "$l"},
      {"$lambda", "$lамбда"},
      {"$a-alanine", "$а-аланин"},
      {"s", "s"},
      {"N-methyl", "N-метил"},
      {"Aspirin", "Asпирин"},
      {"ethane;  water", "этан;  вода"},
      {"a;b", "а; б"},
  };
  // Markup leaves ASCII as it is, so the digits, brackets and Latin letters in the expected text
  // are compared directly.
  for (const Case& c : cases)
    EXPECT_EQ(TranslateFromEnglish(c.text, XqIUPAC::LanguageRussian), Markup(c.expectedUtf8)) << c.text;
  // This value is written out by hand and does not pass through Markup, so an error in that helper
  // cannot hide behind an equal error in the result.
  EXPECT_EQ(TranslateFromEnglish("acetic acid", XqIUPAC::LanguageRussian),
            "\\u0443\\u043a\\u0441\\u0443\\u0441\\u043d\\u0430\\u044f \\u043a\\u0438\\u0441\\u043b\\u043e\\u0442\\u0430");
  // A byte above 0x7F is no end of a component.
  EXPECT_EQ(TranslateFromEnglish("ine\xE9", XqIUPAC::LanguageRussian), "\\u0438\\u043d\\u0435\xE9");
  // The text's own escapes are kept whole rather than transliterated.
  EXPECT_EQ(TranslateFromEnglish("\\u00e9", XqIUPAC::LanguageRussian), "\\u00e9");
}

// Several endings take a linking o or an adjective ending, depending on the character that
// follows.
TEST(FromEnglishPolish, Examples) {
  // At the end of a component " acid" moves to the front as "kwas ", together with a prefix such
  // as "S-": "ethanethioic S-acid" starts with "S-kwas". With text behind it the order stays. "yl"
  // gains an o when more of the name follows, even a closing bracket or a blank, so "methyl" is
  // "metyl" but "2-methylpropane" contains "metylo"; after a hyphen, as in "furan-2-yl", it stays.
  // "ane" loses its e at the end or before a blank, becomes "ano" before a hyphen, and stays
  // before a comma or bracket. The high byte in "ane\xE9" is not an end either.
  ExpectExamples(XqIUPAC::LanguagePolish,
                 {
                     {"ethanoic acid", "kwas etanowy"},
                     {"ethanethioic S-acid", "S-kwas etanotiowy"},
                     {"x S-acid;y O-acid", "S-kwas x; O-kwas y"},
                     {"benzoic acid; acetic acid", "kwas benzoesowy; kwas octowy"},
                     {"acetic acid ethyl ester", "octowy kwas etylo ester"},
                     {"acid", "kwas"},
                     {" acid", "kwas "},
                     {" acid;", "kwas ; "},
                     {"yl", "yl"},
                     {"methyl", "metyl"},
                     {"methyl;", "metyl; "},
                     {"2-methylpropane", "2-metylopropan"},
                     {"methyl;ethyl", "metyl; etyl"},
                     {"ethyl acetate", "etylo octan"},
                     {"2-(3-chlorophenyl)pyridine", "2-(3-chlorofenylo)pirydyna"},
                     {"butanoyl chloride", "butanoilo chlorek"},
                     {"butanoyl", "butanoil"},
                     {"ethane", "etan"},
                     {"ethane 1", "etan 1"},
                     {"ethane diol", "etan diol"},
                     {"ethane-1", "etano-1"},
                     {"propane-1,2-diol", "propano-1,2-diol"},
                     {"ethanedioic acid", "kwas etanodiowy"},
                     {"ethane,", "etane,"},
                     {"ethane)", "etane)"},
                     {"ethanesulfonic acid", "kwas etanesulfonowy"},
                     {"methane", "metan"},
                     {"anethole", "anetol"},
                     {"pyranthrene-1-ol", "pirantren-1-ol"},
                     {"pyranthren-1-ol", "piranthren-1-ol"},
                     {"furan", "furan"},
                     {"furan-2-yl", "furano-2-yl"},
                     {"cadmium", "kadm"},
                     {"cadma", "kadma"},
                     {"cadmiate", "kadmiate"},
                     {"sulfur dioxide", "sulfur ditlenek"},
                     {"tin chloride", "cynachlorek"},
                     {"tin", "cyna"},
                     {"sodium chloride", "s\xF3" "d chlorek"},
                     {"benzoyl chloride", "benzoilu chlorek"},
                     {"hydrogen cyanide", "cyjanowodor"},
                     {"hydrogen", "wod\xF3r"},
                     {"carbonate", "w\\u0119glan"},
                     {"calcium", "wap\\u0144"},
                     // The text's own escapes are kept whole: "dec" inside one is
                     // not translated.
                     {"\\u0dec", "\\u0dec"},
                     {"\\u00e9thane", "\\u00e9than"},
                     {"Ethane", "Ethan"},
                     {"ane\xE9", "ane\xE9"},
                 });
}

// Name parts are replaced one by one, and parts without a translation stay in Latin letters beside
// the characters.
TEST(FromEnglishChinese, Examples) {
  struct Case {
    const char* text;
    const char* expectedUtf8;  // turned into markup
  };
  // "propan-2-ol" splits into stem, locant and suffix, and the hyphens and digits stay in place.
  // "carbon" needs a whole component; in "carbonyl" just the ending changes. "isocyanate" and
  // "sulfoxide" are taken as units. "ununpentium" must remain whole, although "pent" is the stem
  // translated in "pentane". The blank before a class word goes, the one between two substituents
  // stays: "tert-butyl methyl ether" keeps its first blank and loses its second. "(E)" and "trans"
  // yield the same character. A trailing blank, as in "acetic acid ", is preserved.
  const Case cases[] = {
      {"2-chloropropane", "2-氯丙烷"},
      {"propan-2-ol; water", "丙-2-醇; 水"},
      {"carbon", "碳"},
      {"carbon;", "碳; "},
      {"carbonyl", "carbon基"},
      {"carbon monoxide", "carbon monoxide"},
      {"ununpentium", "ununpentium"},
      {"ununpentium;", "ununpentium; "},
      {"pentane", "戊烷"},
      {"methyl isocyanate", "甲基异氰酸酯"},
      {"isocyanate", "异氰酸酯"},
      {"diethyl ether", "二乙基醚"},
      {"acetic acid ethyl ester", "醋酸 乙酯"},
      {"acetic acid ", "醋酸 "},
      {"(E)-but-2-ene", "(反)-丁-2-烯"},
      {"Ethanol", "反th醇"},
      {"tert-butanol", "叔丁醇"},
      {"tert-butyl methyl ether", "叔丁基 甲基醚"},
      {"tris(2-chloroethyl) phosphite", "三(2-氯乙基) 磷酸酯"},
      {"hexyl alcohol", "己基 alcoh醇"},
      {"trans-1,2-dichloroethene", "反-1,2-二氯乙烯"},
      {"propan-2-one", "丙-2-酮"},
      {"sulfur dioxide", "sulfur 二氧化物"},
      {"acridin-9-amine", "吖啶-9-胺"},
      {"acridinyl", "吖啶基"},
      {"octyl", "oct基"},
      {"acetic acid", "醋酸"},
      // Sulfoxide, not sulfone.
      {"sulfoxide", "亚砜"},
      {"dimethyl sulfoxide", "二甲基亚砜"},
  };
  // Each Chinese character in the expected text becomes one escape, so a name of three characters
  // is compared as 18 ASCII bytes.
  for (const Case& c : cases)
    EXPECT_EQ(TranslateFromEnglish(c.text, XqIUPAC::LanguageChinese), Markup(c.expectedUtf8)) << c.text;
  EXPECT_EQ(TranslateFromEnglish("acetic acid", XqIUPAC::LanguageChinese), "\\u918b\\u9178");
  // One character gives one escape; this and the line above are fixed by hand, independently of
  // Markup.
  EXPECT_EQ(TranslateFromEnglish("carbon", XqIUPAC::LanguageChinese), "\\u78b3");
  EXPECT_EQ(TranslateFromEnglish("caf\xE9", XqIUPAC::LanguageChinese), "caf\xE9");
  // The text's own escapes are kept whole: neither "dec" nor the "E" of an
  // upper-case escape is translated inside them.
  EXPECT_EQ(TranslateFromEnglish("\\u1dec", XqIUPAC::LanguageChinese), "\\u1dec");
  EXPECT_EQ(TranslateFromEnglish("\\u00E9", XqIUPAC::LanguageChinese), "\\u00E9");
}

// Parent names are keyed with and without their final "e", with one output.
TEST(FromEnglishChinese, ParentNamesWithAndWithoutFinalE) {
  // The names are listed without the e, which is appended for the second call. This form occurs in
  // names with a suffix, such as "acridin-9-amine", so a new parent needs both keys.
  for (const char* parent : {"acridin", "anthracen", "azulen", "pyridin", "quinolin", "thiophen", "naphthalen"}) {
    const std::string withE = std::string(parent) + "e";
    // If the longer key were absent, the e would be left over behind the translated stem and the
    // two results would differ.
    EXPECT_EQ(TranslateFromEnglish(parent, XqIUPAC::LanguageChinese),
              TranslateFromEnglish(withE.c_str(), XqIUPAC::LanguageChinese))
        << parent;
    const std::string out = TranslateFromEnglish(parent, XqIUPAC::LanguageChinese);
    // A translated parent consists of whole escapes: two characters for "acridin" give 12 bytes,
    // and one leftover Latin letter would make it 13. The prefix test is needed as well, since an
    // empty result also has a size divisible by 6.
    EXPECT_TRUE(out.size() % 6 == 0 && out.rfind("\\u", 0) == 0) << parent << " " << out;
  }
}

// What is not a known word is spelled in katakana by syllables, so a consonant is read together
// with the vowel after it.
TEST(FromEnglishJapanese, Examples) {
  struct Case {
    const char* text;
    const char* expectedUtf8;  // turned into markup
  };
  // Syllables depend on their neighbours: "tin" alone is the metal, but in "tinol" its n joins the
  // o. A consonant with no vowel gets a syllable of its own, as the c of "4c" does, and the x in
  // "wax" stays Latin. The blank between the parts of a salt becomes "=", while "thymol blue"
  // keeps a blank and "dewar benzene" loses it. Common acids have their own characters; systematic
  // ones combine a katakana stem with the character for acid, with the one for two before it in
  // "hexanedioic acid". Ring letters in brackets, "N,N" and "$l" are not spelled out.
  const Case cases[] = {
      {"acetic acid", "酢酸"},
      {"sodium chloride", "ナトリウム=クロリド"},
      {"iron(III) chloride", "鉄(III)=クロリド"},
      {"tin", "スズ"},
      {"tinol", "チノール"},
      {"none", "ノン"},
      {"nonene", "ノネン"},
      {"but-2-ene", "ブタ-2-エン"},
      {"4c", "4ク"},
      {"benzo[a]pyrene", "ベンゾ[a]ピレン"},
      {"acid;  water", "酸; =水"},
      {"thymol blue", "チモール ブルエ"},
      {"wax", "ワx"},
      {"ahx", "アーx"},
      {"N,N-dimethylformamide", "N,N-ジメチルホルムアミド"},
      {"$a-pinene", "$ア-ピネン"},
      {"$l", "$l"},
      {"a;b", "ア; ブ"},
      {"cobalt", "コバルト"},
      {"calcium", "カルシウム"},
      {"methanol", "メタノール"},
      {"propanal", "プロパナル"},
      {"methylal", "メチルアール"},
      {"ethanal", "エタナル"},
      {"carbon(", "カルボン("},
      {"m-xylene", "ム-キシレン"},
      {"dewar benzene", "デュワーベンゼン"},
      {"benzoic acid", "安息香酸"},
      {"propionic acid", "プロピオン酸"},
      {"propanoic acid", "プロパン酸"},
      {"hexanedioic acid", "ヘキサン二酸"},
      {"ethylenediaminetetraacetic acid", "エチレンジアミン四酢酸"},
      {"sulfurous acid", "亜硫酸"},
      {"hypochlorous acid", "次亜塩素酸"},
      {"nitric acid", "硝酸"},
      {"butane", "ブタン"},
      {"pentane", "ペンタン"},
      {"ethane", "エタン"},
      {"silane", "シラン"},
      {"propanamide", "プロパンアミド"},
      {"butanamide", "ブタンアミド"},
      {"benzylidene", "ベンジリデン"},
      {"stannylidene", "スタンニリデン"},
      {"calcium chloride", "カルシウム=クロリド"},
      {"potassium permanganate", "カリウム=ペルマンガナテ"},
      {"mercury", "水銀"},
      {"urea", "尿素"},
      {"water", "水"},
      {"ununpentium", "ウンウンペンチウム"},
      {"potassium", "カリウム"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TranslateFromEnglish(c.text, XqIUPAC::LanguageJapanese), Markup(c.expectedUtf8)) << c.text;
  // The first escape differs from the Chinese result for the same name and the second is equal, so
  // the two tables cannot be exchanged unnoticed.
  EXPECT_EQ(TranslateFromEnglish("acetic acid", XqIUPAC::LanguageJapanese), "\\u9162\\u9178");
  EXPECT_EQ(TranslateFromEnglish("4a,8a-dihydronaphthalene", XqIUPAC::LanguageJapanese).rfind("4a,8a-\\u30b8", 0), 0u);
  // "ca" forms one syllable and the f, with no vowel after it, gets its own. The byte 0xE9 is no
  // vowel to the speller and is copied behind them.
  EXPECT_EQ(TranslateFromEnglish("caf\xE9", XqIUPAC::LanguageJapanese), "\\u30ab\\u30d5\xE9");
  // The text's own escapes are kept whole rather than spelled in katakana.
  EXPECT_EQ(TranslateFromEnglish("\\u03b1-pinene", XqIUPAC::LanguageJapanese),
            "\\u03b1-" + Markup("ピネン"));
}

}  // namespace
