// The SMARTS expression grammar: atoms outside and inside brackets, bonds,
// recursive patterns and vector-binding labels.
#include <climits>
#include <cstring>
#include <string>

#include "xqchem/xqelement.h"
#include "xqchem/xqsmartsreader.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqascii.h"

namespace XqChem {

namespace {

using XqSystem::XqIsDigitAscii;

// Atomic number of the two-letter element symbol of an upper-case first
// letter and a lower-case second letter, else 0 (the table's lookup folds
// case, so the second letter is checked here).
int TwoLetterElement(char first, char second) {
  if (second < 'a' || second > 'z') return 0;
  const char symbol[3] = {first, second, '\0'};
  return static_cast<int>(XqElementFromSymbol(symbol));
}

// As, Se and Te read as aliphatic atoms of their element with aromaticity
// demanded, like C, N, O, P and S.
bool IsAromElemSymbol(int atomicNum) {
  return atomicNum == 33 || atomicNum == 34 || atomicNum == 52;
}

// Demanding non-aromatic keeps "-" and "=" from matching an aromatic bond that carries the same
// order.
XqExprBase* BondTyped(int order) {
  return new XqAndExpr(new XqBondOrderExpr(order), new XqAromaticExpr(false));
}

}  // namespace

// Gives 0 and true when no digit stands at the cursor, so callers that need a number test for a
// digit first. On overflow *value stays unset and the cursor rests on the digit that went too far,
// where the caret will point.
bool XqSmartsReader::ReadNumber(int* value) {
  long long n = 0;
  const char* p = m_cursor;
  while (XqIsDigitAscii(*p)) {
    n = n * 10 + (*p - '0');
    // Checked after each digit, so n never exceeds INT_MAX before the next multiplication and the
    // long long cannot overflow. 2147483648 is refused at its final 8.
    if (n > INT_MAX) {
      m_cursor = p;
      return false;
    }
    ++p;
  }
  m_cursor = p;
  *value = static_cast<int>(n);
  return true;
}

// Leaves the cursor on the last character of the symbol, because the loop in Read steps past it.
// That is why "Cl" and "Br" advance by one, not two. An unknown character gives null without a
// report, and Read reports it.
XqExprBase* XqSmartsReader::ParseOrganicAtom() {
  const char c = m_cursor[0];
  const char d = m_cursor[1];
  switch (c) {
    case '*': return new XqConstExpr();
    case 'A': return new XqAromaticExpr(false);
    case 'a': return new XqAromaticExpr(true);
    case 'B':
      if (d == 'r') {
        ++m_cursor;
        return new XqElementExpr(35);
      }
      return new XqElementExpr(5);
    case 'C':
      if (d == 'l') {
        ++m_cursor;
        return new XqElementExpr(17);
      }
      return new XqAromElemExpr(false, 6);
    case 'F': return new XqElementExpr(9);
    case 'I': return new XqElementExpr(53);
    case 'N': return new XqAromElemExpr(false, 7);
    case 'O': return new XqAromElemExpr(false, 8);
    case 'P': return new XqAromElemExpr(false, 15);
    case 'S': return new XqAromElemExpr(false, 16);
    case 'c': return new XqAromElemExpr(true, 6);
    case 'n': return new XqAromElemExpr(true, 7);
    case 'o': return new XqAromElemExpr(true, 8);
    case 'p': return new XqAromElemExpr(true, 15);
    case 's': return new XqAromElemExpr(true, 16);
    default: return nullptr;
  }
}

// Reports at the cursor and gives null.
bool XqSmartsReader::Fail() { return ReportError(); }

// Unlike ParseOrganicAtom, this moves the cursor past what it reads. ParseAtomExpr tells the end
// of a chain from a failure by whether the cursor moved, so a new case must consume its characters
// before it returns an expression.
XqExprBase* XqSmartsReader::ParseAtomPrimitive() {
  const char c = *m_cursor;
  const char d = c ? m_cursor[1] : '\0';
  int n = 0;
  // A number after the prefix letter; overflow is an error.
  auto number = [&](int* out) -> bool {
    if (ReadNumber(out)) return true;
    Fail();
    return false;
  };

  // Two-letter symbols are tried before the single letters; otherwise "Cl" would be read as carbon
  // followed by a stray "l", and "Hg" as a hydrogen count. It also means that "Sn" is tin, not S
  // and n.
  if (c >= 'A' && c <= 'Z') {
    if (const int z = TwoLetterElement(c, d)) {
      m_cursor += 2;
      if (IsAromElemSymbol(z)) return new XqAromElemExpr(false, z);
      return new XqElementExpr(z);
    }
  }
  switch (c) {
    case '*': ++m_cursor; return new XqConstExpr();
    case 'a':
      if (d == 's') {
        m_cursor += 2;
        return new XqAromElemExpr(true, 33);
      }
      ++m_cursor;
      return new XqAromaticExpr(true);
    case 'A': ++m_cursor; return new XqAromaticExpr(false);
    case 'c': ++m_cursor; return new XqAromElemExpr(true, 6);
    case 'n': ++m_cursor; return new XqAromElemExpr(true, 7);
    case 'o': ++m_cursor; return new XqAromElemExpr(true, 8);
    case 'p': ++m_cursor; return new XqAromElemExpr(true, 15);
    case 's':
      if (d == 'e') {
        m_cursor += 2;
        return new XqAromElemExpr(true, 34);
      }
      if (d == 'i') {
        m_cursor += 2;
        return new XqAromElemExpr(true, 14);
      }
      ++m_cursor;
      return new XqAromElemExpr(true, 16);
    // There is no primitive "t" by itself; it is accepted only as the start of "te".
    case 't':
      if (d == 'e') {
        m_cursor += 2;
        return new XqAromElemExpr(true, 52);
      }
      Fail();
      return nullptr;
    case 'C': ++m_cursor; return new XqAromElemExpr(false, 6);
    case 'N': ++m_cursor; return new XqAromElemExpr(false, 7);
    case 'O': ++m_cursor; return new XqAromElemExpr(false, 8);
    case 'P': ++m_cursor; return new XqAromElemExpr(false, 15);
    case 'S': ++m_cursor; return new XqAromElemExpr(false, 16);
    case 'B': ++m_cursor; return new XqElementExpr(5);
    case 'F': ++m_cursor; return new XqElementExpr(9);
    case 'I': ++m_cursor; return new XqElementExpr(53);
    case 'K': ++m_cursor; return new XqElementExpr(19);
    case 'U': ++m_cursor; return new XqElementExpr(92);
    case 'V': ++m_cursor; return new XqElementExpr(23);
    case 'W': ++m_cursor; return new XqElementExpr(74);
    case 'Y': ++m_cursor; return new XqElementExpr(39);
    case 'E':
    case 'G':
    case 'L':
    case 'M':
    case 'T':
      // None of these letters is an element symbol by itself, and valid pairs have returned above.
      // The step puts the caret under the second letter.
      if (d >= 'a' && d <= 'z') ++m_cursor;
      Fail();
      return nullptr;
    case 'Z': Fail(); return nullptr;
    case 'D':
    case 'X':
      // Degree and connectivity have no default count here, so a bare D or X is an error.
      if (!XqIsDigitAscii(d)) {
        Fail();
        return nullptr;
      }
      ++m_cursor;
      if (!number(&n)) return nullptr;
      if (c == 'D') return new XqDegreeExpr(n);
      return new XqConnectExpr(n);
    case '#':
      if (!XqIsDigitAscii(d)) {
        Fail();
        return nullptr;
      }
      ++m_cursor;
      if (!number(&n)) return nullptr;
      return new XqElementExpr(n);
    case 'H':
      ++m_cursor;
      // -1 records that no count was written. XqApplyBareHydrogenRule needs this to tell [H],
      // which may be a hydrogen atom, from [H1], which stays a count.
      if (!XqIsDigitAscii(*m_cursor)) return new XqHCountExpr(-1);
      if (!number(&n)) return nullptr;
      return new XqHCountExpr(n);
    case 'h':
      ++m_cursor;
      if (!XqIsDigitAscii(*m_cursor)) return new XqImplicitExpr(1);
      if (!number(&n)) return nullptr;
      return new XqImplicitExpr(n);
    case 'v':
      ++m_cursor;
      if (!XqIsDigitAscii(*m_cursor)) return nullptr;  // the bracket fails without a report
      if (!number(&n)) return nullptr;
      return new XqValenceExpr(n);
    case 'x':
    // Both letters read the same way: bare means in a ring, and with a number, as in x2 or R2, it
    // is a count of ring bonds.
    case 'R':
      ++m_cursor;
      if (!XqIsDigitAscii(*m_cursor)) return new XqRingExpr(true);
      if (!number(&n)) return nullptr;
      return new XqRingBondCountExpr(n);
    case 'r':
      ++m_cursor;
      if (!XqIsDigitAscii(*m_cursor)) return new XqRingExpr(true);
      if (!number(&n)) return nullptr;
      // r0 means not in a ring, whereas r6 asks for a ring size.
      if (n == 0) return new XqRingExpr(false);
      return new XqSizeExpr(n);
    case '^':
      ++m_cursor;
      if (!XqIsDigitAscii(*m_cursor)) return new XqHybExpr(1);
      if (!number(&n)) return nullptr;
      return new XqHybExpr(n);
    case '+':
    case '-': {
      const int sign = c == '+' ? 1 : -1;
      ++m_cursor;
      if (XqIsDigitAscii(*m_cursor)) {
        if (!number(&n)) return nullptr;
        return new XqChargeExpr(sign * n);
      }
      // A run of the same sign adds up: "--" gives k = 2 and so charge -2, the same as "-2". A
      // different sign ends the run and starts a new primitive.
      int k = 1;
      while (*m_cursor == c) {
        ++m_cursor;
        ++k;
      }
      return new XqChargeExpr(sign * k);
    }
    case '@':
      // The longer mark has to be tested first, or "@@" would be read as two "@" marks. SwapStereo
      // exchanges the values 2 and 3.
      if (d == '@') {
        m_cursor += 2;
        return new XqStereoExpr(2);
      }
      ++m_cursor;
      return new XqStereoExpr(3);
    case '$':
      if (d == '(') return ParseRecursive();
      return ParseBinding();
    default:
      if (XqIsDigitAscii(c)) {
        if (!number(&n)) return nullptr;
        if (*m_cursor == '?') {
          ++m_cursor;
          // The sign carries the "?": 13? is stored as -13 and 13 as 13.
          return new XqMassExpr(-n);
        }
        return new XqMassExpr(n);
      }
      Fail();
      return nullptr;
  }
}

// Finds the closing parenthesis by counting depth, then hands the text between to a search object
// of its own, whose reader may come back here for deeper patterns. For $(C(O)N) the depth runs 1,
// 2, 1, 0 and the inner text is C(O)N.
XqExprBase* XqSmartsReader::ParseRecursive() {
  const char* open = m_cursor + 1;  // on "("
  int depth = 0;
  const char* p = open;
  for (; *p; ++p) {
    if (*p == '(') ++depth;
    else if (*p == ')' && --depth == 0) break;
  }
  // Set before the check so that the caret for an empty or unclosed pattern stands just after the
  // opening parenthesis.
  m_cursor = open + 1;
  if (!*p || p == open + 1) {
    Fail();
    return nullptr;
  }
  const std::string inner(open + 1, p);
  XqSubSearch* search = new XqSubSearch(inner.c_str());
  // A syntax error inside has been reported by the nested reader against the inner text, so it is
  // not reported again here.
  if (!search->IsValid()) {
    delete search;
    return nullptr;
  }
  m_cursor = p + 1;
  return new XqRecursExpr(search);
}

// Replaces a label by a copy of the expression bound to it. The copy lets one binding serve
// several atoms, since each query tree deletes its own nodes. An entry without an expression gives
// null with no report.
XqExprBase* XqSmartsReader::ParseBinding() {
  ++m_cursor;  // past "$"
  const XqVectorBindings::Entry* e = m_bindings ? m_bindings->FindPrefix(m_cursor) : nullptr;
  if (!e) {
    Fail();
    return nullptr;
  }
  m_cursor += e->label.size();
  return e->expr ? e->expr->CreateCopy() : nullptr;
}

// Recursive descent in which a higher level binds tighter: 0 is ";", 1 is ",", 2 is "&" or plain
// adjacency, 3 is "!". So C,N;H1 becomes And(Or(C,N),H1), while C,N&H1 becomes Or(C,And(N,H1)).
// Operators of one level group to the left, a shape the fixups rely on. The caller owns the
// result, and on failure the part already built is deleted.
XqExprBase* XqSmartsReader::ParseAtomExpr(int level) {
  if (level == 3) {
    if (*m_cursor == '!') {
      ++m_cursor;
      XqExprBase* operand = ParseAtomExpr(3);
      return operand ? new XqNotExpr(operand) : nullptr;
    }
    return ParseAtomPrimitive();
  }
  XqExprBase* expr = ParseAtomExpr(level + 1);
  if (!expr) return nullptr;
  for (;;) {
    const char c = *m_cursor;
    if (level == 0 || level == 1) {
      if (c != (level == 0 ? ';' : ',')) return expr;
      ++m_cursor;
      XqExprBase* next = ParseAtomExpr(level + 1);
      if (!next) {
        delete expr;
        return nullptr;
      }
      expr = level == 0 ? static_cast<XqExprBase*>(new XqAndExpr(expr, next))
                        : new XqOrExpr(expr, next);
      continue;
    }
    // These characters belong to an outer level or to the bracket itself; ":" starts the map
    // index, which Read handles.
    if (c == ']' || c == ',' || c == ':' || c == ';' || c == '\0') return expr;
    if (c == '&') ++m_cursor;
    const char* before = m_cursor;
    XqExprBase* next = ParseAtomExpr(3);
    if (!next) {
      // With the cursor unmoved nothing was consumed, so the chain ends and the caller judges the
      // character. If it moved, a primitive broke off halfway and the whole expression fails.
      if (m_cursor == before) return expr;
      delete expr;
      return nullptr;
    }
    expr = new XqAndExpr(expr, next);
  }
}

// Any other character gives null with the cursor unmoved and no report, which is how ParseBondExpr
// notices that the next atom has begun.
XqExprBase* XqSmartsReader::ParseBondPrimitive() {
  switch (*m_cursor) {
    case '-': ++m_cursor; return BondTyped(1);
    case '=': ++m_cursor; return BondTyped(2);
    case '#': ++m_cursor; return new XqBondOrderExpr(3);
    case '$': ++m_cursor; return new XqBondOrderExpr(4);
    case ':': ++m_cursor; return new XqAromaticExpr(true);
    case '~': ++m_cursor; return new XqConstExpr();
    case '@': ++m_cursor; return new XqRingExpr(true);
    case '/':
      ++m_cursor;
      // "?" adds 4 to the plain mark, 2 to 6 here and 1 to 5 below; Normalise undoes this.
      if (*m_cursor == '?') {
        ++m_cursor;
        return new XqStereoExpr(6);
      }
      return new XqStereoExpr(2);
    case '\\':
      ++m_cursor;
      // Two backslashes count as one mark.
      if (*m_cursor == '\\') ++m_cursor;
      if (*m_cursor == '?') {
        ++m_cursor;
        return new XqStereoExpr(5);
      }
      return new XqStereoExpr(1);
    default:
      return nullptr;
  }
}

// Uses the same levels as ParseAtomExpr, but no bracket closes a bond: in -!@C the chain ends when
// C yields no primitive.
XqExprBase* XqSmartsReader::ParseBondExpr(int level) {
  XqExprBase* expr = nullptr;
  if (level == 3) {
    if (*m_cursor == '!') {
      ++m_cursor;
      XqExprBase* operand = ParseBondExpr(3);
      return operand ? new XqNotExpr(operand) : nullptr;
    }
    return ParseBondPrimitive();
  }
  expr = ParseBondExpr(level + 1);
  if (expr) {
    for (;;) {
      const char c = *m_cursor;
      if (level == 0 || level == 1) {
        if (c != (level == 0 ? ';' : ',')) break;
        ++m_cursor;
        XqExprBase* next = ParseBondExpr(level + 1);
        if (!next) {
          delete expr;
          expr = nullptr;
          break;
        }
        expr = level == 0 ? static_cast<XqExprBase*>(new XqAndExpr(expr, next))
                          : new XqOrExpr(expr, next);
        continue;
      }
      if (c == ';' || c == ',' || c == '\0') break;
      if (c == '&') ++m_cursor;
      const char* before = m_cursor;
      XqExprBase* next = ParseBondExpr(3);
      if (!next) {
        // A moved cursor means that a "!" was consumed and no operand followed.
        if (m_cursor != before) {
          delete expr;
          expr = nullptr;
        }
        break;
      }
      expr = new XqAndExpr(expr, next);
    }
  }
  // Only the outermost level steps back, on failure too, so that the loop in Read advances onto
  // the first character after the bond. For C=N the cursor returns from N to "=".
  if (level == 0) --m_cursor;
  return expr;
}

}  // namespace XqChem
