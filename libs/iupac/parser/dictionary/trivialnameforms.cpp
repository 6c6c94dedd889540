// A trivial name of the dictionary is read as a whole compound: a word
// formed from it stands for no entry. "cholesteryl acetate" names the ester
// through the group of cholesterol, "sodium clavulanate" the salt through
// the anion of clavulanic acid; neither word is in the dictionary, so such
// names fail. The forms that are read keep the trivial name whole
// ("cholesterol acetate", "clavulanic acid, sodium salt", "clavulanic acid
// methyl ester"), and the failure names them instead of a bare caret.
#include "dictionary/trivialnameforms.h"

#include <cstring>
#include <string>

#include "dictionary/prefixedtrivialnames.h"
#include "loop/spelledword.h"
#include "xqiupac/xqnamelexer.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Shorter words ("ethyl", "oxalate") are ordinary group and anion words.
constexpr std::size_t kShortestForm = 7;
// Longer words hold no form of a key: the keys are shorter.
constexpr std::size_t kLongestForm = 40;

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = XqSystem::XqToLowerAscii(c);
  return lower;
}

// Whether the lexer reads word (upper case) as words of its vocabulary
// ("TETRAFLUOROBORATE", "ORTHOFORMATE"): such a word is read, whatever else
// in the name failed. A single letter is no such word: the descriptor
// letters (R, S, E, Z) and element symbols read the start of any word.
bool LexesWhole(const std::string& word) {
  NameLexer lexer(word.c_str());
  for (;;) {
    const char* before = lexer.GetPosition();
    const TokenCode token = lexer.NextToken();
    if (token == Token::End) return true;
    if (token == 0 || lexer.GetPosition() - before < 2) return false;
  }
}

// The key an alcohol's group word ("CHOLESTERYL") or an acid's anion word
// ("CLAVULANATE") is formed from, when it is a trivial name of the
// dictionary; empty otherwise. stem is the word in upper case.
std::string TrivialNameOf(const std::string& word, bool& anion) {
  const std::size_t n = word.size();
  std::string key;
  if (n > 3 && word.compare(n - 3, 3, "ATE") == 0) {
    key = word.substr(0, n - 3) + "IC ACID";
    anion = true;
  } else if (n > 2 && word.compare(n - 2, 2, "YL") == 0) {
    key = word.substr(0, n - 2) + "OL";
    anion = false;
  } else {
    return {};
  }
  return IsDictionaryKey(key.c_str()) && !LexesWhole(word) ? key : std::string{};
}

}  // namespace

bool ExplainTrivialNameForm(const char* name) {
  for (const char* p = name; *p;) {
    if (!IsNameLetter(*p)) {
      ++p;
      continue;
    }
    const char* begin = p;
    while (IsNameLetter(*p)) ++p;
    const auto n = static_cast<std::size_t>(p - begin);
    if (n < kShortestForm || n > kLongestForm) continue;
    std::string word(begin, n);
    for (char& c : word) c = XqSystem::XqToUpperAscii(c);
    bool anion = false;
    const std::string key = TrivialNameOf(word, anion);
    if (key.empty()) continue;
    const std::string compound = Lower(key);
    if (anion) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The anion \"%s\" of the trivial name \"%s\" is not read: name its salts and esters "
          "by the acid (\"%s, sodium salt\", \"%s methyl ester\") or by the systematic name\n",
          Lower(word).c_str(), compound.c_str(), compound.c_str(), compound.c_str());
    } else {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The group \"%s\" of the trivial name \"%s\" is not read: the trivial name is read "
          "only as a whole compound; name its esters by it (\"%s acetate\") or write the "
          "systematic name\n",
          Lower(word).c_str(), compound.c_str(), compound.c_str());
    }
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
