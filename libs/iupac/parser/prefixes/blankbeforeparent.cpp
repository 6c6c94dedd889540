// A blank between located prefixes and a parent hydride ("1-ethyl-2-methyl
// benzene") or a ring named by one word that ends the name
// ("6-benzyl-5-isopropyl uracil"): the prefixes belong to the parent, as
// without the blank, and not to the last prefix's group as before an ester
// or class word. So do the groups run together before an onium word
// ("benzyltrimethyl ammonium chloride").
#include <cstring>

#include "loop/wordsets.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

bool EndsWith(const char* text, std::size_t length, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return length >= n && std::strncmp(text + length - n, tail, n) == 0;
}

// The rest of the component is a plain parent hydride: benzene,
// naphthalene, a heteromonocycle or a common ring with a retained name, a
// cycloalkane or cycloalkene, or an alkane.
bool IsParentHydrideWord(const char* text) {
  std::size_t length = 0;
  while (text[length] >= 'A' && text[length] <= 'Z') ++length;
  if (text[length] != '\0' && text[length] != ';') return false;
  static const char* const kWords[] = {
      "BENZENE",    "NAPHTHALENE",  "PYRIDINE",    "ETHANE",     "PROPANE",    "BUTANE",
      "PENTANE",    "HEXANE",       "HEPTANE",     "OCTANE",     "NONANE",     "DECANE",
      "FURAN",      "THIOPHENE",    "PYRROLE",     "OXAZOLE",    "THIAZOLE",   "IMIDAZOLE",
      "PYRAZOLE",   "ISOXAZOLE",    "ISOTHIAZOLE", "PYRIMIDINE", "PYRAZINE",   "PYRIDAZINE",
      "QUINOLINE",  "ISOQUINOLINE", "INDOLE",      "PIPERIDINE", "PIPERAZINE", "MORPHOLINE",
      "PYRROLIDINE"};
  for (const char* word : kWords)
    if (length == std::strlen(word) && std::strncmp(text, word, length) == 0) return true;
  return std::strncmp(text, "CYCLO", 5) == 0 &&
         (EndsWith(text, length, "ANE") || EndsWith(text, length, "ENE"));
}

// The word after the blank at the cursor is a ring word of the ring
// components, read as one token that ends the component ("uracil",
// "aniline"); the cursor stays where it was.
bool LoneRingWordAfterBlank(NameLexer& lexer) {
  const char* at = lexer.GetPosition();
  lexer.NextToken();
  const TokenCode word = lexer.NextToken();
  const char* after = lexer.GetPosition();
  lexer.SetPosition(at);
  return RingComponentList(word) != 0 && (*after == '\0' || *after == ';');
}

}  // namespace

bool NameParser::BlankBeforeParentHydride() {
  const PendingAttachment* last = Scope()->resolved;
  if (!last || !last->atom || last->locant <= Role::EveryPosition) return false;
  const char* p = m_lexer.GetPosition();
  if (*p != ' ') return false;
  return IsParentHydrideWord(p + 1) || LoneRingWordAfterBlank(m_lexer);
}

bool NameParser::BlankBeforeOniumWord() {
  // A run: two groups or more, each named before the blank.
  const PendingAttachment* last = Scope()->resolved;
  if (!last || !last->next || !InOutermostScope()) return false;
  const char* saved = m_lexer.GetPosition();
  const bool blank = m_lexer.NextToken() == Token::WordSeparator;
  const TokenCode word = blank ? m_lexer.NextToken() : 0;
  const bool group = m_lexer.PeekToken() == Word::YL;
  m_lexer.SetPosition(saved);
  return blank && !group && IsOniumOfRun(word);
}

}  // namespace XqIUPAC
