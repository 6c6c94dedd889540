// The Dictionary lookup over every compiled row: each key given as the whole
// name is found and adds its row's structure; keys with no row are not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "parser_test_util.h"
#include "xqiupac/dictionaryrows.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqGraphMol;
using XqIUPAC::DictionaryMatch;
using XqIUPAC::DictionaryRow;
using XqIUPAC::DictionaryRows;
using XqIUPAC::MatchDictionaryName;
using XqIUPAC::NameLexer;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

// The lookup adds the compound in Kekule form without aromatic flags; the
// parse entry's clean-up perceives them, as it does after every name.
std::string Settled(XqChem::XqMolBase& mol) {
  XqIUPAC::SettleParsedMolecule(mol, true);
  return Canonical(mol);
}

const DictionaryRow* RowNamed(const char* name) {
  for (const DictionaryRow& row : DictionaryRows())
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

std::vector<std::string> PendingKeys() {
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  const std::string path =
      std::string(root ? root : ".") + "/libs/iupac/parser/dictionary/dictionary_pending.txt";
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::vector<std::string> keys;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') keys.push_back(line);
  return keys;
}

// The binary search exactly as the table's order suggests, without regard
// for keys that continue another key with a blank: the hit row, or -1.
long PlainBinarySearch(const char* text) {
  auto rows = DictionaryRows();
  std::size_t lo = 0;
  std::size_t hi = rows.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const char* key = rows[mid].name;
    std::size_t i = 0;
    int c = 0;
    for (; key[i]; ++i) {
      if (text[i] != key[i]) {
        c = static_cast<signed char>(text[i]) - static_cast<signed char>(key[i]);
        break;
      }
    }
    if (!key[i]) c = text[i] == '\0' || text[i] == ' ' || text[i] == ';' ? 0 : 1;
    if (c == 0) return static_cast<long>(mid);
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return -1;
}

TEST(DictionaryLookup, EveryKeyAsTheWholeNameGivesItsRow) {
  unsigned checked = 0;
  for (const DictionaryRow& row : DictionaryRows()) {
    NameLexer lexer(row.name);
    // The lexer normalises the name (m- and p- become upper case): the row
    // of the normalised text is the one to find.
    const std::string text = lexer.GetPosition();
    const DictionaryRow* expected = RowNamed(text.c_str());
    ASSERT_NE(expected, nullptr) << row.name << " normalises to " << text;
    XqGraphMol mol;
    ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added) << row.name;
    EXPECT_EQ(*lexer.GetPosition(), '\0') << row.name;
    EXPECT_EQ(Settled(*mol), CanonicalOfSmiles(expected->smiles)) << row.name;
    ++checked;
  }
  EXPECT_EQ(checked, DictionaryRows().size());
}

TEST(DictionaryLookup, KeysThatContinueAShorterKeyAreFound) {
  // The plain search stops on the shorter key ("CYANOGEN" for "CYANOGEN
  // BROMIDE"); whichever keys those are, the lookup finds the longer one.
  unsigned missedByPlainSearch = 0;
  for (const DictionaryRow& row : DictionaryRows()) {
    const long plain = PlainBinarySearch(row.name);
    if (plain >= 0 && std::strcmp(DictionaryRows()[plain].name, row.name) == 0) continue;
    ++missedByPlainSearch;
    NameLexer lexer(row.name);
    XqGraphMol mol;
    ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added) << row.name;
    EXPECT_EQ(*lexer.GetPosition(), '\0') << row.name;
    EXPECT_EQ(Settled(*mol), CanonicalOfSmiles(row.smiles)) << row.name;
  }
  EXPECT_GT(missedByPlainSearch, 0u);
  for (const char* name : {"INDIGO CARMINE", "CYANOGEN BROMIDE", "PRAVASTATIN SODIUM"}) {
    XqGraphMol mol;
    ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(RowNamed(name)->smiles)) << name;
  }
}

TEST(DictionaryLookup, TheShorterKeyStillMatchesBeforeOtherWords) {
  // "CYANOGEN" followed by a word that continues no key: the short key hits
  // and the cursor stops on the blank.
  NameLexer lexer("CYANOGEN GAS");
  XqGraphMol mol;
  ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added);
  EXPECT_STREQ(lexer.GetPosition(), " GAS");
  EXPECT_EQ(Settled(*mol), CanonicalOfSmiles(RowNamed("CYANOGEN")->smiles));
}

TEST(DictionaryLookup, TheShorterKeyStillMatchesBeforeTheSeparator) {
  // ";" sorts after the blank and the hyphen of the keys that continue
  // "CHLORAL" and "CYANOGEN": the short key hits and the cursor stops on it.
  for (const char* key : {"CHLORAL", "BROMAL", "CYANOGEN"}) {
    const std::string name = std::string(key) + "; WATER";
    NameLexer lexer(name.c_str());
    XqGraphMol mol;
    ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added) << name;
    EXPECT_STREQ(lexer.GetPosition(), "; WATER") << name;
    EXPECT_EQ(Settled(*mol), CanonicalOfSmiles(RowNamed(key)->smiles)) << name;
  }
}

TEST(DictionaryLookup, MissLeavesCursorAndMoleculeUnchanged) {
  const char* names[] = {"ASPIRINX", "ASPIRI", "0ABC", "zzz", "ACETYLENE", "AQUA"};
  for (const char* name : names) {
    NameLexer lexer(name);
    const char* start = lexer.GetPosition();
    XqGraphMol mol;
    mol->NewAtom(6);
    EXPECT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::None) << name;
    EXPECT_EQ(lexer.GetPosition(), start) << name;
    EXPECT_EQ(mol->CountAtoms(), 1u) << name;
  }
}

TEST(DictionaryLookup, KeyStopsAtSeparatorOrBlank) {
  for (const char* name : {"ASPIRIN;WATER", "ASPIRIN WATER", "ACETYLENE DIBROMIDE;X"}) {
    NameLexer lexer(name);
    XqGraphMol mol;
    ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added) << name;
    const char c = *lexer.GetPosition();
    EXPECT_TRUE(c == ';' || c == ' ') << name;
  }
  NameLexer lexer("ACETYLENE DIBROMIDE");
  XqGraphMol mol;
  ASSERT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added);
  EXPECT_EQ(Settled(*mol), CanonicalOfSmiles(RowNamed("ACETYLENE DIBROMIDE")->smiles));
}

TEST(DictionaryLookup, ARowWhoseSmilesDoesNotReadFailsTheName) {
  const DictionaryRow rows[] = {{"BROKEN", "C1CC("}, {"WATER", "O"}};
  NameLexer lexer("BROKEN");
  const char* start = lexer.GetPosition();
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_EQ(MatchDictionaryName(lexer, *mol, rows), DictionaryMatch::Unreadable);
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_EQ(lexer.GetPosition(), start);
  NameLexer water("WATER");
  EXPECT_EQ(MatchDictionaryName(water, *mol, rows), DictionaryMatch::Added);
  EXPECT_EQ(mol->CountAtoms(), 1u);
}

TEST(DictionaryLookup, FirstAndLastRowsAreFound) {
  auto rows = DictionaryRows();
  for (const DictionaryRow* row : {&rows.front(), &rows.back()}) {
    NameLexer lexer(row->name);
    XqGraphMol mol;
    EXPECT_EQ(MatchDictionaryName(lexer, *mol), DictionaryMatch::Added) << row->name;
  }
}

TEST(DictionaryLookup, PendingKeysFindNoRowAndTheNameFailsCleanly) {
  const std::vector<std::string> pending = PendingKeys();
  ASSERT_FALSE(pending.empty());
  unsigned failed = 0;
  for (const std::string& key : pending) {
    ASSERT_EQ(RowNamed(key.c_str()), nullptr) << key << " is pending and has a row";
    {
      NameLexer lexer(key.c_str());
      const char* start = lexer.GetPosition();
      XqGraphMol mol;
      const DictionaryMatch match = MatchDictionaryName(lexer, *mol);
      if (match == DictionaryMatch::None) {
        EXPECT_EQ(lexer.GetPosition(), start) << key;
        EXPECT_EQ(mol->CountAtoms(), 0u) << key;
      } else {
        // Only a shorter key that the pending one continues may match.
        EXPECT_NE(*lexer.GetPosition(), '\0') << key;
      }
    }
    // The name goes on through the grammar: it converts only when a rule
    // builds it (SULFANOL is sulfane with a hydroxy group), else it fails
    // with the syntax-error report.
    XqGraphMol mol;
    XqTest::XqMessageCapture output;
    if (!XqIUPAC::NameToStructure(*mol, key.c_str())) {
      EXPECT_NE(output.Text().find("^\n"), std::string::npos) << key << ": " << output.Text();
      ++failed;
    }
  }
  // Most pending keys are trade names that no rule reads.
  EXPECT_GT(failed, pending.size() / 2);
}

}  // namespace
