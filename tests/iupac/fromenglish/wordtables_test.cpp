// The compiled word tables against an independent transcription of their
// keys, conditions and given outputs (given_rows.tsv).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "xqiupac/wordtranslator.h"
#include "xqiupac/xqnamekeywords.h"

namespace {

enum class Encoding { Latin1, Latin1Markup, Markup, Ascii };

struct Member {
  const char* name;
  int code;
  // Expected count for both the compiled table and the transcription, so adding or removing a row
  // means changing this number as well as both of them.
  std::size_t rows;
  Encoding encoding;
};

const Member kMembers[] = {
    {"japanese", XqIUPAC::LanguageJapanese, 792, Encoding::Markup},
    {"chinese", XqIUPAC::LanguageChinese, 647, Encoding::Markup},
    {"polish", XqIUPAC::LanguagePolish, 485, Encoding::Latin1Markup},
    {"russian", XqIUPAC::LanguageRussian, 252, Encoding::Markup},
    {"hungarian", XqIUPAC::LanguageHungarian, 388, Encoding::Latin1Markup},
    {"swedish", XqIUPAC::LanguageSwedish, 189, Encoding::Latin1},
    {"german", XqIUPAC::LanguageGerman, 289, Encoding::Latin1},
    {"italian", XqIUPAC::LanguageItalian, 235, Encoding::Ascii},
    {"welsh", XqIUPAC::LanguageWelsh, 170, Encoding::Latin1Markup},
    {"irish", XqIUPAC::LanguageIrish, 173, Encoding::Latin1},
    {"slovak", XqIUPAC::LanguageSlovak, 132, Encoding::Latin1Markup},
    {"greek", XqIUPAC::LanguageGreek, 58, Encoding::Markup},
    {"danish", XqIUPAC::LanguageDanish, 57, Encoding::Latin1},
    {"dutch", XqIUPAC::LanguageDutch, 77, Encoding::Latin1},
    {"portuguese", XqIUPAC::LanguagePortuguese, 8, Encoding::Latin1},
    {"french", XqIUPAC::LanguageFrench, 90, Encoding::Latin1},
    {"romanian", XqIUPAC::LanguageRomanian, 114, Encoding::Markup},
    {"spanish", XqIUPAC::LanguageSpanish, 330, Encoding::Latin1},
};

// One transcribed row: key, at-end, output bytes (empty optional: not given).
struct GivenRow {
  std::string key;
  bool atEnd = false;
  // False for a "*" in the output column; Compare then checks only that the key and its condition
  // exist.
  bool outputGiven = false;
  std::string output;  // UTF-8 as transcribed
};

// Strips the quotes only when both are there and leaves anything else whole, so blanks at the edge
// of a key such as " cl" survive.
std::string Unquote(const std::string& field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    return field.substr(1, field.size() - 2);
  return field;
}

// Groups the rows by the member name in the first column, in file order. A file that does not open
// gives an empty map, which the count check in RowCountsKeysAndGivenOutputs turns into a failure.
std::map<std::string, std::vector<GivenRow>> ReadGivenRows() {
  std::map<std::string, std::vector<GivenRow>> rows;
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(top ? top : ".") + "/tests/iupac/fromenglish/given_rows.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    // getline yields no field after a final tab, so an empty output has to be written as a quoted
    // empty string; otherwise the row has three fields and is skipped below.
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    if (fields.size() != 4) continue;
    GivenRow row;
    row.key = Unquote(fields[1]);
    row.atEnd = fields[2] == "end";
    // Tested before the quotes come off, so a quoted asterisk would still count as a given output.
    row.outputGiven = fields[3] != "*";
    row.output = Unquote(fields[3]);
    rows[fields[0]].push_back(row);
  }
  return rows;
}

// UTF-8 text in a member's output encoding.
std::string Encode(const std::string& utf8, Encoding encoding) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    unsigned code = b;
    std::size_t length = 1;
    // The three-byte lead has to be tested first, since it also passes the 0xC0 test. E3 83 AB
    // gives 0x3000 | 0xC0 | 0x2B = 0x30EB.
    if (b >= 0xE0) {
      code = ((b & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
      length = 3;
    } else if (b >= 0xC0) {
      code = ((b & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
      length = 2;
    }
    i += length;
    if (code < 0x80 || (code < 0x100 && (encoding == Encoding::Latin1 || encoding == Encoding::Latin1Markup))) {
      out += static_cast<char>(code);
    } else {
      // Holds the backslash, the u, four hex digits and the terminator, seven bytes in all. The
      // digits are lower case, so table outputs must spell their escapes that way to compare
      // equal.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", code);
      out += escape;
    }
  }
  return out;
}

// The differences between a table's rows and the transcription, one line each.
std::vector<std::string> Compare(const std::vector<XqIUPAC::WordRow>& rows, const std::vector<GivenRow>& given,
                                 Encoding encoding) {
  std::vector<std::string> faults;
  // The condition is part of the key because one word may have an at-end row and a general twin.
  // Rows that repeat both parts collapse into one here, so duplicates show up in the row counts
  // and not in the faults.
  std::map<std::pair<std::string, bool>, std::string> table;
  for (const XqIUPAC::WordRow& row : rows)
    table[{std::string(row.key, row.keyLength), row.atEnd}] = std::string(row.output, row.outputLength);
  std::set<std::pair<std::string, bool>> transcribed;
  for (const GivenRow& g : given) {
    transcribed.insert({g.key, g.atEnd});
    const auto found = table.find({g.key, g.atEnd});
    if (found == table.end()) {
      faults.push_back("missing row \"" + g.key + "\"");
    } else if (g.outputGiven && found->second != Encode(g.output, encoding)) {
      faults.push_back("output of \"" + g.key + "\" is \"" + found->second + "\"");
    }
  }
  // The reverse direction: rows the transcription does not know. A misspelt key is therefore
  // reported twice, once as missing and once as extra.
  for (const auto& [key, row] : table)
    if (transcribed.count(key) == 0) faults.push_back("extra row \"" + key.first + "\"");
  return faults;
}

// Returns a copy, so a test can alter rows without touching the compiled table. A member without a
// table gives an empty vector.
std::vector<XqIUPAC::WordRow> RowsOf(int code) {
  const XqIUPAC::WordTable* table = XqIUPAC::WordTableOf(static_cast<unsigned>(code));
  if (table == nullptr) return {};
  return {table->rows, table->rows + table->count};
}

TEST(FromEnglishTables, RowCountsKeysAndGivenOutputs) {
  const auto given = ReadGivenRows();
  for (const Member& m : kMembers) {
    const std::vector<XqIUPAC::WordRow> rows = RowsOf(m.code);
    EXPECT_EQ(rows.size(), m.rows) << m.name;
    // Has to stop the test here, because at() below throws for a name that is not in the map.
    ASSERT_TRUE(given.count(m.name)) << m.name;
    EXPECT_EQ(given.at(m.name).size(), m.rows) << m.name;
    for (const std::string& fault : Compare(rows, given.at(m.name), m.encoding))
      ADD_FAILURE() << m.name << ": " << fault;
  }
}

// Checks Compare itself: it must be silent on the real French rows, then report exactly one fault
// for one changed output and one for one dropped row.
TEST(FromEnglishTables, AnAlteredRowFailsTheComparison) {
  const auto given = ReadGivenRows();
  std::vector<XqIUPAC::WordRow> rows = RowsOf(XqIUPAC::LanguageFrench);
  ASSERT_FALSE(rows.empty());
  ASSERT_TRUE(Compare(rows, given.at("french"), Encoding::Latin1).empty());
  // The replacement has three letters like the original, so outputLength stays right without being
  // changed.
  for (XqIUPAC::WordRow& row : rows)
    if (std::string(row.key) == "water") row.output = "aux";  // given as "eau"
  EXPECT_EQ(Compare(rows, given.at("french"), Encoding::Latin1).size(), 1u);
  rows = RowsOf(XqIUPAC::LanguageFrench);
  rows.pop_back();
  EXPECT_EQ(Compare(rows, given.at("french"), Encoding::Latin1).size(), 1u);
}

TEST(FromEnglishTables, OutputsAreInTheMemberEncodingAndRowsSorted) {
  for (const Member& m : kMembers) {
    const std::vector<XqIUPAC::WordRow> rows = RowsOf(m.code);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string key(rows[i].key, rows[i].keyLength);
      const std::string out(rows[i].output, rows[i].outputLength);
      // The stored length must equal the length up to the terminator; other checks here read the
      // key either way.
      EXPECT_EQ(key.size(), std::char_traits<char>::length(rows[i].key)) << m.name;
      // The pass handles semicolons itself, as separators between components.
      EXPECT_EQ(key.find(';'), std::string::npos) << m.name;
      if (i > 0) {
        // Equal neighbours are allowed because an at-end row and its twin share a key.
        EXPECT_LE(std::string(rows[i - 1].key), key) << m.name;
      }
      for (std::size_t k = 0; k < out.size(); ++k) {
        const unsigned char b = static_cast<unsigned char>(out[k]);
        if (b >= 0x80) {
          EXPECT_TRUE(m.encoding == Encoding::Latin1 || m.encoding == Encoding::Latin1Markup)
              << m.name << " " << key;
        }
        if (out.compare(k, 2, "\\u") == 0) {
          EXPECT_TRUE(m.encoding == Encoding::Markup || m.encoding == Encoding::Latin1Markup)
              << m.name << " " << key;
        }
      }
    }
  }
}

// Hungarian and Swedish ring parents have a row with and one without the
// final "e" (the "e" elided before a vowel or a locant); both give one output.
TEST(FromEnglishTables, RingParentRowsShareTheirOutput) {
  for (int code : {XqIUPAC::LanguageHungarian, XqIUPAC::LanguageSwedish}) {
    // At-end rows are left out, since under the same key they would overwrite or hide the general
    // row's output.
    std::map<std::string, std::string> plain;
    for (const XqIUPAC::WordRow& row : RowsOf(code))
      if (!row.atEnd) plain[std::string(row.key, row.keyLength)] = std::string(row.output, row.outputLength);
    int pairs = 0;
    for (const auto& [key, output] : plain) {
      if (key.size() < 2 || key.back() != 'e') continue;
      const auto shorter = plain.find(key.substr(0, key.size() - 1));
      if (shorter == plain.end()) continue;
      ++pairs;
      EXPECT_EQ(shorter->second, output) << code << " " << key;
    }
    // A lower bound keeps the loop from passing with no pairs found, while leaving room for new
    // ones.
    EXPECT_GE(pairs, code == XqIUPAC::LanguageHungarian ? 25 : 9) << code;
  }
}

// Polish: 37 ring names in two keys whose key with "e" adds "a" to the
// shorter key's output, and no output that ends in "e".
TEST(FromEnglishTables, PolishRingNamesAndEndings) {
  std::map<std::string, std::string> plain;
  for (const XqIUPAC::WordRow& row : RowsOf(XqIUPAC::LanguagePolish)) {
    const std::string output(row.output, row.outputLength);
    EXPECT_NE(output.back(), 'e') << row.key;
    if (!row.atEnd) plain[std::string(row.key, row.keyLength)] = output;
  }
  // Pairs related in some other way are passed over, not failed; the exact total is what notices
  // when one of the ring names loses its "a".
  int withA = 0;
  for (const auto& [key, output] : plain) {
    if (key.back() != 'e') continue;
    const auto shorter = plain.find(key.substr(0, key.size() - 1));
    if (shorter != plain.end() && output == shorter->second + "a") ++withA;
  }
  EXPECT_EQ(withA, 37);
}

// Japanese: every "ylidene" and "ylidyne" row whose "yl" row exists is that
// row's output with its final katakana ru replaced by "ridene" or "ridyne".
TEST(FromEnglishTables, JapaneseYlideneRowsFollowTheirYlRows) {
  std::map<std::string, std::string> plain;
  for (const XqIUPAC::WordRow& row : RowsOf(XqIUPAC::LanguageJapanese))
    if (!row.atEnd) plain[std::string(row.key, row.keyLength)] = std::string(row.output, row.outputLength);
  // Six ASCII characters of markup, not the katakana letter itself, so the sizes below count
  // escape text.
  const std::string ru = "\\u30eb";
  int derived = 0;
  for (const auto& [key, output] : plain) {
    for (const auto& [ending, replacement] :
         {std::pair<std::string, std::string>{"ylidene", "\\u30ea\\u30c7\\u30f3"}, {"ylidyne", "\\u30ea\\u30b8\\u30f3"}}) {
      if (key.size() < ending.size() || key.compare(key.size() - ending.size(), ending.size(), ending) != 0) continue;
      // Seven letters come off and "yl" goes on: "methylidene" becomes "meth", then "methyl".
      const auto base = plain.find(key.substr(0, key.size() - ending.size()) + "yl");
      if (base == plain.end()) continue;
      ++derived;
      // Without this stop, the subtraction below would wrap around for a shorter output and substr
      // would throw.
      ASSERT_GE(base->second.size(), ru.size()) << key;
      EXPECT_EQ(base->second.substr(base->second.size() - ru.size()), ru) << key;
      EXPECT_EQ(output, base->second.substr(0, base->second.size() - ru.size()) + replacement) << key;
    }
  }
  // Counts both endings together. Keys without a "yl" row are skipped above, so a lost base row
  // shows up here as a lower total.
  EXPECT_EQ(derived, 50);
}

}  // namespace
