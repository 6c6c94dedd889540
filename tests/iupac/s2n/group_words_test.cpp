/*
 * Pins the words that name characteristic groups: suffixes on ring and chain parents, and trivial
 * acid names such as acetic acid. The expectations mostly pair a numeric group class with a style
 * record, since one class can be worded differently per style. Small helpers build the chains and
 * turn a missing stem into text. The tests go from single suffix words through acid stems to whole
 * trivial names, then check the acyl halide endings on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "groupcodes.h"
#include "stylerecords.h"
#include "xqiupac/groupwords.h"

using namespace XqIUPAC;

namespace {

// Builds the code of a plain numbered chain position: 0x7f in the top byte and the number from bit
// 8 up, so position 2 becomes 0x7f000200.
constexpr LocantCode ChainLocant(unsigned n) { return 0x7f000000u + (n << 8); }

// The bond counts are derived from the position lists, so the two cannot disagree. doubleBonds
// counts double bonds alone, multipleBonds counts both kinds: a single triple bond at 2 gives
// doubleBonds 0 and multipleBonds 1.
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

// Replaces an absent stem with a marker text, so found and missing stems compare alike as strings.
// The both argument is passed on as given, not derived from the chain's suffix count; each test
// sets the two itself.
std::string StemOf(const ChainPath& chain, const unsigned char* style, bool both = false) {
  return TrivialAcidStem(chain, style, both).value_or("<none>");
}

TEST(SuffixWords, RingWords) {
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Carboxylate), "carboxylate");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, GroupClass::Carboxylate), "carboxylic acid anion");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Tellurenate), "tellurenate");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::CarboxylicAcid), "carboxylic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::ThioicSAcid), "carbothioic S-acid");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, GroupClass::SelenoicSeAcid), "carboselenoic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::HydrazonotelluroicAcid),
            "carbohydrazonotelluroic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::TellurenicAcid), "tellurenic acid");
  // An ester shares the anion's -ate word in the plain style. Style 5 uses the acid's word
  // instead, which leaves room for a separate ester part, as in "acetic acid ethyl ester" below.
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::CarboxylicAcidEster), "carboxylate");
  EXPECT_EQ(RingSuffixWord(StyleRecord{5}, GroupClass::CarboxylicAcidEster), "carboxylic acid");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::TellurenicAcidEster), "tellurenate");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::CarboxylicAcidFluoride), "carbonyl fluoride");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::CarboxylicAcidChloride), "carbonyl chloride");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::SulfonicAcidChloride), "sulfonyl chloride");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::SulfenicAcidIsotellurocyanate),
            "sulfenyl isotellurocyanate");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Amidine), "carboximidamide");
  EXPECT_EQ(RingSuffixWord(StyleRecord{1}, GroupClass::Amidine), "carboxamidine");
  EXPECT_EQ(RingSuffixWord(StyleRecord{2}, GroupClass::Aldehyde), "carboxaldehyde");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Aldehyde), "carbaldehyde");
  EXPECT_EQ(RingSuffixWord(StyleRecord{13}, GroupClass::Hydrazide), "carboxylic acid hydrazide");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Ketone), "one");
  EXPECT_EQ(RingSuffixWord(kPlain, GroupClass::Imine), "imine");
  // BLAH is the result for a class number that has no ring word. The ten numbers share one line,
  // so the number is streamed to show which one failed.
  for (int c : {1, 3, 37, 99, 153, 250, 276, 457, 549, 562}) EXPECT_EQ(RingSuffixWord(kPlain, c), "BLAH") << c;
}

TEST(SuffixWords, ChainAndDiacidWords) {
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::ThioicOAcid), "thioic O-acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, GroupClass::ThioicOAcid), "thioic acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, GroupClass::TelluroicTeAcid), "telluroic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::Carboxylate), "oate");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::Hydrazonotelluroate), "hydrazonotelluroate");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::CarboxylicAcid), "oic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::HydrazonotelluroicAcid), "hydrazonotelluroic acid");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{5}, GroupClass::HydrazonicAcidEster), "hydrazonic acid");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::HydrazonicAcidEster), "hydrazonate");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::CarboxylicAcidChloride), "oyl chloride");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::HydrazonicAcidIsotellurocyanate),
            "hydrazonoyl isotellurocyanate");
  // Hydrazide has three chain endings: style 3 puts a linking o in front, style 13 builds on the
  // acid's word, and the plain style uses the bare word.
  EXPECT_EQ(ChainSuffixWord(StyleRecord{3}, GroupClass::Hydrazide), "ohydrazide");
  EXPECT_EQ(ChainSuffixWord(StyleRecord{13}, GroupClass::Hydrazide), "oic acid hydrazide");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::Hydrazide), "hydrazide");
  EXPECT_EQ(ChainSuffixWord(kPlain, GroupClass::Aldehyde), "al");
  // Having a ring word does not imply having a chain word: Ketone gives "one" on a ring but BLAH
  // here.
  for (int c : {GroupClass::Sulfonate, GroupClass::SulfonicAcid, GroupClass::SulfonicAcidEster,
                GroupClass::SulfonicAcidFluoride, GroupClass::Ketone, GroupClass::Amine})
    EXPECT_EQ(ChainSuffixWord(kPlain, c), "BLAH") << c;
  // The class comes first here and the style second, the reverse of the two functions above.
  // Carboxylate yields an empty word, not BLAH. The other words checked start with the e that ends
  // the parent's name, so "ethan" plus "edioyl dichloride" reads "ethanedioyl dichloride".
  EXPECT_EQ(DiacidSuffixWord(GroupClass::Carboxylate, kPlain), "");
  EXPECT_EQ(DiacidSuffixWord(GroupClass::Thioate, kPlain), "ebis(thioate)");
  EXPECT_EQ(DiacidSuffixWord(GroupClass::DitelluroicAcid, kPlain), "ebis(ditelluroic acid)");
  EXPECT_EQ(DiacidSuffixWord(GroupClass::ThioicOAcidEster, StyleRecord{5}), "ebis(thioic acid)");
  EXPECT_EQ(DiacidSuffixWord(GroupClass::DitelluroicAcidEster, kPlain), "ebis(ditelluroate)");
  EXPECT_EQ(DiacidSuffixWord(GroupClass::CarboxylicAcidChloride, kPlain), "edioyl dichloride");
  EXPECT_EQ(DiacidSuffixWord(358 + 44 + 4, kPlain), "ediimidoyl diazide");
}

TEST(SuffixWords, NitrogenClassesAndEsterWords) {
  for (int c : {GroupClass::Imidate,
                GroupClass::Hydrazonotelluroate,
                GroupClass::Sulfonimidate,
                GroupClass::Sulfonodiimidate,
                GroupClass::Sulfinimidate,
                GroupClass::AmineOxide,
                GroupClass::Nitrilium,
                GroupClass::ImidicAcid,
                GroupClass::HydrazonotelluroicAcid,
                GroupClass::SulfonimidicAcid,
                GroupClass::SulfonodiimidicAcid,
                GroupClass::SulfinimidicAcid,
                GroupClass::ImidicAcidEster,
                GroupClass::HydrazonicAcidEster,
                GroupClass::ImidicAcidFluoride,
                GroupClass::HydrazonicAcidIodide,
                GroupClass::Amide,
                GroupClass::Amidine,
                GroupClass::Sulfonamide,
                GroupClass::Sulfenamide,
                GroupClass::Hydrazide,
                GroupClass::Sulfenohydrazide,
                GroupClass::AldehydeOxime,
                GroupClass::AldehydeHydrazone,
                GroupClass::Amine,
                GroupClass::Imine})
    EXPECT_TRUE(ClassHasGroupNitrogen(c)) << c;
  for (int c : {4, 11, 22, 26, 96, 117, 127, 138, 261, 401, 417, 482, 517, 524, 534, 536, 559})
    EXPECT_FALSE(ClassHasGroupNitrogen(c)) << c;
  // The three ester calls share one flag, which must be written both ways: true, back to false,
  // then true again. An implementation that merely raised it would keep the earlier true and fail
  // at ThioicOAcidEster.
  bool flag = false;
  EXPECT_STREQ(EsterWord(GroupClass::CarboxylicAcidEster, flag), " ester");
  EXPECT_TRUE(flag);
  EXPECT_STREQ(EsterWord(GroupClass::ThioicOAcidEster, flag), " ester");
  EXPECT_FALSE(flag);
  EXPECT_STREQ(EsterWord(GroupClass::DithioicAcidEster, flag), " ester");
  EXPECT_TRUE(flag);
  // A class without an ester word gives a null pointer, so a caller has to test the result before
  // using it as text.
  EXPECT_EQ(EsterWord(GroupClass::SulfamicAcid, flag), nullptr);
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
  // The position of the bond matters as well as its kind: a double bond at 2 gives acryl, the same
  // bond at 1 gives no stem.
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {2}), StyleRecord{13}), "acryl");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {1}), StyleRecord{13}), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {}, {2}), StyleRecord{15}), "propiol");
  EXPECT_EQ(StemOf(SuffixChain(3, 1, {}, {2}), StyleRecord{13}), "<none>");
  // With both set, the stem stands for a diacid, and the length includes the two acid carbons: two
  // atoms give oxal, three give malon. Oxal is found in the plain style, while malon is missing
  // there and appears with style 3.
  EXPECT_EQ(StemOf(SuffixChain(2, 2), kPlain, true), "oxal");
  EXPECT_EQ(StemOf(SuffixChain(3, 2), kPlain, true), "<none>");
  EXPECT_EQ(StemOf(SuffixChain(3, 2), StyleRecord{3}, true), "malon");
  EXPECT_EQ(StemOf(SuffixChain(21, 2), StyleRecord{3}, true), "japan");
  EXPECT_EQ(StemOf(SuffixChain(6, 2, {2, 4}), StyleRecord{3}, true), "mucon");
  EXPECT_EQ(StemOf(SuffixChain(1, 2), kPlain, true), "<none>");
}

TEST(TrivialAcidName, ClassesAndStyles) {
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcid, kPlain, SuffixChain(1), "", false),
            "formic acid");
  EXPECT_EQ(TrivialAcidName(GroupClass::Carboxylate, kPlain, SuffixChain(1), "", false), "formate");
  EXPECT_EQ(TrivialAcidName(GroupClass::Carboxylate, StyleRecord{13}, SuffixChain(1), "", false),
            "formic acid anion");
  EXPECT_EQ(
      TrivialAcidName(GroupClass::Aldehyde, StyleRecord{3}, SuffixChain(3, 1, {2}), "", false),
      "acrolein");
  EXPECT_EQ(
      TrivialAcidName(GroupClass::Aldehyde, StyleRecord{13}, SuffixChain(3, 1, {2}), "", false),
      "acrylaldehyde");
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcid, kPlain, SuffixChain(2), "", false),
            "acetic acid");
  EXPECT_EQ(
      TrivialAcidName(GroupClass::CarboxylicAcid, StyleRecord{3}, SuffixChain(3, 2), "", true),
      "malonic acid");
  // The style picks the peroxy prefix: per with 3, peroxy with 1. The plain style gives no trivial
  // name at all, although the stem acet is available to it.
  EXPECT_EQ(
      TrivialAcidName(GroupClass::PeroxycarboxylicAcid, StyleRecord{3}, SuffixChain(2), "", false),
      "peracetic acid");
  EXPECT_EQ(
      TrivialAcidName(GroupClass::PeroxycarboxylicAcid, StyleRecord{1}, SuffixChain(2), "", false),
      "peroxyacetic acid");
  EXPECT_EQ(TrivialAcidName(GroupClass::PeroxycarboxylicAcid, kPlain, SuffixChain(2), "", false),
            "");
  // The fourth argument is the finished ester text. Style 5 appends it, leading space included,
  // after the acid name; the plain style leaves it out and gives just the anion word, acetate.
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcidEster, StyleRecord{5}, SuffixChain(2),
                            " ethyl ester", false),
            "acetic acid ethyl ester");
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcidEster, kPlain, SuffixChain(2), " ethyl ester",
                            false),
            "acetate");
  // Two style settings act together here: 3 shortens the prefix to per, and 5 selects the acid
  // wording with the ester text after it.
  EXPECT_EQ(TrivialAcidName(GroupClass::PeroxycarboxylicAcidEster, StyleRecord{3, 5},
                            SuffixChain(1), " x", false),
            "performic acid x");
  EXPECT_EQ(TrivialAcidName(GroupClass::Thioate, StyleRecord{3}, SuffixChain(2), "", false),
            "thioacetate");
  EXPECT_EQ(TrivialAcidName(GroupClass::Thioate, StyleRecord{3}, SuffixChain(2, 2), "", true), "");
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcidChloride, kPlain, SuffixChain(2), "", false),
            "acetyl chloride");
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcidChloride, StyleRecord{3}, SuffixChain(6, 2),
                            "", true),
            "adipoyl dichloride");
  EXPECT_EQ(
      TrivialAcidName(GroupClass::ImidicAcidChloride, StyleRecord{1}, SuffixChain(2), "", false),
      "acetimidoyl chloride");
  // The two-ended name is contracted: oxal gives oxamide, not oxalamide, just as the aldehyde
  // below is oxaldehyde.
  EXPECT_EQ(TrivialAcidName(GroupClass::Amide, kPlain, SuffixChain(2, 2), "", true), "oxamide");
  EXPECT_EQ(TrivialAcidName(GroupClass::Amide, kPlain, SuffixChain(2), "", false), "acetamide");
  EXPECT_EQ(TrivialAcidName(GroupClass::Hydrazide, kPlain, SuffixChain(2), "", false),
            "acetohydrazide");
  EXPECT_EQ(TrivialAcidName(GroupClass::Hydrazide, kPlain, SuffixChain(2, 2), "", true), "");
  // The "on" that ends propion is not repeated: the name is propionitrile, while acet takes the
  // full "onitrile".
  EXPECT_EQ(TrivialAcidName(GroupClass::Nitrile, StyleRecord{3}, SuffixChain(3), "", false),
            "propionitrile");
  EXPECT_EQ(TrivialAcidName(GroupClass::Nitrile, kPlain, SuffixChain(2), "", false),
            "acetonitrile");
  EXPECT_EQ(TrivialAcidName(GroupClass::Aldehyde, kPlain, SuffixChain(2, 2), "", true),
            "oxaldehyde");
  EXPECT_EQ(TrivialAcidName(GroupClass::AldehydeOxime, StyleRecord{3}, SuffixChain(2), "", false),
            "acetaldoxime");
  // An empty result has two separate causes. Ketone fails on a two-atom chain that does have the
  // stem acet, so the class is refused; CarboxylicAcid fails on eleven atoms because there is no
  // stem.
  EXPECT_EQ(TrivialAcidName(GroupClass::Ketone, kPlain, SuffixChain(2), "", false), "");
  EXPECT_EQ(TrivialAcidName(GroupClass::CarboxylicAcid, kPlain, SuffixChain(11), "", false), "");
}

TEST(AcylHalideName, EndingsByStem) {
  // The stem chooses between -oyl and -yl, and the second argument puts "di" before the halide,
  // since a diacid carries two. TakesOylEnding below shows the choice alone; it needs the whole
  // stem, so stear matches and stea does not.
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
