// The generated atom-type rows and decision rows of the group perception,
// row for row against their transcription.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "functionalgrouptables.h"
#include "grouptables_util.h"

using namespace XqIUPAC::GroupTables;
using GroupTablesTest::ReadRows;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Mismatches = std::vector<std::string>;

// Joins a slice of the shared code array with commas. Terms hold only a start and a length, so a
// wrong offset shows up as different codes.
std::string CodesText(unsigned first, unsigned count) {
  std::string out;
  for (unsigned i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(kDecisionCodes[first + i]);
  return out;
}

// Writes a term in the notation of the transcription, so that the two can be compared as text.
// CountEquals with codes 3 and 5 and value 1 becomes "n(3,5)=1". DoubleToCarbon is written without
// its codes, so those would not be compared.
std::string TermText(const DecisionTerm& term) {
  const std::string codes = "(" + CodesText(term.firstCode, term.codeCount) + ")";
  switch (term.kind) {
    case TermKind::CountEquals: return "n" + codes + "=" + std::to_string(term.value);
    case TermKind::CountAbove: return "n" + codes + ">" + std::to_string(term.value);
    case TermKind::AnyOnce: return "one" + codes;
    case TermKind::DoublePartner: return "dbl" + codes;
    case TermKind::TriplePartner: return "trp" + codes;
    case TermKind::DoubleToCarbon: return "cc";
  }
  return "?";
}

// Returns one message per difference, and an empty list means agreement. A wrong row count is
// reported first; the rows that both sides have are still compared, by position, because order is
// part of what is checked.
Mismatches CompareDecisionRows(const Rows& rows) {
  Mismatches out;
  if (static_cast<int>(rows.size()) != kDecisionRowCount)
    out.push_back("row count " + std::to_string(rows.size()) + " against " + std::to_string(kDecisionRowCount));
  for (std::size_t r = 0; r < rows.size() && r < static_cast<std::size_t>(kDecisionRowCount); ++r) {
    const DecisionRow& row = kDecisionRows[r];
    std::string terms;
    for (unsigned t = 0; t < row.termCount; ++t) terms += (t ? " " : "") + TermText(kDecisionTerms[row.firstTerm + t]);
    // A negative result is written as "keep", whatever its exact value.
    const std::string result = row.result < 0 ? "keep" : std::to_string(row.result);
    const std::vector<std::string> got = {std::to_string(row.pass), std::to_string(row.centre), terms, result};
    std::vector<std::string> want = rows[r];
    // Cuts off columns after the fourth and pads a short row with empty strings, so a missing
    // column becomes a mismatch.
    want.resize(4);
    if (got != want) out.push_back("decision row " + std::to_string(r) + ": " + got[1] + " " + terms + " -> " + result);
  }
  return out;
}

// "2", "1 or 2", "1 to 3", "2 to 4", "any" as a range.
std::pair<int, int> RangeOf(const std::string& text) {
  // 255 is the open upper end, and the generated rows must use the same number for the comparison
  // to hold.
  if (text == "any") return {0, 255};
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return {std::stoi(text), std::stoi(text)};
  // Reads the number before the first space and the one after the last, so the word between does
  // not matter: "1 or 2" gives 1 and 2, "1 to 3" gives 1 and 3.
  return {std::stoi(text.substr(0, space)), std::stoi(text.substr(text.rfind(' ') + 1))};
}

// Wording that is not in the map gives 255 instead of None, so a misspelt test is reported as a
// mismatch and not taken for a row without one.
FurtherTest TestOf(const std::string& words) {
  static const std::map<std::string, FurtherTest> kWords = {
      {"", FurtherTest::None},
      {"exactly one double bond", FurtherTest::OneDoubleBond},
      {"exactly two double bonds", FurtherTest::TwoDoubleBonds},
      {"exactly three double bonds", FurtherTest::ThreeDoubleBonds},
      {"a triple bond", FurtherTest::TripleBond},
      {"double-bond partner is not carbon", FurtherTest::DoublePartnerNotCarbon},
      {"double-bond partner is carbon", FurtherTest::DoublePartnerCarbon},
      {"first neighbour is not carbon", FurtherTest::FirstNbrNotCarbon},
      {"first neighbour is carbon", FurtherTest::FirstNbrCarbon},
  };
  const auto it = kWords.find(words);
  return it == kWords.end() ? static_cast<FurtherTest>(255) : it->second;
}

// An unknown symbol gives -1, so its entry finds no generated partner and is reported.
int AtomicNumberOf(const std::string& symbol) {
  static const std::map<std::string, int> kSymbols = {
      {"B", 5},   {"Al", 13}, {"Ga", 31}, {"In", 49}, {"Tl", 81}, {"C", 6},   {"Si", 14},
      {"Ge", 32}, {"Sn", 50}, {"Pb", 82}, {"N", 7},   {"P", 15},  {"As", 33}, {"Sb", 51},
      {"Bi", 83}, {"O", 8},   {"S", 16},  {"Se", 34}, {"Te", 52}, {"Po", 84}, {"F", 9},
      {"Cl", 17}, {"Br", 35}, {"I", 53}};
  const auto it = kSymbols.find(symbol);
  return it == kSymbols.end() ? -1 : it->second;
}

// One entry per row and element: (row, atomic number) -> the row's columns.
using AtomTypeEntry = std::vector<int>;

// Spreads each generated row over the elements of its family, giving the one-element-per-line
// shape of the transcription. All columns but the code are shared by the family's elements.
std::map<std::pair<int, int>, AtomTypeEntry> GeneratedAtomTypes() {
  std::map<std::pair<int, int>, AtomTypeEntry> out;
  for (int r = 0; r < kAtomTypeRowCount; ++r) {
    const AtomTypeRow& row = kAtomTypeRows[r];
    for (int c = 0; c < 5; ++c) {
      // A zero code means that the row does not apply to that element, and a zero element that the
      // family has no member in that column.
      if (row.codes[c] == 0 || kFamilyElements[row.family][c] == 0) continue;
      out[{r, kFamilyElements[row.family][c]}] = {row.charge,       row.minConnections, row.maxConnections,
                                                 row.valence,      row.minHydrogens,   row.maxHydrogens,
                                                 static_cast<int>(row.test), row.codes[c]};
    }
  }
  return out;
}

// Compares both ways: each transcribed entry must have an equal generated one, and a generated
// entry without a transcription is reported as extra. Two lines with the same row and element
// would overwrite each other in the map.
Mismatches CompareAtomTypes(const Rows& rows) {
  Mismatches out;
  std::map<std::pair<int, int>, AtomTypeEntry> want;
  for (const auto& row : rows) {
    // Columns are read with at(), so a line with fewer than eight columns throws instead of being
    // compared.
    const auto connections = RangeOf(row.at(3));
    const auto hydrogens = RangeOf(row.at(5));
    want[{std::stoi(row.at(0)), AtomicNumberOf(row.at(1))}] = {
        std::stoi(row.at(2)),   connections.first, connections.second,
        std::stoi(row.at(4)),   hydrogens.first,   hydrogens.second,
        static_cast<int>(TestOf(row.size() > 6 ? row[6] : "")), std::stoi(row.at(7))};
  }
  const auto got = GeneratedAtomTypes();
  for (const auto& [key, entry] : want) {
    const auto it = got.find(key);
    if (it == got.end() || it->second != entry)
      out.push_back("atom-type row " + std::to_string(key.first) + " element " + std::to_string(key.second));
  }
  for (const auto& [key, entry] : got)
    if (!want.count(key)) out.push_back("extra atom-type entry in row " + std::to_string(key.first));
  return out;
}

TEST(PerceptionTables, AtomTypesEqualTheTranscription) {
  const Rows rows = ReadRows("atom_types.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(CompareAtomTypes(rows), Mismatches{});
  EXPECT_EQ(kAtomTypeRowCount, 100);
  int transcribedRows = 0;
  // A row takes one line per element, so the number of lines is not the number of rows. Row
  // numbers start at 0, which makes the highest plus one the count.
  for (const auto& row : rows) transcribedRows = std::max(transcribedRows, std::stoi(row[0]) + 1);
  EXPECT_EQ(transcribedRows, 100);
}

TEST(PerceptionTables, DecisionRowsEqualTheTranscription) {
  const Rows rows = ReadRows("decision_rows.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(CompareDecisionRows(rows), Mismatches{});
}

// Shows that the comparisons can fail at all, by changing one thing at a time. The size checks
// come first because fixed rows are altered below.
TEST(PerceptionTables, AlteredRowsAreNoticed) {
  Rows types = ReadRows("atom_types.tsv");
  Rows decisions = ReadRows("decision_rows.tsv");
  ASSERT_GT(types.size(), 40u);
  ASSERT_GT(decisions.size(), 40u);
  types[40][7] = "999";
  EXPECT_NE(CompareAtomTypes(types), Mismatches{});
  Rows swapped = decisions;
  // Both rows keep their content, so only a comparison by position can notice the swap.
  std::swap(swapped[30], swapped[31]);
  EXPECT_NE(CompareDecisionRows(swapped), Mismatches{});
  // Adds a term to an otherwise correct row, which tests that the whole condition is compared and
  // not just its start.
  decisions[20][2] += " cc";
  EXPECT_NE(CompareDecisionRows(decisions), Mismatches{});
}

}  // namespace
