// Retained ring-based names and stems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stylerecords.h"
#include "xqiupac/retainedringnames.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;

namespace {

// Loops over these ten keywords assert results that hold whatever the style. Results that depend
// on the style are checked with a single keyword, or with kRecord6, which is not in this list.
const char* const kStyles[] = {"corvane", "traditional", "systematic", "iupac", "cas", "casindex",
                               "autonom", "iupac79", "iupac93", "acdname"};

// The numbers keep the order they are given in. Cases rely on that to pass unsorted lists such as
// 4, 1 and see whether the lookup minds the order.
std::vector<LocantCode> At(std::initializer_list<unsigned> numbers) {
  std::vector<LocantCode> out;
  for (unsigned n : numbers) out.push_back(NumericLocant(n));
  return out;
}

std::string Name(int cls, std::vector<LocantCode> locants, const char* parent, NamingStyle style,
                 bool* flag = nullptr) {
  bool local = false;
  const char* name = RetainedRingClassName(cls, locants, parent, style, flag ? *flag : local);
  return name ? name : "<none>";
}

TEST(RetainedRingClassName, BenzeneWithOneLocant) {
  for (const char* style : kStyles) {
    // Set to true before each call, so the false expected afterwards shows that the lookup cleared
    // it and did not just leave it alone.
    bool flag = true;
    EXPECT_EQ(Name(117, At({4}), "benzene", Style(style), &flag), "benzoic acid") << style;
    EXPECT_FALSE(flag) << style;
  }
  // With three locants the style decides whether there is a name at all, while the single locant
  // above gives "benzoic acid" in each listed style.
  EXPECT_EQ(Name(117, At({1, 3, 5}), "benzene", Style("traditional")), "trimesic acid");
  EXPECT_EQ(Name(117, At({1, 3, 5}), "benzene", Style("corvane")), "<none>");
  // Here the style chooses between two texts for the same key, not between a name and none.
  EXPECT_EQ(Name(560, At({1}), "benzene", Style("iupac")), "aniline");
  EXPECT_EQ(Name(560, At({1}), "benzene", Style("traditional")), "benzenamine");
  EXPECT_EQ(Name(534, At({1}), "benzene", Style("corvane")), "benzonitrile");
  EXPECT_EQ(Name(534, At({1}), "benzene", Style("systematic")), "<none>");
  EXPECT_EQ(Name(4, At({1}), "benzene", kRecord6), "benzoic acid anion");
  EXPECT_EQ(Name(4, At({1}), "benzene", Style("iupac")), "benzoate");
  EXPECT_EQ(Name(368, At({1}), "benzene", Style("iupac")), "benzoyl isotellurocyanate");
  EXPECT_EQ(Name(390, At({1}), "benzene", Style("traditional")), "selenobenzoyl isotellurocyanate");
  EXPECT_EQ(Name(390, At({1}), "benzene", Style("iupac")), "<none>");
  EXPECT_EQ(Name(515, At({1}), "benzene", Style("iupac")), "benzenecarboximidamide");
  EXPECT_EQ(Name(515, At({1}), "benzene", kRecord6), "benzamidine");
  // one locant only; the parent text compared whole and by case
  EXPECT_EQ(Name(117, At({1, 2}), "benzene", Style("iupac")), "<none>");
  EXPECT_EQ(Name(117, At({1}), "Benzene", Style("iupac")), "<none>");
  // An empty locant list finds no name. It does not stand for an implied locant 1.
  EXPECT_EQ(Name(117, {}, "benzene", Style("iupac")), "<none>");
}

TEST(RetainedRingClassName, QuinonesByStyle) {
  // The locants go in as 4, 1 and the match still succeeds, with the text citing them in rising
  // order. The acdname case below passes 1, 4 for the same parent.
  EXPECT_EQ(Name(542, At({4, 1}), "cyclohexa-2,5-dien", Style("traditional")), "p-benzoquinone");
  EXPECT_EQ(Name(542, At({4, 1}), "cyclohexa-2,5-dien", Style("corvane")), "1,4-benzoquinone");
  EXPECT_EQ(Name(542, At({4, 1}), "cyclohexa-2,5-dien", kRecord6), "[1,4]benzoquinone");
  EXPECT_EQ(Name(542, At({4, 1}), "cyclohexa-2,5-dien", Style("iupac")), "<none>");
  EXPECT_EQ(Name(542, At({1, 4}), "cyclohexa-2,5-dien", Style("acdname")), "benzo-1,4-quinone");
  // Under acdname this text carries no locants, while the traditional one on the next line cites
  // 1,4. Whether the name holds its locants thus depends on the row, which is what the flag tested
  // below reports.
  EXPECT_EQ(Name(542, At({1, 4}), "naphthalen", Style("acdname")), "naphthoquinone");
  EXPECT_EQ(Name(542, At({1, 4}), "naphthalen", Style("traditional")), "1,4-naphthoquinone");
  EXPECT_EQ(Name(542, At({10, 9}), "9,10-dihydroanthracen", Style("acdname")), "anthra-9,10-quinone");
}

TEST(RetainedRingClassName, TheLocantsIncludedFlag) {
  bool flag = false;
  // The flag goes in false and must come back true, since "2-furoate" already cites the position
  // and a caller that added the locant again would repeat it.
  EXPECT_EQ(Name(4, At({2}), "furan", Style("traditional"), &flag), "2-furoate");
  EXPECT_TRUE(flag);
  // Only the locant differs from the match above (4 for 2), and on the next line only the style.
  // Either change is enough to lose the name.
  EXPECT_EQ(Name(4, At({4}), "furan", Style("traditional"), &flag), "<none>");
  EXPECT_EQ(Name(4, At({2}), "furan", Style("corvane"), &flag), "<none>");
  // Raised again so that the false expected after "carbostyril", a text without a locant, can only
  // come from the lookup writing it.
  flag = true;
  EXPECT_EQ(Name(542, At({2}), "quinolin", Style("traditional"), &flag), "carbostyril");
  EXPECT_FALSE(flag);
  // The parent text with its indicated hydrogen finds the same name as the plain one. As parents
  // are compared whole, both spellings have to be accepted.
  EXPECT_EQ(Name(542, At({2}), "1H-quinolin", Style("traditional"), &flag), "carbostyril");
  // rows marked to leave the flag as the caller set it
  flag = true;
  EXPECT_EQ(Name(117, At({5, 2, 4}), "pyridin", Style("traditional"), &flag), "berberonic acid");
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(Name(117, At({5, 4, 2, 1}), "benzene", Style("traditional"), &flag), "pyromellitic acid");
  EXPECT_FALSE(flag);
}

TEST(RetainedRingClassName, SulfolaneNeedsBothLocantsOne) {
  // The repeated locant counts: two entries at position 1 match, while a single 1 or the pair 1, 2
  // does not. Removing duplicates from the list before the lookup would lose this name.
  EXPECT_EQ(Name(585, At({1, 1}), "thiolan", Style("traditional")), "sulfolane");
  EXPECT_EQ(Name(585, At({1}), "thiolan", Style("traditional")), "<none>");
  EXPECT_EQ(Name(585, At({1, 2}), "thiolan", Style("traditional")), "<none>");
  // Three locants out of order (8, 2, 6) still match, so the order does not matter for longer
  // lists either.
  EXPECT_EQ(Name(542, At({8, 2, 6}), "7,9-dihydro-3H-purin", Style("traditional")), "uric acid");
  EXPECT_EQ(Name(542, At({6, 2}), "purin", Style("traditional")), "xanthine");
  EXPECT_EQ(Name(548, At({1}), "3,4-dihydroisoquinolin", Style("traditional")), "3,4-dihydroisocarbostyril");
}

std::string Stem(unsigned count, std::vector<LocantCode> locants, const char* parent, NamingStyle style,
                 bool acyl) {
  const char* stem = acyl ? RetainedAcylStem(count, locants, parent, style)
                          : RetainedRingStem(count, locants, parent, style);
  return stem ? stem : "<none>";
}

TEST(RetainedStems, RingAndAcylStems) {
  for (const char* style : kStyles) {
    EXPECT_EQ(Stem(2, At({2, 1}), "benzene", Style(style), true), "phthal") << style;
    EXPECT_EQ(Stem(1, At({3}), "benzene", Style(style), false), "benz") << style;
    EXPECT_EQ(Stem(2, At({1, 4}), "benzene", Style(style), false), "terephthal") << style;
    const bool traditional = std::string(style) == "traditional";
    // Of the ten styles only the traditional one has this acyl stem. The others must give none,
    // unlike the stems on the lines above, which hold in all ten.
    EXPECT_EQ(Stem(2, At({1, 3}), "benzene", Style(style), true), traditional ? "isophthal" : "<none>") << style;
  }
  EXPECT_EQ(Stem(1, At({5}), "1,3-benzodioxol", Style("traditional"), true), "piperonyl");
  // The same key that gives "piperonyl" as an acyl stem has no ring stem, so the two lookups do
  // not stand in for each other.
  EXPECT_EQ(Stem(1, At({5}), "1,3-benzodioxol", Style("traditional"), false), "<none>");
  EXPECT_EQ(Stem(1, At({5}), "1,3-benzodioxol", Style("iupac"), true), "<none>");
  EXPECT_EQ(Stem(1, At({3}), "pyridin", Style("traditional"), false), "nicotin");
  EXPECT_EQ(Stem(2, At({5, 3}), "pyridin", Style("traditional"), false), "dinicotin");
  EXPECT_EQ(Stem(3, At({1, 2, 3}), "benzene", Style("traditional"), false), "<none>");
  // The count and the number of locants must agree: a count of 1 with two locants finds nothing,
  // although a count of 1 with one locant gives "benz".
  EXPECT_EQ(Stem(1, At({1, 2}), "benzene", Style("traditional"), false), "<none>");
}

}  // namespace
