// The Dictionary lookup: trivial, trade and code names whose structure no
// grammar rule builds, found by a binary search over the compiled rows.
#include <cstring>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/dictionaryrows.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

namespace {

// After a hit on `rows[hit]`, the keys that continue it with a blank and
// further words ("CYANOGEN" -> "CYANOGEN BROMIDE") sort right after it: a
// blank sorts before every other character of a key. The binary search stops
// at the shorter key, whose match ends at the blank, so the longest key that
// matches the text is sought among those rows. The cursor ends after it.
std::size_t LongestKeyFrom(NameLexer& lexer, std::span<const DictionaryRow> rows,
                           std::size_t hit) {
  const char* start = lexer.GetPosition();  // just after rows[hit]
  const std::size_t length = std::strlen(rows[hit].name);
  const char* best = start;
  std::size_t bestRow = hit;
  for (std::size_t i = hit + 1; i < rows.size(); ++i) {
    const char* key = rows[i].name;
    if (std::strncmp(key, rows[hit].name, length) != 0 || key[length] != ' ') break;
    // Match the rest of the longer key (from its blank) at the text after
    // the shorter key.
    lexer.SetPosition(start);
    if (lexer.MatchKeyword(key + length) == 0 && lexer.GetPosition() > best) {
      best = lexer.GetPosition();
      bestRow = i;
    }
  }
  // A key that joins the next word with a hyphen ("PIPOTIAZINE-PALMITATE")
  // is the name an INN writes with a blank ("pipotiazine palmitate"); read
  // apart, the ester word would name a salt of the base. Such keys sort
  // after those that go on with a blank or a comma.
  if (*start == ' ') {
    std::size_t i = bestRow == hit ? hit + 1 : rows.size();
    while (i < rows.size() && std::strncmp(rows[i].name, rows[hit].name, length) == 0 &&
           (rows[i].name[length] == ' ' || rows[i].name[length] == ',')) {
      ++i;
    }
    for (; i < rows.size(); ++i) {
      const char* key = rows[i].name;
      if (std::strncmp(key, rows[hit].name, length) != 0 || key[length] != '-') break;
      lexer.SetPosition(start + 1);
      if (lexer.MatchKeyword(key + length + 1) == 0 && lexer.GetPosition() > best) {
        best = lexer.GetPosition();
        bestRow = i;
      }
    }
  }
  lexer.SetPosition(best);
  return bestRow;
}

// The row whose key is exactly the first `length` characters of text, or
// rows.size().
std::size_t FindExactKey(std::span<const DictionaryRow> rows, const char* text,
                         std::size_t length) {
  std::size_t lo = 0;
  std::size_t hi = rows.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const char* key = rows[mid].name;
    int c = std::strncmp(key, text, length);
    if (c == 0 && key[length] != '\0') c = 1;
    if (c == 0) return mid;
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return rows.size();
}

// When the search misses, a key may still stand before a blank or the ";"
// of the next component: the text that follows ("CYANOGEN GAS", "CHLORAL;
// WATER") can steer the search past it into the keys that continue it
// ("CYANOGEN FLUORIDE" ... "CYANOGEN IODIDE", "CHLORAL HYDRATE"). The
// longest key that ends at a blank or at the ";" is looked up exactly. Keys
// are short, so only the ends within the longest key's length are tried.
std::size_t KeyBeforeBlank(NameLexer& lexer, std::span<const DictionaryRow> rows) {
  constexpr std::size_t kLongestKey = 64;
  const char* text = lexer.GetPosition();
  std::size_t blanks[kLongestKey];
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i < kLongestKey && text[i] != '\0' && text[i] != ';'; ++i)
    if (text[i] == ' ' && i > 0) blanks[count++] = i;
  if (i < kLongestKey && text[i] == ';' && i > 0) blanks[count++] = i;
  while (count > 0) {
    const std::size_t length = blanks[--count];
    const std::size_t row = FindExactKey(rows, text, length);
    if (row != rows.size()) {
      lexer.SetPosition(text + length);
      return row;
    }
  }
  return rows.size();
}

}  // namespace

DictionaryMatch MatchDictionaryName(NameLexer& lexer, XqChem::XqMolBase& mol) {
  return MatchDictionaryName(lexer, mol, DictionaryRows());
}

DictionaryMatch MatchDictionaryName(NameLexer& lexer, XqChem::XqMolBase& mol,
                                    std::span<const DictionaryRow> rows) {
  const char* start = lexer.GetPosition();
  std::size_t lo = 0;
  std::size_t hi = rows.size();
  std::size_t hit = rows.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = lexer.MatchKeyword(rows[mid].name);
    if (c == 0) {
      hit = mid;
      break;
    }
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  if (hit == rows.size()) {
    hit = KeyBeforeBlank(lexer, rows);
    if (hit == rows.size()) return DictionaryMatch::None;
  }
  hit = LongestKeyFrom(lexer, rows, hit);

  XqChem::XqGraphMol compound;
  if (!XqChem::XqReadSmilesInto(*compound, rows[hit].smiles, false, false)) {
    lexer.SetPosition(start);
    return DictionaryMatch::Unreadable;
  }
  XqChem::XqClearAromaticity(*compound);
  XqChem::XqAppendMolecule(mol, *compound);
  return DictionaryMatch::Added;
}

}  // namespace XqIUPAC
