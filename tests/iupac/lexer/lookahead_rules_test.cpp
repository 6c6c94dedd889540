// The words whose reading depends on the text around them: the look-ahead
// rules of the letter matchers, the words with punctuation, blanks or codes
// of other letters, and the bare letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer_test_util.h"

namespace XqIUPAC {
namespace {

using XqTest::FirstStep;
using XqTest::LexCodes;
using XqTest::Step;

// The first token of a text: its code and the cursor offset after it.
struct FirstCase {
  // Written mostly in upper case, as the normalised text is. A small o before "-" survives
  // normalising and can read differently: "O-XYLENE" starts with 1611, "o-XYLENE" with 1666.
  const char* text;
  // 0 means that no word or letter could be read; the cases that expect it also expect offset 0.
  TokenCode code;
  // Shows how much of the text the token took, which the code alone does not: "GADOLINIUM" and
  // "GANDOLINIUM" share code 1085 but end at 10 and 11.
  std::ptrdiff_t offset;
};

// GoogleTest prints a parameter through this operator, so a failing case is named by its text.
std::ostream& operator<<(std::ostream& out, const FirstCase& c) {
  return out << '"' << c.text << '"';
}

class FirstTokenTest : public ::testing::TestWithParam<FirstCase> {};

// FirstStep stops after one token, so whatever follows it in the text acts purely as look-ahead.
// Comparing a whole Step puts code and offset into one failure message.
TEST_P(FirstTokenTest, ReadsTheWord) {
  const FirstCase& c = GetParam();
  EXPECT_EQ(FirstStep(c.text), (Step{c.code, c.offset}));
}

// A longer word is given up when the text after it would then be misread. "ALEAD" gives the bare
// A, 247 at offset 1, which leaves LEAD whole for the next token, while "ALKYL" gives AL, 277 at
// 2. "ATE" counts at the end, before ";" and before a blank, but "ATEX" falls back to A.
// "AZOBENZENE" is one word of 10 letters, yet before SULFONIC only AZO is taken, 433 at 3, so that
// BENZENE can be read with its own code.
INSTANTIATE_TEST_SUITE_P(
    WordsOfA, FirstTokenTest,
    ::testing::Values(
        FirstCase{"A", 247, 1}, FirstCase{"AQ", 247, 1},
        FirstCase{"ACETOX", 256, 4}, FirstCase{"ACETOXY", 261, 7},
        FirstCase{"ALKYL", 277, 2}, FirstCase{"AL", 277, 2},
        FirstCase{"ALEAD", 247, 1}, FirstCase{"ALAMBDA", 247, 1},
        FirstCase{"ALANINE", 278, 7}, FirstCase{"ALPHA", 27, 5},
        FirstCase{"ALPHA-X", 27, 5}, FirstCase{"ALPHA-TOLYL", 31, 11},
        FirstCase{"ANITRO", 247, 1}, FirstCase{"ANAMINE", 314, 2},
        FirstCase{"AN", 314, 2}, FirstCase{"ANON", 247, 1},
        FirstCase{"ATE", 413, 3}, FirstCase{"ATE;X", 413, 3},
        FirstCase{"ATE X", 413, 3}, FirstCase{"ATEX", 247, 1},
        FirstCase{"AZOBENZENE", 434, 10}, FirstCase{"AZOBENZENESULFONIC", 433, 3},
        FirstCase{"ANISALDEHYDE", 326, 4}, FirstCase{"ANISALDOXIME", 326, 4},
        FirstCase{"ANISALCOHOL", 327, 6}, FirstCase{"AMINE OXIDE", 301, 11},
        FirstCase{"AMINE OXYGEN", 300, 5}, FirstCase{"AMINEOXIDE", 300, 5},
        FirstCase{"ARGININE", 354, 8}, FirstCase{"ALUMINUM", 290, 8}));

// R and Z have codes as bare letters; X, Q, L, G, J, K, U, V, W and Y give 0 and leave the cursor
// at 0. A word may need a certain ending: "GERMANIUM" takes 9 characters at the end or before a
// blank, but "GERMANIUMX" takes just the 6 of GERMAN under another code. "WEINREB" alone is
// nothing, because that word exists only together with " AMIDE". "VANILLALDEHYDE" stops after
// VANILL, offset 6, to leave ALDEHYDE whole, while "VANILLAL" is read to its end at 8.
INSTANTIATE_TEST_SUITE_P(
    InlineLetters, FirstTokenTest,
    ::testing::Values(
        FirstCase{"GLYCERINE", 1102, 9}, FirstCase{"GLYCERIN", 1101, 8},
        FirstCase{"GLYCERX", 1105, 6}, FirstCase{"GERMANIUM ", 1092, 9},
        FirstCase{"GERMANIUM", 1092, 9}, FirstCase{"GERMANIUMX", 1091, 6},
        FirstCase{"GADOLINIUM", 1085, 10}, FirstCase{"GANDOLINIUM", 1085, 11},
        FirstCase{"GAMMA-TERPINENE", 39, 15}, FirstCase{"GAMMA", 37, 5},
        FirstCase{"LAMBDA", 42, 6},
        FirstCase{"R", 1990, 1}, FirstCase{"R-", 1990, 1}, FirstCase{"Z,", 2629, 1},
        FirstCase{"X", 0, 0}, FirstCase{"Q-", 0, 0}, FirstCase{"L1", 0, 0},
        FirstCase{"GX", 0, 0}, FirstCase{"J", 0, 0}, FirstCase{"K", 0, 0},
        FirstCase{"U", 0, 0}, FirstCase{"V", 0, 0}, FirstCase{"W", 0, 0},
        FirstCase{"Y", 0, 0},
        FirstCase{"WEINREB AMIDE", 2609, 13}, FirstCase{"WEINREB", 0, 0},
        FirstCase{"WOLFRAM", 2548, 7}, FirstCase{"WOLFRAMIO", 2610, 9},
        FirstCase{"KALIUM", 1912, 6}, FirstCase{"RUGBYBALLEN", 245, 11},
        FirstCase{"VANILLALDEHYDE", 2598, 6}, FirstCase{"VANILLAL", 2599, 8},
        FirstCase{"VERATRALDOXIME", 2602, 6}, FirstCase{"VERATRAL-", 2603, 8},
        FirstCase{"UREA", 2584, 4}, FirstCase{"YLIUMYL", 2624, 7}));

// Some short symbols need the mark behind them and take it into the token: "BR," and "BR-" give
// 541 at 3, but a plain "BR" gives B, 448 at 1. The accepted marks differ by word, as "COOH-" is
// read and "COOH," falls back to C. BENZO is 466 at 5 before a ring name such as PYRENE or
// QUINOLINE; otherwise, as in "BENZOATE", BENZ is taken, 453 at 4, and the O stays.
// "C60-FULLERENE" ends at 12, 4 for "C60-" and 8 for FULLEREN, leaving the last E; without the
// separator only C is read.
INSTANTIATE_TEST_SUITE_P(
    WordsOfBAndC, FirstTokenTest,
    ::testing::Values(
        FirstCase{"B", 448, 1}, FirstCase{"BX", 448, 1},
        FirstCase{"BUCKMINSTER", 448, 1}, FirstCase{"BR", 448, 1},
        FirstCase{"BENZALDEHYDE", 453, 4}, FirstCase{"BENZAL", 454, 6},
        FirstCase{"BENZAL ", 454, 6}, FirstCase{"BENZALX", 454, 6},
        FirstCase{"BENZOATE", 453, 4}, FirstCase{"BENZOCYCL", 453, 4},
        FirstCase{"BENZO", 453, 4}, FirstCase{"BENZOCYCLOBUTENE", 466, 5},
        FirstCase{"BENZO[A]PYRENE", 466, 5}, FirstCase{"BENZOQUINOLINE", 466, 5},
        FirstCase{"BENZO-1,3-DIOXOLE", 466, 5}, FirstCase{"BENZOQUINONE", 478, 12},
        FirstCase{"BENZO-1,2-QUINONE", 48, 17}, FirstCase{"BENZO-1,4-QUINONE", 52, 17},
        FirstCase{"BENZOFURAN", 468, 10}, FirstCase{"BR,", 541, 3},
        FirstCase{"BR-", 541, 3}, FirstCase{"BROMO", 549, 5},
        FirstCase{"BETA-CARBOLINE", 33, 13}, FirstCase{"BETA-X", 32, 4},
        FirstCase{"BUCKMINSTERFULLERENE", 239, 19},
        FirstCase{"BUCKMINSTERFULLERANE", 237, 19},
        FirstCase{"BUCKMINSTERFULLER", 448, 1}, FirstCase{"BUCKYBALL", 240, 9},
        FirstCase{"BISULPHATE", 518, 10},
        FirstCase{"C60-FULLERENE", 239, 12}, FirstCase{"C60 FULLERENE", 239, 12},
        FirstCase{"C\\{60} FULLERENE", 239, 15}, FirstCase{"C70-FULLERANE", 243, 12},
        FirstCase{"C70 FULLERAN", 243, 12}, FirstCase{"C60FULLERENE", 563, 1},
        FirstCase{"C60-X", 563, 1}, FirstCase{"CL-", 865, 3},
        FirstCase{"CH3,", 819, 4}, FirstCase{"CF3-", 818, 4}, FirstCase{"CN,", 866, 3},
        FirstCase{"CLX", 563, 1}, FirstCase{"CH3X", 563, 1}, FirstCase{"CN", 563, 1},
        FirstCase{"CHLORO", 829, 6}, FirstCase{"COOH-", 873, 5},
        FirstCase{"COOH,", 563, 1}, FirstCase{"CARBONITRILE OXIDE", 683, 18},
        FirstCase{"CARBONITRILEOXIDE", 682, 12}, FirstCase{"CARBONITRILE X", 682, 12},
        FirstCase{"CARBONIODIDOYL", 675, 14}, FirstCase{"CARBONIODIDOTHIOYL", 674, 18},
        FirstCase{"CHROMANE", 840, 8}, FirstCase{"CHROMANOL", 840, 7},
        FirstCase{"CESIUM", 572, 6}, FirstCase{"CAESIUM", 572, 7},
        FirstCase{"CYCLOPENTA[A]PHENANTHRENE", 908, 24},
        FirstCase{"CARBOXAMIDO", 780, 11}, FirstCase{"CARBONOIMIDOYL", 732, 14}));

INSTANTIATE_TEST_SUITE_P(
    WordsOfDEFHI, FirstTokenTest,
    ::testing::Values(
        FirstCase{"D", 913, 1}, FirstCase{"E", 992, 1}, FirstCase{"H", 1125, 1},
        FirstCase{"D-", 913, 1}, FirstCase{"H,", 1125, 1},
        FirstCase{"F", 0, 0}, FirstCase{"I", 0, 0}, FirstCase{"FX", 0, 0},
        FirstCase{"FOOTBALL", 0, 0}, FirstCase{"IX", 0, 0}, FirstCase{"ISO", 0, 0},
        FirstCase{"ISOXYZ", 0, 0}, FirstCase{"F,", 1028, 2}, FirstCase{"F-", 1028, 2},
        FirstCase{"I-", 1244, 2}, FirstCase{"I,", 1244, 2},
        FirstCase{"I-BUTYL", 1338, 5}, FirstCase{"I-BU", 1244, 2},
        FirstCase{"IPROPYL", 1377, 5}, FirstCase{"I-PROPYL", 1377, 6},
        FirstCase{"DIAZ-1-ENE", 933, 10}, FirstCase{"DIAZ-1-ENYL", 934, 11},
        FirstCase{"DIAZ-2-ENE", 929, 2}, FirstCase{"DIBENZO", 929, 2},
        FirstCase{"DIBENZO-P-DIOXINS", 945, 16}, FirstCase{"DIBENZO-P-DIOXIN", 945, 16},
        FirstCase{"DELTA-X", 40, 5}, FirstCase{"EPSILON", 41, 7},
        FirstCase{"ETHANOL", 1015, 3}, FirstCase{"ETHIOL", 992, 1},
        FirstCase{"ETHIA", 992, 1}, FirstCase{"ETHER", 1016, 5},
        FirstCase{"ETHYLENIMINOL", 1022, 11}, FirstCase{"ETHYLENIMINONE", 1022, 11},
        FirstCase{"ETHYLENIMINON", 1023, 12}, FirstCase{"ETHYLENIMINO", 1023, 12},
        FirstCase{"EKA-GOLD", 2003, 8}, FirstCase{"EKAGOLD", 2003, 7},
        FirstCase{"EKA-OSMIUM", 1129, 10}, FirstCase{"EKA-X", 992, 1},
        FirstCase{"EKA", 992, 1}, FirstCase{"EICOSANE", 1246, 5},
        FirstCase{"EUROPOCENE", 1027, 9}, FirstCase{"FERROCENE", 1032, 8},
        FirstCase{"ENITRILE OXIDE", 999, 14}, FirstCase{"ENITRILE", 998, 8},
        FirstCase{"FULLERENE", 239, 8}, FirstCase{"FULLERANE", 237, 8},
        FirstCase{"FULLERENE-C70", 246, 13}, FirstCase{"FULLERANE 600", 238, 12},
        FirstCase{"FULLERANE-C6", 237, 8}, FirstCase{"FULLERENE 80", 239, 8},
        FirstCase{"FULLERENE C60", 240, 13}, FirstCase{"FULLERANE-70", 244, 12},
        FirstCase{"FOOTBALLENE", 239, 10}, FirstCase{"FORMAZAN-1-YL", 1059, 13},
        FirstCase{"FORMAZAN-2-YL", 1058, 8}, FirstCase{"FULMINATE", 1078, 9},
        FirstCase{"ETHYLENE OXIDE", 1020, 14}, FirstCase{"ETHYLENEOXIDE", 1019, 8},
        FirstCase{"ETHYLENEDIAMINE", 1021, 15},
        FirstCase{"INDANE", 1285, 6}, FirstCase{"INDANOL", 1285, 5},
        FirstCase{"IDENE", 1249, 5}, FirstCase{"IMINE OXIDE", 1275, 11},
        FirstCase{"IMINEX", 1274, 5}, FirstCase{"ISOUREIDO", 83, 9},
        FirstCase{"ISOBENZOFUR", 1325, 11}, FirstCase{"ISOFULMINATE", 1362, 12},
        FirstCase{"HOMOPTHAL", 1158, 9}));

// "N-" is part of an alkane name in "N-BUTANE", 560 at 5, but a bare N in "N-BUTYLAMINE", 1532 at
// 1. With a YL ending the first reading needs a blank and a suitable word behind it: "N-PENTYL
// BROMIDE" gives 1731 at 6 and "N-PENTYLBROMIDE" gives N. Two blanks serve as well, since
// normalising leaves one. The case of O matters for "O-XYLENE" but not for "O-SILICATE".
// "OXONIOBIUM" gives up OXONIO and takes OXO, 1711 at 3, so that NIOBIUM stays whole. NAPHTH and
// NAPTH share a code and differ by one in offset.
INSTANTIATE_TEST_SUITE_P(
    WordsOfMNO, FirstTokenTest,
    ::testing::Values(
        FirstCase{"MX", 1457, 1}, FirstCase{"M", 1457, 1},
        FirstCase{"MESITOIC", 1496, 6}, FirstCase{"MESITOL", 1495, 5},
        FirstCase{"MESITO", 1495, 5}, FirstCase{"MESITYLENE", 1499, 10},
        FirstCase{"N-BUTANE", 560, 5}, FirstCase{"N-BUTYL CHLORIDE", 560, 5},
        FirstCase{"N-PROPANYL ACETATE", 1922, 6}, FirstCase{"N-BUTYRATE", 562, 7},
        FirstCase{"N-BUTYRYL", 1532, 1}, FirstCase{"N-BUTYLAMINE", 1532, 1},
        FirstCase{"N-OCTANOL", 1532, 1}, FirstCase{"N-HEXYL ALCOHOL", 1532, 1},
        FirstCase{"N-BUTYL FLUORIDE", 560, 5}, FirstCase{"N-BUTYL ACETATES", 560, 5},
        FirstCase{"N-BUTYL", 1532, 1}, FirstCase{"N-BUTYLMERCAPTAN", 1532, 1},
        FirstCase{"N-NONANE", 1594, 5}, FirstCase{"N-OCTANE", 1618, 5},
        FirstCase{"N-DECYL IODIDE", 920, 5}, FirstCase{"N-HEPTYL ESTER", 1138, 6},
        FirstCase{"N-HEXANYL ETHER", 1144, 5}, FirstCase{"N-PENTYL FORMATE", 1731, 6},
        FirstCase{"N-PENTYL MERCAPTAN", 1731, 6}, FirstCase{"N-PENTYL BROMIDE", 1731, 6},
        FirstCase{"N-PENTYL  BROMIDE", 1731, 6}, FirstCase{"N-PENTYLBROMIDE", 1532, 1},
        FirstCase{"N-METHYL", 1532, 1},
        FirstCase{"NAPHTH[2,1-B]FURAN", 1540, 6}, FirstCase{"NAPHTHO[2,3-B]", 1540, 7},
        FirstCase{"NAPTHO[2,3-B]", 1540, 6}, FirstCase{"NAPTH[1", 1540, 5},
        FirstCase{"NAPHTHOL", 1533, 6}, FirstCase{"NAPTHOL", 1533, 5},
        FirstCase{"NAPHTHALDEHYDE", 1533, 6}, FirstCase{"NAPTHALDEHYDE", 1535, 7},
        FirstCase{"NAPHTHALENE", 1536, 10}, FirstCase{"NAPTHACENE", 1534, 9},
        FirstCase{"NO2-", 1592, 4}, FirstCase{"NO2,", 1592, 4},
        FirstCase{"NH2-", 1550, 4}, FirstCase{"NO2", 1532, 1},
        FirstCase{"NH2,", 1532, 1}, FirstCase{"NITRIC ACID", 1569, 6},
        FirstCase{"NITRIC AMIDE", 1570, 12}, FirstCase{"NITROUS HYDRAZIDE", 1589, 17},
        FirstCase{"NITRILE OXIDE", 1574, 13}, FirstCase{"NATRIUM", 2138, 7},
        FirstCase{"NATRIO", 1542, 6}, FirstCase{"NERVON", 1548, 6},
        FirstCase{"O-XYLENE", 1611, 1}, FirstCase{"o-XYLENE", 1666, 1},
        FirstCase{"O-SILICATE", 1667, 10}, FirstCase{"o-SILICATE", 1667, 10},
        FirstCase{"O-DIOXINE", 1613, 9}, FirstCase{"o-DIOXIN", 1613, 8},
        FirstCase{"O-VERATRA", 1669, 8}, FirstCase{"o-VERATRALDEHYDE", 1670, 10},
        FirstCase{"O-ACID", 1612, 6}, FirstCase{"o-", 1666, 1},
        FirstCase{"OH,", 1628, 3}, FirstCase{"OH-", 1628, 3}, FirstCase{"OH", 1611, 1},
        FirstCase{"OHYDRAZIDE", 1629, 10}, FirstCase{"OCH3-", 1617, 5},
        FirstCase{"OCH3", 1611, 1}, FirstCase{"OXALOYL", 1687, 4},
        FirstCase{"OXALOHYDRAZIDE", 1687, 4}, FirstCase{"OXALONITRILE", 1687, 4},
        FirstCase{"OXALOACETIC", 1694, 5}, FirstCase{"OXONIOBIUM", 1711, 3},
        FirstCase{"OXONIO", 1712, 6}, FirstCase{"ONITRILE OXIDE", 1657, 14},
        FirstCase{"ONITRILE", 1656, 8}, FirstCase{"ORTHO", 1666, 5}));

// Spelling variants share a code and differ in offset: "SULFONYL" and "SULPHONYL" are 2261 at 8
// and 9, and "S-TRIAZINE" and "SYM-TRIAZINE" are 2012 at 9 and 11, both leaving the last E.
// "SELENOL" is 2085 at the end or before a blank, but before ";" the shorter SELENO is taken, 2050
// at 6. "PHENYLIC ACID" gives 1809 at 8 and does not consume " ACID"; without that word only PHEN
// is read. "PHTHALANIL" stops at 6 to keep ANIL whole, although "PHTHALAN" alone is a word of 8.
INSTANTIATE_TEST_SUITE_P(
    WordsOfPAndS, FirstTokenTest,
    ::testing::Values(
        FirstCase{"PX", 1718, 1}, FirstCase{"SX", 2009, 1},
        FirstCase{"P-DIOXINE", 1719, 9}, FirstCase{"P-DIOXIN", 1719, 8},
        FirstCase{"P-X", 1718, 1}, FirstCase{"PH-", 1775, 3}, FirstCase{"PH,", 1775, 3},
        FirstCase{"PH", 1718, 1}, FirstCase{"PHTHALIC", 1866, 6},
        FirstCase{"PTHALIC", 1866, 5}, FirstCase{"PHTHALANIL", 1866, 6},
        FirstCase{"PHTHALAN", 1867, 8}, FirstCase{"PTHALIDYL", 1870, 9},
        FirstCase{"PTHIOCOL", 1871, 8}, FirstCase{"PHTHX", 1718, 1},
        FirstCase{"PHENYLIC ACID", 1809, 8}, FirstCase{"PHENYLIC", 1776, 4},
        FirstCase{"PHENYLIC-", 1776, 4}, FirstCase{"PIPERIDINONE", 1889, 9},
        FirstCase{"PIPERIDINOL", 1889, 9}, FirstCase{"PIPERIDINO-", 1890, 10},
        FirstCase{"PYRROLIDINOL", 1967, 10}, FirstCase{"PYRROLIDINO", 1968, 11},
        FirstCase{"PYRAZINOIC", 1947, 8}, FirstCase{"PYRAZINONE", 1946, 7},
        FirstCase{"PYRIMIDONE", 212, 10}, FirstCase{"PERSULPHURAN", 1771, 12},
        FirstCase{"PROPYLENE OXIDE", 1930, 15}, FirstCase{"PROPYLENE", 1929, 9},
        FirstCase{"PHENOTHIARSININE", 1793, 16}, FirstCase{"PHENOTHIARSINE", 1793, 14},
        FirstCase{"PHLOROGLUCINOL", 1810, 14}, FirstCase{"PHENETHYL", 1803, 9},
        FirstCase{"S-TRIAZINE", 2012, 9}, FirstCase{"s-TRIAZINE", 2012, 9},
        FirstCase{"SYM-TRIAZINE", 2012, 11}, FirstCase{"S-X", 2009, 1},
        FirstCase{"S-ACID", 2010, 6}, FirstCase{"s-INDACENE", 2011, 9},
        FirstCase{"SE", 2025, 2}, FirstCase{"SE-ACID", 2026, 7},
        FirstCase{"SEC-BUTYL", 2030, 9}, FirstCase{"SEC-PROPYL", 2025, 2},
        FirstCase{"SE-X", 2025, 2}, FirstCase{"SELENOL", 2085, 7},
        FirstCase{"SELENOL ", 2085, 7}, FirstCase{"SELENOL;", 2050, 6},
        FirstCase{"SELENOLATE", 2086, 10}, FirstCase{"SELENOLO", 2050, 6},
        FirstCase{"SULFONYL", 2261, 8}, FirstCase{"SULPHONYL", 2261, 9},
        FirstCase{"SULPHHYDRYL", 2207, 11}, FirstCase{"SULFX", 2009, 1},
        FirstCase{"SULPHX", 2009, 1}, FirstCase{"SOCCERBALLEN", 239, 12},
        FirstCase{"SELENOISOUREA", 1391, 13}, FirstCase{"SALT", 2015, 4}));

// T has no code as a bare letter. "T-" and "TERT-" lead to the same code before BUTYL, 2371 at 7
// and 10, but before PROPYL the long prefix is not accepted and TE is read, 2278 at 2. TRIS, 2525
// at 4, competes with TRI, 2506 at 3: before "(" or at the end the S belongs to the prefix, while
// in "TRISODIUM" it must be left for SODIUM. "TRISULFIDE" is a word by itself, 2526 at 10, but
// "TRISULFONYL" again gives TRI.
INSTANTIATE_TEST_SUITE_P(
    WordsOfT, FirstTokenTest,
    ::testing::Values(
        FirstCase{"TX", 0, 0}, FirstCase{"T", 0, 0}, FirstCase{"T-X", 0, 0},
        FirstCase{"T-BUTYL", 2371, 7}, FirstCase{"TERT-BUTYL", 2371, 10},
        FirstCase{"T-PENTYL", 2372, 8}, FirstCase{"TERT-HEXYL", 2373, 10},
        FirstCase{"TERT-PROPYL", 2278, 2}, FirstCase{"TE-ACID", 2279, 7},
        FirstCase{"TE-X", 2278, 2}, FirstCase{"TELLUROL", 2336, 8},
        FirstCase{"TELLUROL ", 2336, 8}, FirstCase{"TELLUROLATE", 2337, 11},
        FirstCase{"TELLUROLO", 2301, 7}, FirstCase{"THIOLO", 2446, 5},
        FirstCase{"THIOL", 2446, 5}, FirstCase{"TRIS(2-CHLOROETHYL)", 2525, 4},
        FirstCase{"TRISODIUM", 2506, 3}, FirstCase{"TRISULFIDE", 2526, 10},
        FirstCase{"TRISULFONYL", 2506, 3}, FirstCase{"TRISTIBANE", 2506, 3},
        FirstCase{"TRISTANNYL", 2525, 4}, FirstCase{"TRISILYL", 2506, 3},
        FirstCase{"TRISTYRYL", 2506, 3}, FirstCase{"TRIS", 2525, 4},
        FirstCase{"TRISAMINE", 2525, 4}, FirstCase{"TROPALONE", 2541, 9},
        FirstCase{"TELLUROISOUREA", 1400, 14}, FirstCase{"THIOISOUREA", 1409, 11},
        FirstCase{"THIAMORPHOLINO", 2450, 14}, FirstCase{"TOLANE", 2489, 6}));

// Holds a name read to its end, which shows that the rest left behind by a short first token can
// itself be read.
struct SequenceCase {
  const char* text;
  // Includes the closing 7, so a name that breaks off with 0 or yields an extra token cannot
  // compare equal.
  std::vector<TokenCode> codes;
};

std::ostream& operator<<(std::ostream& out, const SequenceCase& c) {
  return out << '"' << c.text << '"';
}

class TokenSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// LexCodes stops after 32 tokens by default, well above the longest list here.
TEST_P(TokenSequenceTest, ReadsTheTokens) {
  EXPECT_EQ(LexCodes(GetParam().text), GetParam().codes);
}

// "ETHANOL" reads as ETH 1015, AN 314 and OL 1652, then the end. In "N-BUTYLAMINE" the N, the "-"
// and BUT are separate tokens, and 560 is the same code that N-BUT gets in "N-BUTANE". Both
// numbers of "2,3-DIMETHYL" give 11, because the code does not carry the value. The blank in
// "SODIUM CHLORIDE" is a token, 22, while the one in "SODIUM SALT" is taken into 2015 together
// with the word.
INSTANTIATE_TEST_SUITE_P(
    Names, TokenSequenceTest,
    ::testing::Values(
        SequenceCase{"ETHANOL", {1015, 314, 1652, 7}},
        SequenceCase{"BENZALDEHYDE", {453, 281, 7}},
        SequenceCase{"TRISODIUM", {2506, 2138, 7}},
        SequenceCase{"o-XYLENE", {1666, 6, 2620, 7}},
        SequenceCase{"O-XYLENE", {1611, 6, 2620, 7}},
        SequenceCase{"SULPHONYL", {2261, 7}},
        SequenceCase{"KALIUM", {1912, 7}},
        SequenceCase{"ETHANETHIOL", {1015, 314, 992, 2446, 7}},
        SequenceCase{"ACETATE", {256, 413, 7}},
        SequenceCase{"ANISALDEHYDE", {326, 281, 7}},
        SequenceCase{"AZOBENZENESULFONIC", {433, 455, 2239, 7}},
        SequenceCase{"ALEAD", {247, 1444, 7}},
        SequenceCase{"ANITRO", {247, 1579, 7}},
        SequenceCase{"ANAMINE", {314, 300, 7}},
        SequenceCase{"N-BUTANE", {560, 314, 992, 7}},
        SequenceCase{"N-BUTYRATE", {562, 413, 7}},
        SequenceCase{"N-BUTYLAMINE", {1532, 6, 560, 2622, 300, 7}},
        SequenceCase{"MESITOIC ACID", {1496, 1245, 22, 264, 7}},
        SequenceCase{"OXALOYL", {1687, 1717, 7}},
        SequenceCase{"PHTHALANIL", {1866, 319, 7}},
        SequenceCase{"NAPHTHALDEHYDE", {1533, 281, 7}},
        SequenceCase{"2,3-DIMETHYL", {11, 5, 11, 6, 929, 1506, 2622, 7}},
        SequenceCase{"SODIUM CHLORIDE", {2138, 22, 826, 7}},
        SequenceCase{"SODIUM SALT", {2138, 2015, 7}},
        SequenceCase{"BUCKMINSTERFULLERENE", {239, 992, 7}},
        SequenceCase{"C60-FULLERENE", {239, 992, 7}}));

}  // namespace
}  // namespace XqIUPAC
