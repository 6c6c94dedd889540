// Classes of characteristic groups: the class of a code under the styles,
// labels, membership, the choice of functional-class names, the subset
// predicate, and the generated tables against their transcription.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "functionalgrouptables.h"
#include "groupcodes.h"
#include "grouptables_util.h"
#include "stylerecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;
using GroupTablesTest::Numbers;
using GroupTablesTest::ReadRows;

namespace {

TEST(FunctionalClasses, ClassOfCodes) {
  const NamingStyle corvane = Style("corvane");
  EXPECT_EQ(FunctionalClassOf(403, corvane), GroupClass::CarboxylicAcid);
  EXPECT_EQ(FunctionalClassOf(399, corvane), GroupClass::Carboxylate);
  EXPECT_EQ(FunctionalClassOf(46, corvane), GroupClass::Ketone);
  EXPECT_EQ(FunctionalClassOf(17, corvane), GroupClass::None);
  EXPECT_EQ(FunctionalClassOf(0, corvane), GroupClass::None);
  // Codes run from 0 to 1048, so 1049 and -5 test both sides of the table; each gives no class.
  EXPECT_EQ(FunctionalClassOf(1049, corvane), GroupClass::None);
  EXPECT_EQ(FunctionalClassOf(-5, corvane), 0);
  EXPECT_EQ(FunctionalClassOf(323, corvane), GroupClass::Prefix);
  EXPECT_EQ(FunctionalClassOf(1, corvane), GroupClass::None);  // hydrogen's atom type has no class
}

// A code may choose between two classes, as 623 does, or between a class and none, as 1026 does:
// 366 under corvane and 0 under traditional.
TEST(FunctionalClasses, ClassesThatDependOnTheStyle) {
  EXPECT_EQ(FunctionalClassOf(623, Style("iupac")), 549);
  EXPECT_EQ(FunctionalClassOf(623, Style("traditional")), 543);
  EXPECT_EQ(FunctionalClassOf(1026, Style("corvane")), 366);
  EXPECT_EQ(FunctionalClassOf(1026, Style("traditional")), 0);
  EXPECT_EQ(FunctionalClassOf(735, Style("cas")), 523);
  EXPECT_EQ(FunctionalClassOf(735, Style("iupac")), 0);
  // Thioic O-acid and S-acid by the lambda flag (13).
  EXPECT_EQ(FunctionalClassOf(470, StyleRecord({1, 6})), 119);
  EXPECT_EQ(FunctionalClassOf(470, StyleRecord({13})), 120);
  EXPECT_EQ(FunctionalClassOf(470, Style("autonom")), 120);
  // Nitrous amide only without flag 15; 935 needs any of 1, 2, 15.
  EXPECT_EQ(FunctionalClassOf(622, Style("acdname")), 0);
  EXPECT_EQ(FunctionalClassOf(622, Style("iupac")), 526);
  EXPECT_EQ(FunctionalClassOf(935, Style("acdname")), 537);
  EXPECT_EQ(FunctionalClassOf(935, Style("systematic")), 0);
  // A null style sets no flag.
  EXPECT_EQ(FunctionalClassOf(1010, nullptr), GroupClass::Amide);
}

// 585 is the last label, and a number beyond it such as 600 gives unknown instead of reading past
// the table. 417 lies inside the range and still reads unknown.
TEST(FunctionalClasses, Labels) {
  EXPECT_STREQ(FunctionalClassLabel(114), "bromonium");
  EXPECT_STREQ(FunctionalClassLabel(417), "unknown");
  EXPECT_STREQ(FunctionalClassLabel(585), "oxide");
  EXPECT_STREQ(FunctionalClassLabel(600), "unknown");
  EXPECT_STREQ(FunctionalClassLabel(0), "none");
  EXPECT_STREQ(FunctionalClassLabel(80), "thioalcholate");
  EXPECT_STREQ(FunctionalClassLabel(312), "silcate");
  EXPECT_STREQ(FunctionalClassLabel(301), "tellurcyanate");
}

TEST(FunctionalClasses, Membership) {
  EXPECT_TRUE(IsFunctionalGroupMember(117, 48));
  EXPECT_TRUE(IsFunctionalGroupMember(117, 46));
  EXPECT_FALSE(IsFunctionalGroupMember(117, 54));
  EXPECT_TRUE(IsFunctionalGroupMember(4, 50));
  // Class 560 has no member types; the loop starts at -1 so that an invalid type is tried as well.
  for (int type = -1; type <= 330; ++type) EXPECT_FALSE(IsFunctionalGroupMember(560, type)) << type;
  EXPECT_FALSE(IsFunctionalGroupMember(-1, 46));
  EXPECT_FALSE(IsFunctionalGroupMember(586, 46));
  EXPECT_TRUE(IsFunctionalGroupMember(547, 254));
  EXPECT_FALSE(IsFunctionalGroupMember(548, 48));
}

TEST(FunctionalClasses, FunctionalClassNaming) {
  const NamingStyle corvane = Style("corvane");
  EXPECT_FALSE(UsesFunctionalClassName(117, corvane));
  EXPECT_TRUE(UsesFunctionalClassName(314, corvane));
  // Carboxylates are named substitutively (class 4 is not in the list).
  EXPECT_FALSE(UsesFunctionalClassName(4, corvane));
  // Class 560 depends on the style: the naming list ties it to flag 8, which corvane lacks and
  // traditional has.
  EXPECT_FALSE(UsesFunctionalClassName(560, corvane));
  EXPECT_TRUE(UsesFunctionalClassName(560, Style("traditional")));
  EXPECT_TRUE(UsesFunctionalClassName(561, Style("autonom")));
  EXPECT_FALSE(UsesFunctionalClassName(0, corvane));
  EXPECT_FALSE(UsesFunctionalClassName(585, corvane));
  EXPECT_FALSE(UsesFunctionalClassName(-3, corvane));
  EXPECT_FALSE(UsesFunctionalClassName(9999, corvane));
}

TEST(FunctionalClasses, SubsetMapPredSelectsMaskedAtoms) {
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, "CCOC"));
  // One byte per atom, addressed by atom index: 1 and 3 select the second and fourth atoms of
  // CCOC.
  const unsigned char mask[] = {0, 1, 0, 1};
  const SubsetMapPred pred(mask);
  // CreateCopy hands ownership to the caller, so the copy is held in a unique_ptr, and it must
  // select the same atoms as the original.
  std::unique_ptr<XqSystem::XqUnaryPredicate<XqChem::XqAtomBase>> copy(pred.CreateCopy());
  std::vector<unsigned> selected, selectedByCopy;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    if (pred(atom)) selected.push_back(atom.GetIndex());
    if ((*copy)(atom)) selectedByCopy.push_back(atom.GetIndex());
  }
  EXPECT_EQ(selected, (std::vector<unsigned>{1, 3}));
  EXPECT_EQ(selectedByCopy, selected);
  // Selecting a molecule's atoms through the iterator filter.
  unsigned count = 0;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol, pred)) {
    EXPECT_NE(mask[atom.GetIndex()], 0);
    ++count;
  }
  EXPECT_EQ(count, 2u);
}

// ---- The generated tables against the transcription ------------------------

using Mismatches = std::vector<std::string>;

// The comparisons collect mismatches instead of asserting, so that the same functions can be run
// on deliberately altered rows and be seen to report them.
Mismatches CompareLabels(const std::vector<std::vector<std::string>>& rows) {
  Mismatches out;
  if (rows.size() != 586) out.push_back("label count " + std::to_string(rows.size()));
  for (const auto& row : rows) {
    const int cls = std::stoi(row.at(0));
    // The range test comes first so that a bad class number is reported and never used as an
    // index.
    if (cls < 0 || cls > 585 || row.at(1) != GroupTables::kClassLabels[cls])
      out.push_back("label of class " + row.at(0));
  }
  return out;
}

Mismatches CompareFixedCodes(const std::vector<std::vector<std::string>>& rows) {
  Mismatches out;
  std::map<int, int> expected;
  for (const auto& row : rows) expected[std::stoi(row.at(0))] = std::stoi(row.at(1));
  for (int code = 0; code <= 1048; ++code) {
    const auto it = expected.find(code);
    // A code missing from the rows is expected to have class 0, so the loop finds both wrong
    // entries and entries the transcription does not have.
    const int want = it == expected.end() ? 0 : it->second;
    if (GroupTables::kFixedClassOfCode[code] != want) out.push_back("class of code " + std::to_string(code));
  }
  return out;
}

// Each line of the file describes one code: the style row it belongs to, the code, the flags, the
// class when a flag is set and the class otherwise. The lines are first gathered by style row,
// then compared with the flat arrays of the generated tables.
Mismatches CompareStyleRows(const std::vector<std::vector<std::string>>& rows) {
  using namespace GroupTables;
  Mismatches out;
  std::vector<std::vector<std::vector<int>>> byRow;  // row -> entries {code, when, otherwise}
  std::vector<std::vector<int>> flagsOfRow;
  for (const auto& row : rows) {
    const std::size_t index = std::stoul(row.at(0));
    if (index >= byRow.size()) {
      byRow.resize(index + 1);
      flagsOfRow.resize(index + 1);
    }
    byRow[index].push_back({std::stoi(row.at(1)), std::stoi(row.at(3)), std::stoi(row.at(4))});
    flagsOfRow[index] = Numbers(row.at(2));
  }
  if (static_cast<int>(byRow.size()) != kStyleRowCount) out.push_back("style row count");
  for (std::size_t r = 0; r < byRow.size() && r < static_cast<std::size_t>(kStyleRowCount); ++r) {
    const StyleRowDef& def = kStyleRows[r];
    // A row definition holds only an offset and a count into one shared array, so its flags are
    // the elements from firstFlag up to, not including, firstFlag + flagCount.
    std::vector<int> flags(kStyleRowFlags + def.firstFlag, kStyleRowFlags + def.firstFlag + def.flagCount);
    if (flags != flagsOfRow[r]) out.push_back("flags of style row " + std::to_string(r));
    if (def.codeCount != byRow[r].size()) {
      out.push_back("codes of style row " + std::to_string(r));
      // With unequal counts the entries no longer pair up, and indexing by either count could run
      // past the other.
      continue;
    }
    for (std::size_t i = 0; i < byRow[r].size(); ++i) {
      // Code, class when set and class otherwise sit in three parallel arrays under the same
      // index: entry i of the row is at firstCode + i in each.
      const unsigned at = def.firstCode + i;
      if (kStyleRowCodes[at] != byRow[r][i][0] || kStyleRowWhenSet[at] != byRow[r][i][1] ||
          kStyleRowOtherwise[at] != byRow[r][i][2])
        out.push_back("entry " + std::to_string(i) + " of style row " + std::to_string(r));
    }
  }
  return out;
}

// The order of the rows, and of the types and classes within a row, is part of the comparison;
// column 0 is not read.
Mismatches CompareMemberRows(const std::vector<std::vector<std::string>>& rows) {
  using namespace GroupTables;
  Mismatches out;
  if (static_cast<int>(rows.size()) != kMemberRowCount) out.push_back("membership row count");
  for (std::size_t r = 0; r < rows.size() && r < static_cast<std::size_t>(kMemberRowCount); ++r) {
    const MemberRowDef& def = kMemberRows[r];
    const std::vector<int> types(kMemberRowTypes + def.firstType, kMemberRowTypes + def.firstType + def.typeCount);
    const std::vector<int> classes(kMemberRowClasses + def.firstClass,
                                   kMemberRowClasses + def.firstClass + def.classCount);
    if (types != Numbers(rows[r].at(1)) || classes != Numbers(rows[r].at(2)))
      out.push_back("membership row " + std::to_string(r));
  }
  return out;
}

TEST(FunctionalClassTables, EqualTheTranscription) {
  const auto labels = ReadRows("class_labels.tsv");
  const auto codes = ReadRows("class_codes.tsv");
  const auto styles = ReadRows("class_style_rows.tsv");
  const auto members = ReadRows("class_member_rows.tsv");
  ASSERT_EQ(labels.size(), 586u);
  EXPECT_EQ(CompareLabels(labels), Mismatches{});
  EXPECT_EQ(CompareFixedCodes(codes), Mismatches{});
  EXPECT_EQ(CompareStyleRows(styles), Mismatches{});
  EXPECT_EQ(CompareMemberRows(members), Mismatches{});
}

TEST(FunctionalClassTables, Counts) {
  const auto codes = ReadRows("class_codes.tsv");
  const auto styled = ReadRows("class_styled_codes.tsv");
  std::set<int> distinct, fixedClasses, styledClasses;
  for (const auto& row : codes) {
    distinct.insert(std::stoi(row[0]));
    fixedClasses.insert(std::stoi(row[1]));
  }
  for (const auto& row : styled) styledClasses.insert(std::stoi(row[1]));
  EXPECT_EQ(distinct.size(), 834u);
  EXPECT_EQ(styledClasses.size(), 84u);
  int withoutCode = 0;
  // Adds one for each class that neither a fixed code nor a styled code leads to.
  for (int c = 0; c <= 585; ++c) withoutCode += !fixedClasses.count(c) && !styledClasses.count(c);
  EXPECT_EQ(withoutCode, 37);
  EXPECT_EQ(GroupTables::kStyleRowCount, 17);
  EXPECT_EQ(GroupTables::kMemberRowCount, 146);
  int mapped = 0;
  // Checks the first count from the other side: 834 nonzero entries in the table against 834
  // distinct codes in the file.
  for (int code = 0; code <= 1048; ++code) mapped += GroupTables::kFixedClassOfCode[code] != 0;
  EXPECT_EQ(mapped, 834);
}

// Every code of a style row maps, under each combination of its flags, to
// the class the transcription gives; and a code listed "by style" under a
// class reaches that class under some style.
TEST(FunctionalClassTables, StyledCodesReachTheirClasses) {
  std::map<int, std::set<int>> reached;
  for (const auto& row : ReadRows("class_style_rows.tsv")) {
    const int code = std::stoi(row[0 + 1]);
    const std::vector<int> flags = Numbers(row[2]);
    EXPECT_EQ(FunctionalClassOf(code, StyleRecord({})), std::stoi(row[4])) << code;
    // Flags are set one at a time on a fresh style, because any single flag of the row must be
    // enough to select the class in column 3.
    for (int flag : flags) {
      StyleRecord style({});
      style.bytes[flag] = 1;
      EXPECT_EQ(FunctionalClassOf(code, style), std::stoi(row[3])) << code << " flag " << flag;
    }
    reached[code] = {std::stoi(row[3]), std::stoi(row[4])};
  }
  // A code without a style row gets an empty set from the map here, so its count is 0 and the
  // check fails.
  for (const auto& row : ReadRows("class_styled_codes.tsv"))
    EXPECT_TRUE(reached[std::stoi(row[0])].count(std::stoi(row[1]))) << row[0];
}

TEST(FunctionalClassTables, NamingListEqualsTheTranscription) {
  std::map<int, int> rule;
  for (const auto& row : ReadRows("class_naming.tsv")) rule[std::stoi(row[0])] = std::stoi(row[1]);
  ASSERT_FALSE(rule.empty());
  const StyleRecord none({}), all({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  for (int c = 0; c <= 585; ++c) {
    const auto it = rule.find(c);
    // The second column is 0 for a class that needs no flag, or else the number of the flag it
    // needs. So 560 with 8 is false under none and true under all, and a class not listed is false
    // under both.
    const bool always = it != rule.end() && it->second == 0;
    const bool withFlag = it != rule.end();
    EXPECT_EQ(UsesFunctionalClassName(c, none), always) << c;
    EXPECT_EQ(UsesFunctionalClassName(c, all), withFlag) << c;
  }
  // Asked after the loop, since operator[] would add a missing 560 to the map and change what find
  // reports.
  EXPECT_EQ(rule[560], 8);
}

// Shows that the comparisons can fail: one cell is changed in the in-memory rows of each table,
// and every comparison must then report something.
TEST(FunctionalClassTables, AlteredRowsAreNoticed) {
  auto labels = ReadRows("class_labels.tsv");
  auto codes = ReadRows("class_codes.tsv");
  auto styles = ReadRows("class_style_rows.tsv");
  auto members = ReadRows("class_member_rows.tsv");
  ASSERT_FALSE(labels.empty() || codes.empty() || styles.empty() || members.empty());
  labels[114][1] = "bromonium ion";
  codes[10][1] = "999";
  styles[3][3] = "1";
  members[0][2] = "5";
  EXPECT_NE(CompareLabels(labels), Mismatches{});
  EXPECT_NE(CompareFixedCodes(codes), Mismatches{});
  EXPECT_NE(CompareStyleRows(styles), Mismatches{});
  EXPECT_NE(CompareMemberRows(members), Mismatches{});
}

}  // namespace
