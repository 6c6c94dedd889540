// The generated functional-class name tables against their independent
// transcription (classnametables/*.tsv), row for row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classnametables.h"

using namespace XqIUPAC::ClassNameTables;

namespace {

// The non-comment lines of a transcription file.
std::vector<std::string> Transcribed(const std::string& name) {
  // An unset variable or an unreadable file gives an empty list, not an error, so a test that
  // relies on the rows has to check that it got some.
  std::vector<std::string> rows;
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  if (source == nullptr) return rows;
  std::ifstream in(std::string(source) + "/tests/iupac/s2n/classnametables/" + name);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  return rows;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  // Empty fields are kept, since the column position carries the meaning: "a", two tabs and "b"
  // give three fields. The text after the last tab is added once the loop ends, so a line without
  // tabs is one field.
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  return out;
}

std::string Flags(FlagMask mask) {
  // Flag n is bit n, so a mask of 0x14 is written "2,4". Bits outside 1 to 19 are not written, and
  // a mask with none of these flags becomes "-", the mark used in the transcription.
  std::string out;
  for (int flag = 1; flag <= 19; ++flag)
    if (mask >> flag & 1u) out += (out.empty() ? "" : ",") + std::to_string(flag);
  return out.empty() ? "-" : out;
}

std::string Text(const char* text) { return text ? text : ""; }

// The differences between two row sequences, one line each; empty when equal.
std::vector<std::string> Compare(const std::vector<std::string>& table, const std::vector<std::string>& given) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < std::max(table.size(), given.size()); ++i) {
    const std::string a = i < table.size() ? table[i] : "<none>";
    const std::string b = i < given.size() ? given[i] : "<none>";
    if (a != b) faults.push_back("row " + std::to_string(i + 1) + ": table \"" + a + "\", transcribed \"" + b + "\"");
    if (faults.size() > 10) break;
  }
  return faults;
}

std::vector<std::string> ClassWordLines() {
  std::vector<std::string> out;
  for (const ClassWordRow& r : kClassWordRows) {
    std::string otherwise = Text(r.otherwise);
    // A nonzero lambda goes in front of the otherwise text alone: 4 gives "$l^{4}-" and then the
    // word. The whenSet text is written as it stands.
    if (r.lambda != 0) otherwise = "$l^{" + std::to_string(r.lambda) + "}-" + otherwise;
    out.push_back(std::to_string(r.functionalClass) + "\t" + Flags(r.anyFlags) + "\t" + Text(r.whenSet) + "\t" +
                  otherwise);
  }
  return out;
}

TEST(ClassNameTables, ClassWordsEqualTheTranscription) {
  const auto given = Transcribed("class_words.tsv");
  ASSERT_FALSE(given.empty());
  for (const std::string& fault : Compare(ClassWordLines(), given)) ADD_FAILURE() << fault;
  // A row left out of both the table and the transcription would still compare equal; the fixed
  // count catches that.
  EXPECT_EQ(std::size(kClassWordRows), 240u);
}

TEST(ClassNameTables, EsterPhrasesEqualTheTranscription) {
  std::vector<std::string> table;
  std::map<int, int> perKind;
  // Indexed by the row's kind, so the order must follow the enumerator values, and a kind above 3
  // needs its word added here first.
  static const char* const kKinds[] = {"", "word", "acid", "carbamate"};
  for (const EsterPhraseRow& r : kEsterPhraseRows) {
    table.push_back(std::to_string(r.functionalClass) + "\t" + kKinds[r.kind] + "\t" + Flags(r.anyFlags) + "\t" +
                    Text(r.setA) + "\t" + Text(r.setB) + "\t" + Text(r.otherA) + "\t" + Text(r.otherB));
    ++perKind[r.kind];
  }
  const auto given = Transcribed("ester_phrases.tsv");
  ASSERT_FALSE(given.empty());
  for (const std::string& fault : Compare(table, given)) ADD_FAILURE() << fault;
  EXPECT_EQ(perKind[PhraseAcid], 56);
  EXPECT_EQ(perKind[PhraseCarbamate], 16);
  EXPECT_EQ(perKind[PhraseWord], 23);
}

// The rules as the description names them.
const std::map<std::string, int> kRuleNames = {
    {"all other neighbours", CollectOthers},
    {"centre stereo, then all other neighbours", CollectStereoOthers},
    {"ester links", CollectEsterLinks},
    {"sulfur link words", CollectSulfurLink},
    {"selenium", CollectSeleniumLink},
    {"tellurium", CollectTelluriumLink},
    {"nitrogen at N", CollectNitrogen},
    {"nitrogen at N, double-bond atom at N'", CollectNitrogenDouble},
    {"nitrogen without locant", CollectNitrogenBare},
    {"amidic acid", CollectAmidicAcid},
    {"carbamate ester", CollectCarbamateEster},
    {"peroxy ester with nitrogen", CollectPeroxyEsterNitrogen},
    {"O-, S-, Se-, Te- ester", CollectChalcogenEster},
    {"imidic ester", CollectImidicEster},
    {"peroxy ester", CollectPeroxyEster},
    {"urea", CollectUrea},
    {"isourea", CollectIsourea},
    {"amidine", CollectAmidine},
    {"guanidine", CollectGuanidine},
    {"nitro amide", CollectNitroAmide},
    {"hydroxylamine", CollectHydroxylamine},
    {"hydrazine", CollectHydrazine},
    {"diazene", CollectDiazene},
};

TEST(ClassNameTables, CollectionRulesEqualTheTranscription) {
  // Ranges with the same row and rule merge into one set of classes, so the table may split its
  // ranges differently from the transcription and still be equal.
  std::map<std::pair<int, int>, std::set<int>> table;  // (row, rule) -> classes
  // One slot for each class from 0 to 585, with 0 meaning no rule yet. A range that ends beyond
  // 585 needs a larger vector.
  std::vector<int> ruleOfClass(586, 0);
  for (const CollectionRuleRange& r : kCollectionRuleRanges)
    for (int c = r.first; c <= r.last; ++c) {
      table[{r.row, r.rule}].insert(c);
      EXPECT_EQ(ruleOfClass[c], 0) << "class " << c << " has two rules";
      ruleOfClass[c] = r.rule;
    }
  std::map<std::pair<int, int>, std::set<int>> given;
  for (const std::string& line : Transcribed("collection_rules.tsv")) {
    const auto f = Fields(line);
    ASSERT_EQ(f.size(), 3u) << line;
    // Checked before the lookup below, because at() throws on an unknown name and would hide which
    // line was at fault.
    ASSERT_TRUE(kRuleNames.count(f[1])) << f[1];
    std::set<int>& classes = given[{std::stoi(f[0]), kRuleNames.at(f[1])}];
    std::size_t start = 0;
    for (std::size_t comma; start < f[2].size(); start = comma + 1) {
      // The end of the field counts as a last comma, so "3,7,12" yields all three numbers and then
      // start passes the end and stops the loop.
      comma = f[2].find(',', start);
      if (comma == std::string::npos) comma = f[2].size();
      classes.insert(std::stoi(f[2].substr(start, comma - start)));
    }
  }
  EXPECT_EQ(table, given);
  std::set<int> rows;
  for (const auto& [key, classes] : table) rows.insert(key.first);
  EXPECT_EQ(rows.size(), 21u);
  // More pairs than rows, since a row can carry more than one rule.
  EXPECT_EQ(table.size(), 23u);
  // Together with the check for double rules above, this means the ranges cover every class from 0
  // to 585 exactly once.
  EXPECT_EQ(std::count(ruleOfClass.begin(), ruleOfClass.end(), 0), 0);
}

std::string ElementText(int z) {
  switch (z) {
    case 0: return "any";
    case 7: return "N";
    case 8: return "O";
    case 16: return "S";
    case 34: return "Se";
    case 52: return "Te";
    // An element without a case shows up as "?" in the fault text instead of passing for one of
    // the known ones.
    default: return "?";
  }
}

TEST(ClassNameTables, AcidPatternsEqualTheTranscription) {
  std::vector<std::string> table;
  std::set<int> rows;
  for (const AcidCarbonPattern& p : kAcidCarbonPatterns) {
    table.push_back(std::to_string(p.row) + "\t" + std::to_string(p.functionalClass) + "\t" +
                    ElementText(p.doubleElement) + "\t" + ElementText(p.singleElement));
    rows.insert(p.row);
  }
  std::vector<std::string> given = Transcribed("acid_patterns.tsv");
  ASSERT_FALSE(given.empty());
  // Both sides are sorted as text, so the order of the file does not matter here. Row numbers in a
  // fault are then places in the sorted lists, not in the table.
  std::sort(table.begin(), table.end());
  std::sort(given.begin(), given.end());
  for (const std::string& fault : Compare(table, given)) ADD_FAILURE() << fault;
  EXPECT_EQ(rows.size(), 26u);
  // classes sorted, as the lookup needs
  EXPECT_TRUE(std::is_sorted(std::begin(kAcidCarbonPatterns), std::end(kAcidCarbonPatterns),
                             [](const AcidCarbonPattern& a, const AcidCarbonPattern& b) {
                               // The strict comparison lets neighbours share a class, so a class
                               // may have several patterns as long as they stand together.
                               return a.functionalClass < b.functionalClass;
                             }));
}

std::vector<std::string> RetainedLines() {
  std::vector<std::string> out;
  static const char* const kFlag[] = {"unchanged", "no", "yes"};
  for (const RetainedRingRow& r : kRetainedRingRows) {
    // "*" stands for a row without locants; otherwise the first locantCount entries are joined, as
    // in "1,3".
    std::string locants = "*";
    if (r.locantCount != 0) {
      locants.clear();
      for (unsigned i = 0; i < r.locantCount; ++i) locants += (i ? "," : "") + std::to_string(r.locants[i]);
    }
    std::string line;
    if (r.kind == RetainedClassName) {
      line = "name\t" + std::to_string(r.key) + "\t" + r.parent + "\t" + locants + "\t" + Flags(r.anyFlags) + "\t" +
             Flags(r.noFlags) + "\t" + r.text + "\t" + kFlag[r.locantsFlag];
    } else {
      // Stem and acyl lines have six columns, with none for noFlags, so a mask set there would go
      // unseen by the comparison unless checked here.
      EXPECT_EQ(r.noFlags, 0u);
      line = std::string(r.kind == RetainedStem ? "stem" : "acyl") + "\t" + std::to_string(r.key) + "\t" + r.parent +
             "\t" + locants + "\t" + Flags(r.anyFlags) + "\t" + r.text;
    }
    out.push_back(line);
  }
  return out;
}

TEST(ClassNameTables, RetainedRingNamesEqualTheTranscriptionInOrder) {
  const auto given = Transcribed("retained_rings.tsv");
  ASSERT_FALSE(given.empty());
  // Neither side is sorted, so the order of the rows is part of what is tested.
  for (const std::string& fault : Compare(RetainedLines(), given)) ADD_FAILURE() << fault;
}

// Guards the comparison itself: each table must first match its transcription, so that the faults
// counted afterwards come from the alteration alone.
TEST(ClassNameTables, AnAlteredRowFailsTheComparison) {
  std::vector<std::string> words = Transcribed("class_words.tsv");
  ASSERT_TRUE(Compare(ClassWordLines(), words).empty());
  // The whole line has to match for the replacement to happen; if that row's text changes, nothing
  // is altered and the count below fails. One changed row keeps the others in place and gives one
  // fault.
  std::replace(words.begin(), words.end(), std::string("525\t-\t\tnitramide"), std::string("525\t-\t\tnitroamide"));
  EXPECT_EQ(Compare(ClassWordLines(), words).size(), 1u);
  std::vector<std::string> rings = Transcribed("retained_rings.tsv");
  ASSERT_TRUE(Compare(RetainedLines(), rings).empty());
  // Two neighbours that trade places differ at both positions, hence two faults. The two rows must
  // not be identical.
  std::swap(rings[20], rings[21]);
  EXPECT_EQ(Compare(RetainedLines(), rings).size(), 2u);
}

}  // namespace
