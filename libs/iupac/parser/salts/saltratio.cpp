// Salts named with the ratio of their parts, as CAS index names end them:
// the ratio becomes the count word that the salt rules read, and the
// molecule read must hold its parts in that ratio.
#include "salts/saltratio.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "afterparse/strayfragments.h"
#include "loop/spelledword.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The count words of one compound to n ions.
constexpr const char* kCountWords[] = {"",     "mono",  "di",   "tri",  "tetra", "penta",
                                       "hexa", "hepta", "octa", "nona", "deca"};
constexpr unsigned kMostCount = 10;

bool RangeIsWord(const char* begin, const char* end, const char* word) {
  return IsWordLower(begin, static_cast<std::size_t>(end - begin), word);
}

bool RangeEndsWith(const char* begin, const char* end, const char* tail) {
  const std::size_t n = static_cast<std::size_t>(end - begin);
  return n > std::strlen(tail) && EndsWithLower(begin, n, tail);
}

// A word after which a ratio names the parts of a salt: "salt", a
// hydrohalide, a halide after a cation ("Pyridinium, 1-methyl-, iodide
// (1:1)"), or an anion word (sulfate, maleate, nitrite); not "hydrate",
// whose ratio CAS writes with the salt's.
bool IsSaltWord(const char* begin, const char* end) {
  if (RangeIsWord(begin, end, "salt")) return true;
  if (RangeIsWord(begin, end, "hydrate")) return false;
  if (end - begin > 5 && RangeIsWord(begin, begin + 5, "hydro") && RangeEndsWith(begin, end, "ide"))
    return true;
  for (const char* halide : {"fluoride", "chloride", "bromide", "iodide"})
    if (RangeIsWord(begin, end, halide)) return true;
  return RangeEndsWith(begin, end, "ate") || RangeEndsWith(begin, end, "ite");
}

// Reads the digits at p into value (at most three).
const char* ReadRatioCount(const char* p, unsigned& value) {
  value = 0;
  const char* start = p;
  while (std::isdigit(static_cast<unsigned char>(*p)) && p - start < 3)
    value = value * 10 + static_cast<unsigned>(*p++ - '0');
  return p == start ? nullptr : p;
}

// "Morphine, sulfate, hydrate (2:1:5)": one ratio counts the compound, the
// ion and the water. Written as the salt's own ratio with the water's count
// after it ("morphine sulfate (2:1) pentahydrate"), in lowest terms of the
// salt's two parts: "(2:2:1)" is "(1:1) hemihydrate". text receives that
// form; false where name holds no such ratio or the water's share has no
// count word (which leaves the name to fail as written).
// end is the end of the name's last word, past its ")".
bool WriteHydrateRatioAfterSalt(const char* name, const char* end, std::string& text) {
  const char* open = std::strrchr(name, '(');
  if (!open || open == name || open[-1] != ' ') return false;
  unsigned counts[3] = {0, 0, 0};
  const char* p = open + 1;
  for (unsigned i = 0; i < 3; ++i) {
    p = ReadRatioCount(p, counts[i]);
    if (!p || counts[i] == 0 || *p != (i < 2 ? ':' : ')')) return false;
    ++p;
  }
  if (p != end) return false;
  const char* wordEnd = open;
  while (wordEnd > name && wordEnd[-1] == ' ') --wordEnd;
  const char* word = wordEnd;
  while (word > name && word[-1] != ' ') --word;
  if (word == name || !RangeIsWord(word, wordEnd, "hydrate")) return false;
  const unsigned g = std::gcd(counts[0], counts[1]);
  const char* water = nullptr;
  if (counts[2] % g == 0 && counts[2] / g <= kMostCount) {
    water = kCountWords[counts[2] / g];
  } else if (2 * counts[2] == g) {
    water = "hemi";
  } else if (2 * counts[2] == 3 * g) {
    water = "sesqui";
  } else {
    return false;
  }
  text.assign(name, word);
  text += '(' + std::to_string(counts[0] / g) + ':' + std::to_string(counts[1] / g) + ") ";
  text += water;
  text += "hydrate";
  return true;
}

}  // namespace

SaltRatioText WriteSaltRatioAsCount(const char* name, std::string& out, SaltRatio& ratio) {
  // Most names end in no ")": one look at the end.
  const char* end = name + std::strlen(name);
  while (end > name && end[-1] == ' ') --end;
  std::string salt;
  if (end > name && end[-1] == ')' && WriteHydrateRatioAfterSalt(name, end, salt))
    return WriteSaltRatioAsCount(salt.c_str(), out, ratio);
  // "Morphine, sulfate (2:1), pentahydrate": the water's word follows the
  // salt's ratio and is kept after the count.
  const char* hydrate = end;
  if (end > name && (end[-1] | 0x20) == 'e' && RangeEndsWith(name, end, "hydrate")) {
    while (hydrate > name && hydrate[-1] != ' ') --hydrate;
    end = hydrate;
    while (end > name && end[-1] == ' ') --end;
  }
  if (end == name || end[-1] != ')') return SaltRatioText::None;
  const char* open = std::strrchr(name, '(');
  if (!open || open == name || open[-1] != ' ') return SaltRatioText::None;
  unsigned a = 0;
  unsigned b = 0;
  const char* p = ReadRatioCount(open + 1, a);
  if (!p || *p != ':') return SaltRatioText::None;
  p = ReadRatioCount(p + 1, b);
  if (!p || p + 1 != end || a == 0 || b == 0) return SaltRatioText::None;
  // The words before the ratio: "... sodium salt" or "... hydrochloride".
  const char* wordEnd = open;
  while (wordEnd > name && wordEnd[-1] == ' ') --wordEnd;
  const char* word = wordEnd;
  while (word > name && word[-1] != ' ') --word;
  if (word == name || !IsSaltWord(word, wordEnd)) return SaltRatioText::None;
  const char* counted = word;  // the word that takes the count
  if (RangeIsWord(word, wordEnd, "salt")) {
    const char* before = word;
    while (before > name && before[-1] == ' ') --before;
    counted = before;
    while (counted > name && counted[-1] != ' ') --counted;
    if (counted == name) return SaltRatioText::None;
  }
  const char* count = nullptr;
  if (a == 1 && b <= kMostCount) {
    count = kCountWords[b];
  } else if (a == 2 && b == 1) {
    count = "hemi";
  } else if (a == 2 && b == 3) {
    count = "sesqui";
  } else if (b == 1) {
    count = "";  // several compounds to one ion: the balance multiplies the compound
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The salt ratio (%u:%u) has no count word (mono, di, hemi, sesqui): write the salt's "
        "counts\n",
        a, b);
    return SaltRatioText::Refused;
  }
  out.assign(name, counted);
  out += count;
  out.append(counted, wordEnd);
  if (*hydrate != '\0') {
    out += ' ';
    out += hydrate;
  }
  ratio = {a, b};
  return SaltRatioText::Rewritten;
}

bool SaltRatioHolds(const XqChem::XqMolBase& mol, const SaltRatio& ratio) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  const unsigned n = LabelPieces(mol, labels.data());
  struct Kind {
    unsigned atoms = 0;
    unsigned elements = 0;
    int charge = 0;
  };
  std::vector<Kind> kinds(n + 1);
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    Kind& kind = kinds[labels[atom.GetIndex()]];
    ++kind.atoms;
    kind.elements += atom.GetAtomicNum();
    kind.charge += atom.GetFormalCharge();
  }
  auto same = [](const Kind& x, const Kind& y) {
    return x.atoms == y.atoms && x.elements == y.elements && x.charge == y.charge;
  };
  unsigned first = 0;
  unsigned second = 0;
  unsigned other = 0;  // the first piece of the other kind
  bool oneOther = true;
  // The water of a hydrate is no part of the salt's ratio.
  const Kind water{1, 8, 0};
  for (unsigned k = 1; k <= n; ++k) {
    if (k > 1 && same(kinds[k], water)) continue;
    if (same(kinds[k], kinds[1])) {
      ++first;
      continue;
    }
    if (other == 0) other = k;
    oneOther = oneOther && same(kinds[k], kinds[other]);
    ++second;
  }
  if (oneOther && second && first * ratio.second == second * ratio.first) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The parts of the salt read are not in the ratio (%u:%u) that the name gives\n", ratio.first,
      ratio.second);
  return false;
}

}  // namespace XqIUPAC
