// Round trip of the established outputs: each output that is a word of its
// language, typed in UTF-8, read into markup, case-folded and translated back
// into English, gives its row's key (or an accepted spelling variant). The
// outputs that do not come back are listed, with the reason, in
// roundtrip_mismatches.tsv; the test fails when the list and the tables part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"

namespace {

struct LanguageTable {
  const char* name;
  int code;
};

const LanguageTable kLanguageTables[] = {
    {"chinese", XqIUPAC::LanguageChinese},     {"danish", XqIUPAC::LanguageDanish},
    {"dutch", XqIUPAC::LanguageDutch},         {"french", XqIUPAC::LanguageFrench},
    {"german", XqIUPAC::LanguageGerman},       {"greek", XqIUPAC::LanguageGreek},
    {"hungarian", XqIUPAC::LanguageHungarian}, {"irish", XqIUPAC::LanguageIrish},
    {"italian", XqIUPAC::LanguageItalian},     {"japanese", XqIUPAC::LanguageJapanese},
    {"polish", XqIUPAC::LanguagePolish},       {"portuguese", XqIUPAC::LanguagePortuguese},
    {"romanian", XqIUPAC::LanguageRomanian},   {"russian", XqIUPAC::LanguageRussian},
    {"slovak", XqIUPAC::LanguageSlovak},       {"spanish", XqIUPAC::LanguageSpanish},
    {"swedish", XqIUPAC::LanguageSwedish},     {"welsh", XqIUPAC::LanguageWelsh},
};

std::string SourceDir() {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  return top ? top : ".";
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream split(line);
  for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
  return fields;
}

std::string StripQuotes(const std::string& field) {
  return field.size() >= 2 && field.front() == '"' ? field.substr(1, field.size() - 2) : field;
}

// A row of a language table (a line that starts with a quote), split at tabs.
struct TableRow {
  const LanguageTable* member;
  std::vector<std::string> fields;
};

// The rows of every language table; a table that does not open fails.
void ReadTableRows(std::vector<TableRow>& rows) {
  for (const LanguageTable& m : kLanguageTables) {
    std::ifstream in(SourceDir() + "/libs/iupac/fromenglish/" + m.name + ".tsv");
    ASSERT_TRUE(in) << m.name;
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '"') rows.push_back({&m, SplitTabs(line)});
  }
}

// Spelling variants that count as the same English word.
std::string Normalised(std::string text) {
  const std::pair<const char*, const char*> variants[] = {
      {"aluminium", "aluminum"}, {"caesium", "cesium"}, {"sulph", "sulf"}};
  for (const auto& [from, to] : variants)
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, std::string(from).size(), to);
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '-') out += c;
  return out;
}

// Rows whose output was established here (not given) and whose key is a
// whole word: letters only, at least four of them.
TEST(FromEnglishRoundTrip, EstablishedWordsReadBackAsTheirKeys) {
  std::vector<TableRow> rows;
  ASSERT_NO_FATAL_FAILURE(ReadTableRows(rows));
  std::set<std::string> found;
  for (const auto& [m, f] : rows) {
    if (f.size() != 5 || f[4] == "spec" || f[1] != "none") continue;
    const std::string key = StripQuotes(f[0]);
    if (key.size() < 4 || key.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
    const std::string markup = XqIUPAC::Utf8ToMarkup(StripQuotes(f[2]).c_str());
    const std::string folded = XqIUPAC::FoldNameCase(markup.c_str());
    const std::string english = XqIUPAC::TranslateToEnglish(folded.c_str(), static_cast<unsigned>(m->code));
    if (Normalised(english) != Normalised(key)) found.insert(std::string(m->name) + "\t" + key + "\t" + english);
  }
  std::set<std::string> listed;
  std::ifstream list(SourceDir() + "/tests/iupac/fromenglish/roundtrip_mismatches.tsv");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() == 4) listed.insert(f[0] + "\t" + f[1] + "\t" + f[2]);
  }
  for (const std::string& m : found)
    if (!listed.count(m)) ADD_FAILURE() << "not listed: " << m;
  for (const std::string& m : listed)
    if (!found.count(m)) ADD_FAILURE() << "listed but reads back: " << m;
  std::cout << found.size() << " listed mismatches\n";
}

}  // namespace

namespace {

// Every output that two independent authorings disagreed on is recorded with
// the chosen output and its source; the table holds the chosen one, and the
// row says that it was written twice.
TEST(FromEnglishAuthoring, ResolutionsAreTheTablesOutputs) {
  std::vector<TableRow> tableRows;
  ASSERT_NO_FATAL_FAILURE(ReadTableRows(tableRows));
  std::map<std::string, std::pair<std::string, std::string>> rows;  // language, key, condition
  for (const auto& [m, f] : tableRows)
    if (f.size() == 5) rows[std::string(m->name) + "\t" + f[0] + "\t" + f[1]] = {f[2], f[4]};
  std::ifstream list(SourceDir() + "/tests/iupac/fromenglish/authoring_resolutions.tsv");
  ASSERT_TRUE(list);
  int count = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = SplitTabs(line);
    ASSERT_EQ(f.size(), 7u) << line;
    // A disagreement of the two authorings, or a row both wrote alike and the
    // round-trip review changed.
    EXPECT_TRUE(f[3] != f[4] || f[6].rfind("round trip: ", 0) == 0) << line;
    EXPECT_FALSE(f[6].empty()) << "no reason: " << line;
    const auto row = rows.find(f[0] + "\t" + f[1] + "\t" + f[2]);
    ASSERT_NE(row, rows.end()) << "no such row: " << line;
    EXPECT_EQ(row->second.first, f[5]) << line;
    EXPECT_EQ(row->second.second, "authored x2") << line;
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
