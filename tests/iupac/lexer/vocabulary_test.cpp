// Every spelling of the vocabulary, read alone, gives its code and consumes
// the whole text. The pairs come from vocabulary_pairs.tsv, which was
// transcribed apart from the table that the word matchers are built from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lexer_test_util.h"

namespace XqIUPAC {
namespace {

using XqTest::FirstStep;
using XqTest::Step;

// One spelling with every code the fixture gives it.
struct Spelling {
  std::string text;
  std::set<TokenCode> codes;
};

// "%XX" in the fixture stands for the byte 0xXX.
std::string Decode(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '%' && i + 2 < field.size()) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<Spelling> LoadFixture() {
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  const std::string path =
      std::string(root ? root : ".") + "/tests/iupac/lexer/vocabulary_pairs.tsv";
  std::ifstream in(path);
  std::map<std::string, std::set<TokenCode>> byText;
  std::vector<std::string> order;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || tab == std::string::npos) continue;
    const std::string text = Decode(line.substr(tab + 1));
    if (!byText.count(text)) order.push_back(text);
    byText[text].insert(static_cast<TokenCode>(std::stoi(line.substr(0, tab))));
  }
  std::vector<Spelling> spellings;
  for (const std::string& text : order) spellings.push_back({text, byText[text]});
  return spellings;
}

// Spellings whose rules give another reading at the end of the text: the
// word needs a following text, or the normalisation changes the spelling.
// Each has its own expected first token here and is also read in context
// below.
const std::map<std::string, Step>& SpellingsReadOtherwiseAlone() {
  static const std::map<std::string, Step> cases = {
      {"N-BUT", {1532, 1}},   {"N-BUTYR", {1532, 1}}, {"N-DEC", {1532, 1}},
      {"N-HEPT", {1532, 1}},  {"N-HEX", {1532, 1}},   {"N-NON", {1532, 1}},
      {"N-OCT", {1532, 1}},   {"N-PENT", {1532, 1}},  {"N-PROP", {1532, 1}},
      {"NAPHTHO", {1533, 6}}, {"NAPTHO", {1533, 5}},  {"MESITO", {1495, 5}},
      {"PYRAZINO", {1946, 7}}, {"BENZO", {453, 4}},   {"PHENYLIC", {1776, 4}},
      {"o", {1611, 1}},
  };
  return cases;
}

TEST(VocabularyTest, FixtureIsComplete) {
  const std::vector<Spelling> spellings = LoadFixture();
  ASSERT_GT(spellings.size(), 3000u) << "vocabulary_pairs.tsv not found or short";
  std::set<TokenCode> codes;
  for (const Spelling& s : spellings) codes.insert(s.codes.begin(), s.codes.end());
  // Every code from 27 to 2633 has a spelling, except the codes that no text
  // yields.
  const std::set<TokenCode> silent = {609, 623, 738, 1017, 1789, 1958, 2508};
  for (TokenCode code = 27; code <= 2633; ++code) {
    EXPECT_EQ(codes.count(code), silent.count(code) ? 0u : 1u) << code;
  }
}

TEST(VocabularyTest, EverySpellingAloneGivesItsCode) {
  const auto& exceptions = SpellingsReadOtherwiseAlone();
  int checked = 0;
  for (const Spelling& s : LoadFixture()) {
    const Step step = FirstStep(s.text.c_str());
    const auto exception = exceptions.find(s.text);
    if (exception != exceptions.end()) {
      EXPECT_EQ(step, exception->second) << s.text;
      continue;
    }
    NameLexer lexer(s.text.c_str());
    const auto length = static_cast<std::ptrdiff_t>(std::string(lexer.GetPosition()).size());
    EXPECT_TRUE(s.codes.count(step.code)) << s.text << " gave " << step.code;
    EXPECT_EQ(step.offset, length) << s.text;
    ++checked;
  }
  EXPECT_GT(checked, 3000);
}

TEST(VocabularyTest, SpellingsOfTwoCodesFollowTheirContext) {
  struct Case {
    const char* text;
    Step step;
  };
  const Case cases[] = {
      {"NAPHTH", {1533, 6}}, {"NAPHTH[", {1540, 6}},
      {"NAPTH", {1533, 5}},  {"NAPTH[", {1540, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstStep(c.text), c.step) << c.text;
}

TEST(VocabularyTest, ContextualSpellingsInTheirContext) {
  struct Case {
    const char* text;
    Step step;
  };
  const Case cases[] = {
      {"N-BUTANE", {560, 5}},          {"N-BUTYRATE", {562, 7}},
      {"N-DECANE", {920, 5}},          {"N-HEPTANE", {1138, 6}},
      {"N-HEXANE", {1144, 5}},         {"N-NONANE", {1594, 5}},
      {"N-OCTANE", {1618, 5}},         {"N-PENTANE", {1731, 6}},
      {"N-PROPANE", {1922, 6}},        {"NAPHTHO[1,2-B]", {1540, 7}},
      {"NAPTHO[1,2-B]", {1540, 6}},    {"MESITOIC", {1496, 6}},
      {"PYRAZINOIC", {1947, 8}},       {"BENZO[", {466, 5}},
      {"BENZO-", {466, 5}},            {"BENZOQ", {466, 5}},
      {"BENZOCYCLO", {466, 5}},        {"PHENYLIC ACID", {1809, 8}},
      {"o-", {1666, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstStep(c.text), c.step) << c.text;
}

}  // namespace
}  // namespace XqIUPAC
