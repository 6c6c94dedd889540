#include <gtest/gtest.h>

#include <string>

#include "stylerecords.h"
#include "xqiupac/groupwords.h"

using namespace XqIUPAC;

namespace {

constexpr LocantCode ChainLocant(unsigned n) { return 0x7f000000u + (n << 8); }

ChainPath SuffixChain(unsigned n, unsigned suffixes = 1, std::vector<unsigned> doubles = {},
                      std::vector<unsigned> triples = {}) {
  ChainPath chain;
  chain.length = n;
  chain.suffixCount = suffixes;
  for (unsigned d : doubles) chain.doubleBondLocants.push_back(ChainLocant(d));
  for (unsigned t : triples) chain.tripleBondLocants.push_back(ChainLocant(t));
  chain.doubleBonds = static_cast<unsigned>(doubles.size());
  chain.multipleBonds = static_cast<unsigned>(doubles.size() + triples.size());
  return chain;
}

std::string StemOf(const ChainPath& chain, const unsigned char* style, bool both = false) {
  return TrivialAcidStem(chain, style, both).value_or("<none>");
}

TEST(SuffixWords, RingWords) {
  EXPECT_EQ(RingSuffixWord(kPlain, 4), "carboxylate");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, 4), "carboxylic acid anion");
  EXPECT_EQ(RingSuffixWord(kPlain, 36), "tellurenate");
  EXPECT_EQ(RingSuffixWord(kPlain, 117), "carboxylic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, 120), "carbothioic S-acid");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, 122), "carboselenoic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, 137), "carbohydrazonotelluroic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, 152), "tellurenic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, 251), "carboxylate");
  EXPECT_EQ(RingSuffixWord(StyleRecord{5}, 251), "carboxylic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, 275), "tellurenate");
  EXPECT_EQ(RingSuffixWord(kPlain, 358), "carbonyl fluoride");
  EXPECT_EQ(RingSuffixWord(kPlain, 359), "carbonyl chloride");
  EXPECT_EQ(RingSuffixWord(kPlain, 425), "sulfonyl chloride");
  EXPECT_EQ(RingSuffixWord(kPlain, 456), "sulfenyl isotellurocyanate");
  EXPECT_EQ(RingSuffixWord(kPlain, 515), "carboximidamide");
  EXPECT_EQ(RingSuffixWord(StyleRecord{1}, 515), "carboxamidine");
  EXPECT_EQ(RingSuffixWord(StyleRecord{2}, 536), "carboxaldehyde");
  EXPECT_EQ(RingSuffixWord(kPlain, 536), "carbaldehyde");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, 527), "carboxylic acid hydrazide");
  EXPECT_EQ(RingSuffixWord(kPlain, 542), "one");
  EXPECT_EQ(RingSuffixWord(kPlain, 561), "imine");
  for (int c : {1, 3, 37, 99, 153, 250, 276, 457, 549, 562}) EXPECT_EQ(RingSuffixWord(kPlain, c), "BLAH") << c;
}

TEST(SuffixWords, ChainAndDiacidWords) {
  EXPECT_EQ(ChainSuffixWord(kPlain, 119), "thioic O-acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, 119), "thioic acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, 124), "telluroic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, 4), "oate");
  EXPECT_EQ(ChainSuffixWord(kPlain, 21), "hydrazonotelluroate");
  EXPECT_EQ(ChainSuffixWord(kPlain, 117), "oic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, 137), "hydrazonotelluroic acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{5}, 266), "hydrazonic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, 266), "hydrazonate");
  EXPECT_EQ(ChainSuffixWord(kPlain, 359), "oyl chloride");
  EXPECT_EQ(ChainSuffixWord(kPlain, 423), "hydrazonoyl isotellurocyanate");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{3}, 527), "ohydrazide");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, 527), "oic acid hydrazide");
  EXPECT_EQ(ChainSuffixWord(kPlain, 527), "hydrazide");
  EXPECT_EQ(ChainSuffixWord(kPlain, 536), "al");
  for (int c : {22, 138, 267, 424, 542, 560}) EXPECT_EQ(ChainSuffixWord(kPlain, c), "BLAH") << c;
  EXPECT_EQ(DiacidSuffixWord(4, kPlain), "");
  EXPECT_EQ(DiacidSuffixWord(6, kPlain), "ebis(thioate)");
  EXPECT_EQ(DiacidSuffixWord(127, kPlain), "ebis(ditelluroic acid)");
  EXPECT_EQ(DiacidSuffixWord(253, StyleRecord{5}), "ebis(thioic acid)");
  EXPECT_EQ(DiacidSuffixWord(261, kPlain), "ebis(ditelluroate)");
  EXPECT_EQ(DiacidSuffixWord(359, kPlain), "edioyl dichloride");
  EXPECT_EQ(DiacidSuffixWord(358 + 44 + 4, kPlain), "ediimidoyl diazide");
}

TEST(SuffixWords, NitrogenClassesAndEsterWords) {
  for (int c : {12, 21, 24, 25, 28, 97, 100, 128, 137, 140, 141, 144, 262, 266, 402, 416, 481,
                515, 518, 523, 527, 533, 537, 538, 560, 561})
    EXPECT_TRUE(ClassHasGroupNitrogen(c)) << c;
  for (int c : {4, 11, 22, 26, 96, 117, 127, 138, 261, 401, 417, 482, 517, 524, 534, 536, 559})
    EXPECT_FALSE(ClassHasGroupNitrogen(c)) << c;
  bool flag = false;
  EXPECT_STREQ(EsterWord(251, flag), " ester");
  EXPECT_TRUE(flag);
  EXPECT_STREQ(EsterWord(253, flag), " ester");
  EXPECT_FALSE(flag);
  EXPECT_STREQ(EsterWord(259, flag), " ester");
  EXPECT_TRUE(flag);
  EXPECT_EQ(EsterWord(250, flag), nullptr);
  EXPECT_EQ(EsterWord(276, flag), nullptr);
}

TEST(TrivialAcidStem, ByLengthBondsAndStyle) {
  for (int flag : {0, 1, 2, 3, 4, 13, 15})
    EXPECT_EQ(StemOf(SuffixChain(2), StyleRecord{flag}), "acet") << flag;
  EXPECT_EQ(StemOf(SuffixChain(1), kPlain), "form");
  for (int flag : {3, 13, 15})
    EXPECT_EQ(StemOf(SuffixChain(3), StyleRecord{flag}), "propion") << flag;
  for (int flag : {0, 1, 2, 4})
    EXPECT_EQ(StemOf(SuffixChain(3), StyleRecord{flag}), "<none>") << flag;
  EXPECT_EQ(StemOf(SuffixChain(3, 2), StyleRecord{3}), "<none>");  // two suffixes
  EXPECT_EQ(StemOf(SuffixChain(11), StyleRecord{3}), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(18), StyleRecord{3}), "stear");
  EXPECT_EQ(StemOf(SuffixChain(5), StyleRecord{13}), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {2}), StyleRecord{13}), "acryl");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {1}), StyleRecord{13}), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {}, {2}), StyleRecord{15}), "propiol");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {}, {2}), StyleRecord{13}), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(2, 2), kPlain, true), "oxal");
  EXPECT_EQ(StemOf(SuffixChain(3, 2), kPlain, true), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(3, 2), StyleRecord{3}, true), "malon");
  EXPECT_EQ(StemOf(SuffixChain(21, 2), StyleRecord{3}, true), "japan");
  EXPECT_EQ(StemOf(SuffixChain(6, 2, {2, 4}), StyleRecord{3}, true), "mucon");
  EXPECT_EQ(StemOf(SuffixChain(1, 2), kPlain, true), "<none>");
}

TEST(TrivialAcidName, ClassesAndStyles) {
  EXPECT_EQ(TrivialAcidName(117, kPlain, SuffixChain(1), "", false), "formic acid");
  EXPECT_EQ(TrivialAcidName(4, kPlain, SuffixChain(1), "", false), "formate");
  EXPECT_EQ(TrivialAcidName(4, StyleRecord{13}, SuffixChain(1), "", false), "formic acid anion");
  EXPECT_EQ(TrivialAcidName(536, StyleRecord{3}, SuffixChain(3, 1, {2}), "", false), "acrolein");
  EXPECT_EQ(TrivialAcidName(536, StyleRecord{13}, SuffixChain(3, 1, {2}), "", false),
            "acrylaldehyde");
  EXPECT_EQ(TrivialAcidName(117, kPlain, SuffixChain(2), "", false), "acetic acid");
  EXPECT_EQ(TrivialAcidName(117, StyleRecord{3}, SuffixChain(3, 2), "", true), "malonic acid");
  EXPECT_EQ(TrivialAcidName(118, StyleRecord{3}, SuffixChain(2), "", false), "peracetic acid");
  EXPECT_EQ(TrivialAcidName(118, StyleRecord{1}, SuffixChain(2), "", false), "peroxyacetic acid");
  EXPECT_EQ(TrivialAcidName(118, kPlain, SuffixChain(2), "", false), "");
  EXPECT_EQ(TrivialAcidName(251, StyleRecord{5}, SuffixChain(2), " ethyl ester", false),
            "acetic acid ethyl ester");
  EXPECT_EQ(TrivialAcidName(251, kPlain, SuffixChain(2), " ethyl ester", false), "acetate");
  EXPECT_EQ(TrivialAcidName(252, StyleRecord{3, 5}, SuffixChain(1), " x", false),
            "performic acid x");
  EXPECT_EQ(TrivialAcidName(6, StyleRecord{3}, SuffixChain(2), "", false), "thioacetate");
  EXPECT_EQ(TrivialAcidName(6, StyleRecord{3}, SuffixChain(2, 2), "", true), "");
  EXPECT_EQ(TrivialAcidName(359, kPlain, SuffixChain(2), "", false), "acetyl chloride");
  EXPECT_EQ(TrivialAcidName(359, StyleRecord{3}, SuffixChain(6, 2), "", true),
            "adipoyl dichloride");
  EXPECT_EQ(TrivialAcidName(403, StyleRecord{1}, SuffixChain(2), "", false),
            "acetimidoyl chloride");
  EXPECT_EQ(TrivialAcidName(481, kPlain, SuffixChain(2, 2), "", true), "oxamide");
  EXPECT_EQ(TrivialAcidName(481, kPlain, SuffixChain(2), "", false), "acetamide");
  EXPECT_EQ(TrivialAcidName(527, kPlain, SuffixChain(2), "", false), "acetohydrazide");
  EXPECT_EQ(TrivialAcidName(527, kPlain, SuffixChain(2, 2), "", true), "");
  EXPECT_EQ(TrivialAcidName(534, StyleRecord{3}, SuffixChain(3), "", false), "propionitrile");
  EXPECT_EQ(TrivialAcidName(534, kPlain, SuffixChain(2), "", false), "acetonitrile");
  EXPECT_EQ(TrivialAcidName(536, kPlain, SuffixChain(2, 2), "", true), "oxaldehyde");
  EXPECT_EQ(TrivialAcidName(537, StyleRecord{3}, SuffixChain(2), "", false), "acetaldoxime");
  EXPECT_EQ(TrivialAcidName(542, kPlain, SuffixChain(2), "", false), "");
  EXPECT_EQ(TrivialAcidName(117, kPlain, SuffixChain(11), "", false), "");
}

TEST(AcylHalideName, EndingsByStem) {
  EXPECT_EQ(AcylHalideName("adip", true, "chloride"), "adipoyl dichloride");
  EXPECT_EQ(AcylHalideName("malon", true, "chloride"), "malonyl dichloride");
  EXPECT_EQ(AcylHalideName("acet", false, "chloride"), "acetyl chloride");
  EXPECT_EQ(AcylHalideName("acryl", false, "bromide"), "acryloyl bromide");
  EXPECT_EQ(AcylHalideName("propiol", false, "chloride"), "propioloyl chloride");
  EXPECT_TRUE(TakesOylEnding("stear"));
  EXPECT_TRUE(TakesOylEnding("ceroplast"));
  EXPECT_FALSE(TakesOylEnding("acet"));
  EXPECT_FALSE(TakesOylEnding("butyr"));
  EXPECT_FALSE(TakesOylEnding("stea"));
}

}  // namespace
