// Isotopes are read as the prefixes deuterio- and tritio- and as a mass
// number after an element's name ("carbon-14"). The labels of isotopically
// modified compounds, "(2H3)methanol", "(1-13C)acetic acid", "benzene-d6",
// "methanol-13C", are no form of the grammar: such a name fails where the
// lexer stumbles on the label, and the failure then names the label instead
// of leaving a bare caret. Indicated hydrogen ("quinazolin-4(3H)-one")
// stands after a locant and is no label.
#include "loop/unreadisotopelabels.h"

#include <cstring>

#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLetterAscii;

// Whether the mass number and element symbol at text name a nuclide that
// labels compounds ("2H", "13C", "15N", "18O", "131I"); end is set past the
// symbol. The symbol keeps its case: "2S" is no label.
bool IsLabelNuclide(const char* text, const char*& end) {
  unsigned mass = 0;
  const char* p = text;
  while (XqIsDigitAscii(*p) && p - text < 3) mass = mass * 10 + static_cast<unsigned>(*p++ - '0');
  if (p == text || XqIsDigitAscii(*p)) return false;
  struct Nuclide {
    const char* symbol;
    unsigned masses[3];
  };
  static constexpr Nuclide kNuclides[] = {
      {"Cl", {36, 37, 0}}, {"H", {2, 3, 0}},   {"C", {11, 13, 14}},
      {"N", {15, 0, 0}},   {"O", {17, 18, 0}}, {"F", {18, 0, 0}},
      {"P", {32, 33, 0}},  {"S", {34, 35, 0}}, {"I", {123, 125, 131}},
  };
  for (const Nuclide& nuclide : kNuclides) {
    const std::size_t n = std::strlen(nuclide.symbol);
    if (std::strncmp(p, nuclide.symbol, n) != 0 || (n == 1 && p[1] == 'l')) continue;
    for (const unsigned m : nuclide.masses) {
      if (m != 0 && m == mass) {
        end = p + n;
        return true;
      }
    }
    return false;
  }
  return false;
}

// Whether c may follow a label suffix: the end of the name or of its word.
bool EndsSuffix(char c) { return c == '\0' || c == ' ' || c == ')' || c == ';'; }

// A bracketed label at p ("(2H3)", "(1,2-13C2)", "(methyl-2H3)", "[13C]"):
// its last item ends in a nuclide and a count, and a letter follows the
// bracket.
bool IsBracketedLabel(const char* name, const char* p) {
  const char close = *p == '(' ? ')' : ']';
  if (p > name && (XqIsDigitAscii(p[-1]) || p[-1] == '\'')) return false;  // 4(3H)
  const char* end = std::strchr(p + 1, close);
  if (!end || end - p > 48 || !XqIsLetterAscii(end[1])) return false;
  // "(6-ribitylamino-2,4(1H,3H)pyrimidinedione...": a bracket inside.
  for (const char* q = p + 1; q < end; ++q)
    if (*q == '(' || *q == '[') return false;
  // The last item starts after the last comma or hyphen of the bracket.
  const char* item = end;
  while (item > p + 1 && item[-1] != ',' && item[-1] != '-') --item;
  const char* after = nullptr;
  if (!IsLabelNuclide(item, after)) return false;
  while (XqIsDigitAscii(*after)) ++after;
  return after == end;
}

// A label suffix at p, the hyphen: "-d6", "-13C", "-13C6". The d is lower
// case and counted ("Actinomycin-D", "epothilone-d" name no deuterium), and
// a hydrogen nuclide after a hyphen is indicated hydrogen ("3H,3'H-").
bool IsLabelSuffix(const char* p) {
  const char* q = p + 1;
  if (*q == 'd' && XqIsDigitAscii(q[1])) {
    ++q;
  } else if (!IsLabelNuclide(q, q) || q[-1] == 'H') {
    return false;
  }
  while (XqIsDigitAscii(*q)) ++q;
  return EndsSuffix(*q);
}

}  // namespace

bool ExplainUnreadIsotopeLabel(const char* name) {
  for (const char* p = name; *p; ++p) {
    const bool label = ((*p == '(' || *p == '[') && IsBracketedLabel(name, p)) ||
                       (*p == '-' && p > name && IsLabelSuffix(p));
    if (label) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Isotope labels such as (2H3), (1-13C), -d3 or -13C are not read: name hydrogen "
          "isotopes with deuterio- or tritio- (trideuteriomethanol, 2,2,2-trideuterioacetic "
          "acid)\n");
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
