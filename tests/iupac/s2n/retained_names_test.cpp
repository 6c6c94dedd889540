#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "stylerecords.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/tablechecks.h"

using namespace XqIUPAC;

namespace {

// The name and category are markers that the lookups are expected to overwrite on a hit and leave
// alone on a miss.
PartEntry Part(const char* smiles) {
  PartEntry entry;
  entry.smiles = smiles;
  entry.name = "unchanged";
  entry.category = 42;
  return entry;
}

// The category is passed on only after a hit; on a miss the caller's variable keeps its value. Had
// a hit failed to set it, the marker 42 would show.
std::string PartName(const char* smiles, const unsigned char* style, int* category = nullptr) {
  PartEntry entry = Part(smiles);
  if (!LookupPartName(entry, style)) return "<none>";
  if (category) *category = entry.category;
  return entry.name;
}

std::string ComponentName(const char* smiles, const unsigned char* style) {
  PartEntry entry = Part(smiles);
  return LookupComponentName(entry, style) ? entry.name : "<none>";
}

// Packs prefix and flags into one text, the digits in the order simpleMultiplier, noEnclosure,
// parentheses, encloseMultiplied; "mercapto 1110" has all but the last set. The casts matter: '0'
// plus a flag is an int, which cannot be appended to a string.
std::string Prefix(const char* smiles, const unsigned char* style) {
  GroupPrefix group;
  if (!LookupGroupPrefix(smiles, style, group)) return "<none>";
  return group.prefix + " " + char('0' + group.simpleMultiplier) + char('0' + group.noEnclosure) +
         char('0' + group.parentheses) + char('0' + group.encloseMultiplied);
}

// Condition 0 holds in any style, n holds when flag n is set, and -n holds when flag n is clear.
TEST(StyleCondition, PositiveNegativeAndUnconditional) {
  const StyleRecord four{4};
  EXPECT_TRUE(StyleConditionHolds(0, kPlain));
  EXPECT_TRUE(StyleConditionHolds(4, four));
  EXPECT_FALSE(StyleConditionHolds(4, kPlain));
  EXPECT_TRUE(StyleConditionHolds(-4, kPlain));
  EXPECT_FALSE(StyleConditionHolds(-4, four));
  EXPECT_FALSE(StyleConditionHolds(20, kPlain));
}

TEST(PartName, StyleDependentRows) {
  // Only flags 13 and 4 give the systematic name; the other flags tried and the plain style fall
  // through to "acetylene".
  for (int flag : {13, 4}) EXPECT_EQ(PartName("C#C", StyleRecord{flag}), "ethyne") << flag;
  for (int flag : {1, 2, 3, 15, 16}) EXPECT_EQ(PartName("C#C", StyleRecord{flag}), "acetylene");
  EXPECT_EQ(PartName("C#C", kPlain), "acetylene");
  EXPECT_EQ(PartName("Br", StyleRecord{1}), "hydrogen bromide");
  EXPECT_EQ(PartName("Br", kPlain), "bromane");
  EXPECT_EQ(PartName("Br", StyleRecord{3}), "bromane");
  int category = -1;
  EXPECT_EQ(PartName("[NH4+]", StyleRecord{16}, &category), "ammonium");
  EXPECT_EQ(category, 0);
  EXPECT_EQ(PartName("[NH4+]", kPlain, &category), "azanium");
  EXPECT_EQ(category, 0);
  EXPECT_EQ(PartName("[N+](=O)=O", kPlain, &category), "nitronium");
  EXPECT_EQ(category, 0);
  EXPECT_EQ(PartName("[IH2+]", StyleRecord{16}), "iodonium");
  EXPECT_EQ(PartName("[IH2+]", kPlain), "iodanium");
}

TEST(PartName, MissLeavesTheEntryUnchanged) {
  PartEntry entry = Part("CCCCCCCCCCCCCCCCCCCCCCCCC");
  EXPECT_FALSE(LookupPartName(entry, kPlain));
  EXPECT_EQ(entry.name, "unchanged");
  EXPECT_EQ(entry.category, 42);
  entry.smiles = "";
  EXPECT_FALSE(LookupPartName(entry, kPlain));
  // These bytes compare above ASCII text, so the search runs past the end of the keys.
  entry.smiles = "\xff\xff";
  EXPECT_FALSE(LookupPartName(entry, kPlain));
}

TEST(ComponentName, CationsAndAddenda) {
  // This key has two rows, one for flag 3 and an unconditional one, so other styles still get
  // "copper". The [Fe+2] row is tied to flag 1 and has no fallback, so the plain style misses.
  EXPECT_EQ(ComponentName("[Cu+2]", StyleRecord{3}), "cupric");
  EXPECT_EQ(ComponentName("[Cu+2]", kPlain), "copper");
  EXPECT_EQ(ComponentName("[Cu+2]", StyleRecord{1}), "copper");
  EXPECT_EQ(ComponentName("[Fe+2]", StyleRecord{1}), "ferrous");
  EXPECT_EQ(ComponentName("[Fe+2]", kPlain), "<none>");
  EXPECT_EQ(ComponentName("Br", kPlain), "hydrobromide");
  EXPECT_EQ(ComponentName("O", kPlain), "hydrate");
  // Looked up directly because the helper returns only the name. Addenda such as hydrochloride
  // carry category 3, cations 0.
  PartEntry entry = Part("Cl");
  ASSERT_TRUE(LookupComponentName(entry, kPlain));
  EXPECT_EQ(entry.category, 3);
  // first row, last row, and the terminator never a hit
  EXPECT_EQ(ComponentName("[Zn+2]", kPlain), "zinc");
  // This key sorts just after the last row and "A" just before the first, so the search is tried
  // beyond both ends.
  EXPECT_EQ(ComponentName("[Zn+3]", kPlain), "<none>");
  EXPECT_EQ(ComponentName("A", kPlain), "<none>");
}

// The forty rows as the table gives them, transcribed apart from the data file.
TEST(ComponentName, FortyRowsInTheGivenOrder) {
  // Columns are category, condition, key and name. Order matters: the flag 3 row of [Cu+2] must
  // precede the unconditional one or "cupric" could never be reached. [Cu+2] comes before [Cu+]
  // because '2' is a lower byte than ']'.
  const char* const expected[40][4] = {
      {"3", "0", "Br", "hydrobromide"}, {"3", "0", "Cl", "hydrochloride"},
      {"3", "0", "F", "hydrofluoride"}, {"3", "0", "I", "hydroiodide"},
      {"3", "0", "I[IH]I", "hydrotriiodide"}, {"3", "0", "O", "hydrate"},
      {"0", "0", "[Ag+]", "silver"}, {"0", "0", "[Al+3]", "aluminum"},
      {"0", "0", "[Be+2]", "beryllium"}, {"0", "0", "[Bi+3]", "bismuth"},
      {"0", "0", "[Ca+2]", "calcium"}, {"0", "1", "[Co+2]", "cobaltous"},
      {"0", "1", "[Co+3]", "cobaltic"}, {"0", "1", "[Cr+2]", "chromous"},
      {"0", "1", "[Cr+3]", "chromic"}, {"0", "1", "[Cr+6]", "chromyl"},
      {"0", "0", "[Cs+]", "cesium"}, {"0", "3", "[Cu+2]", "cupric"},
      {"0", "0", "[Cu+2]", "copper"}, {"0", "1", "[Cu+]", "cuprous"},
      {"0", "1", "[Fe+2]", "ferrous"}, {"0", "1", "[Fe+3]", "ferric"},
      {"0", "0", "[Ga+3]", "gallium"}, {"0", "1", "[Hg+2]", "mercuric"},
      {"0", "1", "[Hg+]", "mercurous"}, {"0", "0", "[K+]", "potassium"},
      {"0", "0", "[Li+]", "lithium"}, {"0", "0", "[Mg+2]", "magnesium"},
      {"0", "1", "[Mn+2]", "manganous"}, {"0", "1", "[Mn+3]", "manganic"},
      {"0", "1", "[Mn+4]", "manganyl"}, {"0", "0", "[Na+]", "sodium"},
      {"0", "1", "[Ni+2]", "nickelous"}, {"0", "1", "[Ni+3]", "nickelic"},
      {"0", "1", "[Pb+2]", "plumbous"}, {"0", "1", "[Pb+4]", "plumbic"},
      {"0", "1", "[Sn+2]", "stannous"}, {"0", "1", "[Sn+4]", "stannic"},
      {"0", "0", "[Sr+2]", "strontium"}, {"0", "0", "[Zn+2]", "zinc"}};
  const auto rows = ComponentNameRows();
  // Fatal on purpose: the loop indexes the forty expected rows by the table's own size.
  ASSERT_EQ(rows.size(), 40u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(std::to_string(rows[i].category), expected[i][0]) << i;
    EXPECT_EQ(std::to_string(rows[i].condition), expected[i][1]) << i;
    EXPECT_STREQ(rows[i].smiles, expected[i][2]) << i;
    EXPECT_STREQ(rows[i].name, expected[i][3]) << i;
  }
}

TEST(FunGrpName, QuotedPrefixesAndFlags) {
  for (int flag : {3, 2, 13, 15}) EXPECT_EQ(Prefix("*S", StyleRecord{flag}), "mercapto 1110") << flag;
  EXPECT_EQ(Prefix("*S", kPlain), "sulfanyl 0111");
  EXPECT_EQ(Prefix("*S", StyleRecord{4}), "sulfanyl 0111");
  EXPECT_EQ(Prefix("*=O", StyleRecord{3}), "keto 1110");
  // With both flags set, two rows would match; the one for flag 3 stands first and wins.
  EXPECT_EQ(Prefix("*=O", StyleRecord{3, 4}), "keto 1110");
  EXPECT_EQ(Prefix("*=O", StyleRecord{4}), "oxidanylidene 0111");
  EXPECT_EQ(Prefix("*=O", kPlain), "oxo 1110");
  for (int flag : {1, 13, 15}) EXPECT_EQ(Prefix("*C(C)C", StyleRecord{flag}), "isopropyl 1110");
  EXPECT_EQ(Prefix("*C(C)C", kPlain), "<none>");  // built by rule in the other styles
  EXPECT_EQ(Prefix("*[SiH3]", kPlain), "silyl 1110");
  EXPECT_EQ(Prefix("*Q", kPlain), "<none>");
  EXPECT_EQ(Prefix(nullptr, kPlain), "<none>");
  // Filled with other values first, to show that a miss writes neither the text nor the flags.
  GroupPrefix untouched;
  untouched.prefix = "kept";
  untouched.noEnclosure = 1;
  EXPECT_FALSE(LookupGroupPrefix("*C(C)C", kPlain, untouched));
  EXPECT_EQ(untouched.prefix, "kept");
  EXPECT_EQ(untouched.noEnclosure, 1);
}

// The order the lookups rely on: keys by bytes, one block per key, the
// unconditional row last, conditions in use only, and no two neighbouring
// rows of one key that no style can tell apart.
template <class Rows>
void ExpectWellFormed(const Rows& rows, const char* table) {
  // A row with a condition new to the tables fails here until the condition is added to this set.
  const std::set<int> inUse{0, 1, 2, 3, 4, 11, 13, 15, 16, -4};
  // Keys that may not occur again, either because a different key has followed or because their
  // unconditional row has been seen.
  std::set<std::string> closed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_NE(rows[i].smiles, nullptr) << table;
    EXPECT_TRUE(inUse.count(rows[i].condition)) << table << " " << rows[i].smiles;
    EXPECT_FALSE(closed.count(rows[i].smiles)) << table << " " << rows[i].smiles;
    if (i > 0) {
      const int c = std::strcmp(rows[i - 1].smiles, rows[i].smiles);
      EXPECT_LE(c, 0) << table << " " << rows[i].smiles;
      if (c == 0) {
        // Two rows of one key with the same condition would leave the second unreachable, since
        // the first always matches before it.
        EXPECT_TRUE(StylesDistinct(rows[i - 1].condition, rows[i].condition))
            << table << " " << rows[i].smiles;
      } else {
        closed.insert(rows[i - 1].smiles);
      }
    }
    // Condition 0 always holds, so a further row of this key could never be chosen. Closing the
    // key after the row's own check lets this row pass and makes the next one fail.
    if (rows[i].condition == 0) closed.insert(rows[i].smiles);
  }
}

TEST(RetainedNameTables, SortedBlocksWithTheUnconditionalRowLast) {
  ExpectWellFormed(PartNameRows(), "PartName");
  ExpectWellFormed(ComponentNameRows(), "ComponentName");
  ExpectWellFormed(FunGrpNameRows(), "FunGrpName");
}

TEST(RetainedNameTables, KeyListsAndRowKeys) {
  const auto partKeys = PartNameKeys();
  const auto groupKeys = FunGrpNameKeys();
  // Fatal, so front() below is never called on an empty list. Adding or removing a key means
  // changing these counts.
  ASSERT_EQ(partKeys.size(), 1269u);
  ASSERT_EQ(groupKeys.size(), 701u);
  EXPECT_STREQ(partKeys.front(), "B(B(O)O)(O)O");
  EXPECT_STREQ(groupKeys.front(), "*#B");
  // Strictly less, so the list is sorted and free of duplicates; the row tables, by contrast, may
  // repeat a key.
  for (std::size_t i = 1; i < partKeys.size(); ++i)
    EXPECT_LT(std::strcmp(partKeys[i - 1], partKeys[i]), 0) << partKeys[i];
  for (std::size_t i = 1; i < groupKeys.size(); ++i)
    EXPECT_LT(std::strcmp(groupKeys[i - 1], groupKeys[i]), 0) << groupKeys[i];
  // The asterisk marks the point of attachment, which a group key must have.
  for (const char* key : groupKeys) EXPECT_NE(std::strchr(key, '*'), nullptr) << key;
  // Sets of strings compare by text; sets of char pointers would compare addresses.
  const std::set<std::string> parts(partKeys.begin(), partKeys.end());
  const std::set<std::string> groups(groupKeys.begin(), groupKeys.end());
  // Checked from rows to keys only: a listed key without a row passes.
  for (const RetainedNameRow& row : PartNameRows()) EXPECT_TRUE(parts.count(row.smiles)) << row.smiles;
  for (const GroupPrefixRow& row : FunGrpNameRows()) EXPECT_TRUE(groups.count(row.smiles)) << row.smiles;
}

// Every key, read and written again by our canonical writer as the table
// checks do, comes back byte for byte.
TEST(RetainedNameTables, EveryKeyIsOurCanonicalSmiles) {
  // The checks write their complaints to a stream, so a temporary file collects them for reading
  // back.
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  for (const char* key : PartNameKeys()) CheckTableSmiles(key, "PartName", sink);
  for (const char* key : FunGrpNameKeys()) CheckTableSmiles(key, "FunGrpName", sink);
  for (const RetainedNameRow& row : ComponentNameRows()) CheckTableSmiles(row.smiles, "ComponentName", sink);
  // Without this control, an empty report could also mean that the checks wrote nothing at all.
  CheckTableSmiles("OCC", "Control", sink);  // a key spelled otherwise is reported
  std::string report;
  // Switching one stream from writing to reading needs a repositioning in between.
  std::rewind(sink);
  // The variable is an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(sink)) != EOF;) report += static_cast<char>(c);
  std::fclose(sink);
  // Exactly the control's line: any further line names a key that came back spelled differently.
  EXPECT_EQ(report, "Control: OCC != CCO\n");
}

}  // namespace
