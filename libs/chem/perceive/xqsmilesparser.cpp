// SMILES parser main loop: bonds, branches, ring closures, attachments,
// organic-subset and bracket atoms, reactions.
#include "xqsmilesparser.h"

#include <cstring>

#include "xqchem/xqelement.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqChem {
namespace {

using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLowerAscii;
using XqSystem::XqIsUpperAscii;

// Bounds of the numbers inside brackets; a larger number fails the read.
// Mass numbers are read at any length that fits: the naming engine's ring
// templates carry locants such as 1104 (4'a) in them.
constexpr unsigned kMaxMassNumber = 99999999;
constexpr unsigned kMaxCharge = 127;
constexpr unsigned kMaxHydrogenCount = 255;
constexpr unsigned kMaxMapIndex = 999999999;

char ToUpper(char c) { return XqIsLowerAscii(c) ? static_cast<char>(c - 32) : c; }

// Element of a one- or two-letter symbol; every caller passes an upper-case
// first letter and a lower-case second letter or none, so the table's lookup,
// which folds case, reads the symbol exactly as written.
unsigned SymbolNumber(char first, char second) {
  // The array is zero-terminated by hand: a second of '\0' ends the string after one letter, so
  // the same call looks up "C" and "Cl".
  const char symbol[3] = {first, second, '\0'};
  return XqElementFromSymbol(symbol);
}

bool IsAromaticPair(char a, char b) {
  static const char* const kPairs[] = {"as", "se", "te", "si", "sb", "sn", "bi", "ga",
                                       "ge", "al", "in", "pb", "po", "tl"};
  for (const char* p : kPairs)
    if (p[0] == a && p[1] == b) return true;
  return false;
}

// strchr also matches the terminating zero, so c must be a real character. BracketElement calls
// this only after testing for a lower-case letter.
bool IsAromaticSingle(char c) { return std::strchr("bcnops", c) != nullptr; }

}  // namespace

// Puts the state of one read back to its starting values so that the parser object can take
// another string. A new member that gathers data during a read must be cleared here too, or it
// would carry pointers into the previous molecule.
void XqSmilesParser::Reset() {
  m_previous = nullptr;
  for (XqBondBase*& slot : m_ringSlots) slot = nullptr;
  m_openRings = 0;
  m_branches.clear();
  m_attachments.clear();
  m_chirality.clear();
  m_bondMarks.clear();
  m_bracketAtoms.clear();
  m_pendingMark = 0;
  m_pendingType = 0;
  m_role = 0;
  m_reaction = false;
}

// Holds a bond symbol until the next atom or ring digit uses it. A bond needs an atom to start
// from, so a symbol with no previous atom fails. In strict mode a second symbol fails; otherwise
// the last one wins.
bool XqSmilesParser::SetPendingType(int type) {
  if (!m_previous) return false;
  if (m_strict && m_pendingType != 0) return false;
  m_pendingType = type;
  return true;
}

// Direction marks are kept apart from the bond type: after "/" the pending type is still 0, so the
// bond gets its default type and the mark is recorded beside it.
bool XqSmilesParser::SetPendingMark(int mark) {
  if (!m_previous) return false;
  if (m_strict && m_pendingType != 0) return false;
  m_pendingMark = mark;
  return true;
}

// Creates the atom, bonds it to the previous one with whatever bond symbol is pending, and makes
// it the new previous atom. The bond runs from the older atom to the newer, the direction in which
// its mark is stored.
XqAtomBase* XqSmilesParser::AddAtom(unsigned atomicNum, bool aromatic) {
  XqAtomBase* atom = m_mol->NewAtom(atomicNum);
  if (aromatic) atom->SetAromatic(true);
  if (m_role != 0) atom->SetReactionRole(m_role);
  if (m_previous) {
    XqBondBase* bond = m_mol->NewBond(m_previous, atom, 0);
    int type = m_pendingType;
    // With no symbol written, two aromatic atoms get type 5 and other pairs a single bond: "cc"
    // gives 5, "cC" gives 1. An explicit symbol overrides this, as in "c-c".
    if (type == 0) type = (aromatic && m_previous->IsAromatic()) ? 5 : 1;
    bond->SetIntType(type);
    m_pendingType = 0;
    if (m_pendingMark != 0) {
      m_bondMarks.push_back({bond, m_pendingMark});
      m_pendingMark = 0;
    }
  } else {
    // Branches opened before any atom (lenient) hang from this atom.
    for (auto it = m_branches.rbegin(); it != m_branches.rend() && *it == nullptr; ++it)
      *it = atom;
  }
  m_previous = atom;
  return atom;
}

// The first use of a number opens a half-finished bond in its slot and the second completes it and
// frees the slot, so a number can be used again. Numbers run from 0 to 99, and "%05" shares slot 5
// with a plain "5".
bool XqSmilesParser::RingClosure(unsigned number) {
  if (!m_previous) return false;
  XqBondBase*& slot = m_ringSlots[number];
  if (!slot) {
    XqBondBase* bond = m_mol->NewBond(m_previous, nullptr, 0);
    // Type 0 is stored when no symbol was written at the opening digit. It tells the closing side
    // that it may still decide the type.
    bond->SetIntType(m_pendingType);
    if (m_pendingMark != 0) m_bondMarks.push_back({bond, m_pendingMark});
    slot = bond;
    ++m_openRings;
  } else {
    XqBondBase* bond = slot;
    XqAtomBase* begin = bond->GetBeginAtom();
    // A closure may neither bond an atom to itself, as in "C11", nor repeat an existing bond, as
    // in "C1C1".
    if (begin == m_previous || begin->IsConnected(m_previous)) return false;
    bond->SetEndAtom(m_previous);
    int type = bond->GetIntType();
    if (type != 0) {
      // Either end may carry the bond symbol: "C=1CCC1" and "C1CCC=1" both give a double bond. If
      // both ends carry one they must agree, so "C=1CCC-1" fails.
      if (m_pendingType != 0 && m_pendingType != type) return false;
    } else {
      type = m_pendingType;
      if (type == 0) type = (begin->IsAromatic() && m_previous->IsAromatic()) ? 5 : 1;
      bond->SetIntType(type);
    }
    // The bond runs from the opening atom to the closing one, but this mark was written from the
    // closing atom's side. The sign is turned so that it reads along the bond like the other
    // marks.
    if (m_pendingMark != 0) m_bondMarks.push_back({bond, -m_pendingMark});
    slot = nullptr;
    --m_openRings;
  }
  m_pendingType = 0;
  m_pendingMark = 0;
  return true;
}

// Reads one digit, or "%" and exactly two digits. On failure the position is moved past the
// offending character, because Report puts its caret under the last character consumed.
bool XqSmilesParser::ReadClosureNumber(unsigned& number) {
  char c = *m_pos++;
  if (XqIsDigitAscii(c)) {
    number = static_cast<unsigned>(c - '0');
    return true;
  }
  if (c != '%') return false;
  if (!XqIsDigitAscii(m_pos[0])) {
    ++m_pos;
    return false;
  }
  if (!XqIsDigitAscii(m_pos[1])) {
    m_pos += 2;
    return false;
  }
  number = static_cast<unsigned>((m_pos[0] - '0') * 10 + (m_pos[1] - '0'));
  m_pos += 2;
  return true;
}

// Handles the text after "&", in lenient mode only. The first use of a number is parked in
// m_attachments; a second use bonds the two atoms and drops the entry, so "C&1.C&1" is a bonded
// pair. Entries without a partner are turned into dummy atoms by Complete.
bool XqSmilesParser::AttachmentClosure() {
  if (m_strict || !m_previous) return false;
  int kind = 1;
  int mark = 0;
  switch (*m_pos) {
    case '-': kind = 1; ++m_pos; break;
    case '=': kind = 2; ++m_pos; break;
    case '#': kind = 3; ++m_pos; break;
    case '$': kind = 4; ++m_pos; break;
    case ':': kind = 5; ++m_pos; break;
    case '/': mark = -1; ++m_pos; break;
    case '\\':
      mark = 1;
      ++m_pos;
      if (*m_pos == '\\') ++m_pos;
      break;
    default: break;
  }
  unsigned number;
  if (!ReadClosureNumber(number)) return false;
  for (auto it = m_attachments.begin(); it != m_attachments.end(); ++it) {
    if (it->number != number) continue;
    // Unlike ring digits, a missing symbol here means kind 1 whatever the atoms' aromaticity, and
    // both ends must give the same kind.
    if (it->atom == m_previous || it->atom->IsConnected(m_previous) || it->kind != kind)
      return false;
    XqBondBase* bond = m_mol->NewBond(it->atom, m_previous, 0);
    bond->SetIntType(kind);
    if (mark != 0) m_bondMarks.push_back({bond, mark});
    m_attachments.erase(it);
    return true;
  }
  m_attachments.push_back({m_previous, number, kind, mark});
  return true;
}

// Reads digits until something else follows and fails as soon as the value passes the limit. No
// digits at all is a success with value 0, so callers that require a number test for a digit
// first.
bool XqSmilesParser::ReadNumber(unsigned limit, unsigned& value) {
  value = 0;
  while (XqIsDigitAscii(*m_pos)) {
    value = value * 10 + static_cast<unsigned>(*m_pos++ - '0');
    if (value > limit) return false;
  }
  return true;
}

// Reads the element part of a bracket. The order of the tests matters: names, "#" numbers and the
// D and R forms come before the symbol lookup, and two letters are tried before one. The mass is
// passed in with the prefix already read, and is replaced for D and T.
bool XqSmilesParser::BracketElement(unsigned& z, bool& aromatic, unsigned& mass, unsigned& rgroup,
                                    std::string& name) {
  char c = *m_pos;
  // Each character is read only if the one before it is not the terminator, so looking ahead
  // cannot run past the end of the text.
  char n1 = c ? m_pos[1] : '\0';
  char n2 = n1 ? m_pos[2] : '\0';
  aromatic = false;
  if (XqIsUpperAscii(c) && XqIsLowerAscii(n1) && XqIsLowerAscii(n2)) {
    // Named pseudo-atom.
    name.assign(1, c);
    // An upper-case letter with at least two lower-case ones is taken whole as a name, so "[Pol]"
    // becomes atomic number 0 named "Pol" rather than Po followed by a stray letter.
    ++m_pos;
    while (XqIsLowerAscii(*m_pos)) name.push_back(*m_pos++);
    z = 0;
    return true;
  }
  if (c == '#') {
    ++m_pos;
    if (!XqIsDigitAscii(*m_pos)) return false;
    unsigned value;
    if (!ReadNumber(255, value)) return false;
    z = value;
    return true;
  }
  if (c == '*') {
    ++m_pos;
    z = 0;
    return true;
  }
  if (c == 'D' || c == 'd') {
    // Db, Ds and Dy are left to the symbol lookup. Any other D is hydrogen of mass 2, whatever
    // mass was written before it.
    if (n1 != 'b' && n1 != 's' && n1 != 'y') {
      ++m_pos;
      if (m_strict) return false;
      z = 1;
      mass = 2;
      return true;
    }
  }
  if (c == 'R' || c == 'r') {
    // "[R12]" gives atomic number 0 and rgroup 12, which BracketAtom stores as the map index. "R0"
    // does not match and fails below.
    if (n1 >= '1' && n1 <= '9') {
      ++m_pos;
      if (m_strict) return false;
      if (!ReadNumber(kMaxMapIndex, rgroup)) return false;
      z = 0;
      return true;
    }
    // The letters are the second letters of the element symbols that start with R. The test for a
    // zero n1 is needed because strchr would find the string's terminator.
    if (!n1 || !std::strchr("abefghnu", n1)) {
      ++m_pos;
      return false;
    }
  }
  if (XqIsLowerAscii(c)) {
    // Aromatic pairs go first, so "[se]" is aromatic selenium and not an aromatic "s" with a stray
    // "e". In "[nH]" the second character is upper case, so the single-letter test further down
    // decides.
    if (XqIsLowerAscii(n1) && IsAromaticPair(c, n1)) {
      z = SymbolNumber(ToUpper(c), n1);
      aromatic = true;
      m_pos += 2;
      return z != 0;
    }
    // Any other lower-case two-letter symbol is the plain element ([cl],
    // [na], [sc]); "sg" alone stays aromatic sulfur followed by a "g".
    if (XqIsLowerAscii(n1) && !(c == 's' && n1 == 'g')) {
      unsigned two = SymbolNumber(ToUpper(c), n1);
      if (two) {
        z = two;
        m_pos += 2;
        return true;
      }
    }
    if (IsAromaticSingle(c)) {
      z = SymbolNumber(ToUpper(c), '\0');
      aromatic = true;
      ++m_pos;
      return true;
    }
  }
  char first = ToUpper(c);
  if (XqIsLowerAscii(n1)) {
    unsigned two = SymbolNumber(first, n1);
    if (two) {
      z = two;
      m_pos += 2;
      return true;
    }
  }
  if (first == 'T') {
    // Tritium: a T (or t) that starts no element symbol.
    ++m_pos;
    if (m_strict) return false;
    z = 1;
    mass = 3;
    return true;
  }
  ++m_pos;
  z = XqIsUpperAscii(first) ? SymbolNumber(first, '\0') : 0;
  return z != 0;
}

// Reads charge, hydrogens and chirality in any order up to "]"; a map number must come last.
// Hydrogens are only counted in the loop and applied after it, because their form depends on
// whether an "@" was seen, possibly later in the text.
bool XqSmilesParser::BracketProperties(XqAtomBase* atom) {
  int charge = 0;
  unsigned hydrogens = 0;
  bool hydrogenSeen = false;
  unsigned chiral = 0;  // form read (value), 0 when none
  bool chiralSeen = false;
  unsigned stereoValue = 0;
  for (;;) {
    char c = *m_pos++;
    if (c == ']') break;
    if (c == '+' || c == '-') {
      // Only a nonzero charge blocks another one: "+-" fails, while lenient "+0" leaves the charge
      // at 0 and lets a later charge follow.
      if (charge != 0) return false;
      int sign = c == '+' ? 1 : -1;
      unsigned value;
      if (*m_pos >= '1' && *m_pos <= '9') {
        if (!ReadNumber(kMaxCharge, value)) return false;
      } else if (*m_pos == '0') {
        if (m_strict) {
          ++m_pos;
          return false;
        }
        ++m_pos;
        while (XqIsDigitAscii(*m_pos)) ++m_pos;
        value = 0;
      } else {
        value = 1;
        // Repeated signs add up, so "++" gives 2 and "---" gives -3. The run must use one sign.
        while (*m_pos == c) {
          ++m_pos;
          if (++value > kMaxCharge) return false;
        }
      }
      charge = sign * static_cast<int>(value);
      if (charge != 0) atom->SetFormalCharge(charge);
    } else if (c == 'H') {
      if (hydrogenSeen && hydrogens != 0) return false;
      hydrogenSeen = true;
      if (*m_pos == '0') {
        ++m_pos;
        if (m_strict) return false;
      }
      if (XqIsDigitAscii(*m_pos)) {
        if (!ReadNumber(kMaxHydrogenCount, hydrogens)) return false;
      } else if (m_pos[-1] == 'H') {
        hydrogens = 1;
      } else {
        hydrogens = 0;
      }
    } else if (c == ':') {
      if (*m_pos == '0' && m_strict) {
        ++m_pos;
        return false;
      }
      unsigned map;
      if (!ReadNumber(kMaxMapIndex, map)) return false;
      if (map != 0) atom->SetMapIndex(map);
      // The bracket must close straight after the map number. This branch consumes the "]" itself
      // and leaves the loop.
      if (*m_pos++ != ']') return false;
      break;
    } else if (c == '@') {
      if (chiralSeen && chiral != 0) return false;
      chiralSeen = true;
      unsigned limit = 30;
      bool tetrahedral = true;
      unsigned value = 1;
      char n = *m_pos;
      // The first "@" is already consumed, so value starts at 1 and "@@" reaches 2. Longer runs
      // count on up to 30.
      if (n == '@') {
        value = 1;
        while (*m_pos == '@') {
          if (value >= 30) {
            ++m_pos;
            return false;
          }
          ++value;
          ++m_pos;
        }
      } else if (n == '+' || n == '-' || n == 'H' || n == ']') {
        value = 1;
      } else {
        static const struct {
          const char* name;
          unsigned limit;
        } kClasses[] = {{"TH", 2}, {"SP", 3}, {"OC", 30}, {"TB", 20}, {"AL", 2}};
        // With no class letters the tetrahedral default and the limit of 30 stay in force, so "@2"
        // is read like "@TH2".
        for (const auto& cls : kClasses) {
          if (m_pos[0] == cls.name[0] && m_pos[1] == cls.name[1]) {
            limit = cls.limit;
            tetrahedral = cls.name[0] == 'T' && cls.name[1] == 'H';
            m_pos += 2;
            break;
          }
        }
        if (XqIsDigitAscii(*m_pos)) {
          if (*m_pos == '0') {
            ++m_pos;
            if (m_strict) return false;
          }
          if (XqIsDigitAscii(*m_pos)) {
            if (!ReadNumber(limit, value)) return false;
          } else if (m_pos[-1] == '0') {
            value = 0;
          }
        }
      }
      chiral = value == 0 ? 1 : value;
      // Only the tetrahedral forms 1 and 2 are recorded: "@" stores 3 and "@@" stores 2. Other
      // classes and numbers are parsed, but leave no stereo entry.
      if (tetrahedral && value == 1) stereoValue = 3;
      else if (tetrahedral && value == 2) stereoValue = 2;
      else stereoValue = 0;
    } else {
      return false;
    }
  }
  if (chiralSeen) {
    if (stereoValue != 0) m_chirality.push_back({atom, stereoValue});
    // Hydrogens of an atom with a chirality mark become real atoms, so that they count among the
    // neighbours Complete passes to SetStereo. They are made after the bond to the previous atom
    // and before later ones, which for "N[C@H](C)O" is the written order N, H, C, O.
    for (unsigned i = 0; i < hydrogens; ++i) {
      XqAtomBase* h = m_mol->NewAtom(1);
      if (m_role != 0) h->SetReactionRole(m_role);
      XqBondBase* bond = m_mol->NewBond(atom, h, 1);
      bond->SetIntType(1);
    }
  } else {
    atom->SetImplicitHCount(hydrogens);
  }
  return true;
}

// The atom is created before its properties are read, since BracketProperties writes to it and may
// hang hydrogens on it. A failure there therefore leaves the atom in the molecule.
bool XqSmilesParser::BracketAtom() {
  unsigned mass;
  if (!ReadNumber(kMaxMassNumber, mass)) return false;
  unsigned z = 0, rgroup = 0;
  bool aromatic = false;
  std::string name;
  if (!BracketElement(z, aromatic, mass, rgroup, name)) return false;
  XqAtomBase* atom = AddAtom(z, aromatic);
  if (!name.empty()) atom->SetName(name);
  if (rgroup != 0) atom->SetMapIndex(rgroup);
  if (mass != 0) atom->SetIsotope(mass);
  // Marks the atom as one whose hydrogens were stated, so CompleteHydrogens adds none: "[C]" stays
  // without hydrogens while "C" gets four.
  m_bracketAtoms.push_back(atom);
  return BracketProperties(atom);
}

// Consumes one token per turn and returns true at the end of the text or at the first blank.
// Returning false leaves the position just after the failing character for Report.
bool XqSmilesParser::MainLoop() {
  for (;;) {
    char c = *m_pos++;
    switch (c) {
      case '\0':
        // Steps back onto the terminator, since Parse goes on reading from this position to find a
        // title.
        --m_pos;
        return true;
      case ' ':
      case '\t':
        return true;
      case '-': if (!SetPendingType(1)) return false; break;
      case '=': if (!SetPendingType(2)) return false; break;
      case '#': if (!SetPendingType(3)) return false; break;
      case '$': if (!SetPendingType(4)) return false; break;
      case ':': if (!SetPendingType(5)) return false; break;
      case '/': if (!SetPendingMark(-1)) return false; break;
      case '\\':
        if (!SetPendingMark(1)) return false;
        if (!m_strict && *m_pos == '\\') ++m_pos;
        break;
      case '(':
        if (m_pendingType != 0 || (m_strict && !m_previous)) return false;
        // The atom is saved so that ")" can return to it: in "CC(O)N" both O and N are bonded to
        // the second C. In lenient mode the saved pointer may be null until AddAtom fills it in.
        m_branches.push_back(m_previous);
        break;
      case ')':
        if (m_pendingType != 0 || m_branches.empty() || (m_strict && !m_previous)) return false;
        m_previous = m_branches.back();
        m_branches.pop_back();
        break;
      case '.':
        if (m_pendingType != 0 || (m_strict && !m_previous)) return false;
        // Only the chain is cut. Open ring numbers and branches stay, so "C1.C1" still bonds the
        // two atoms.
        m_previous = nullptr;
        break;
      case '%': {
        // ReadClosureNumber expects to read the "%" itself, so it is given back first.
        --m_pos;
        unsigned number;
        if (!ReadClosureNumber(number) || !RingClosure(number)) return false;
        break;
      }
      case '&':
        if (!AttachmentClosure()) return false;
        break;
      case '>':
        // Also refused inside a branch: closing it would bond an atom of the
        // next role to one of the role before.
        if (m_pendingType != 0 || m_openRings != 0 || !m_branches.empty()) return false;
        m_previous = nullptr;
        if (!m_reaction) {
          m_reaction = true;
          // Atoms before the first ">" have been added with role 0 and get role 1 in Complete.
          // Atoms after the first ">" get 2, those after the second get 3, and a third ">" fails.
          m_role = 2;
        } else if (m_role == 2) {
          m_role = 3;
        } else {
          return false;
        }
        break;
      case '[':
        if (!BracketAtom()) return false;
        break;
      case 'B':
        if (*m_pos == 'r' || (!m_strict && *m_pos == 'R')) {
          ++m_pos;
          AddAtom(35, false);
        } else {
          AddAtom(5, false);
        }
        break;
      case 'C':
        if (*m_pos == 'l' || (!m_strict && *m_pos == 'L')) {
          ++m_pos;
          AddAtom(17, false);
        } else {
          AddAtom(6, false);
        }
        break;
      case 'N': AddAtom(7, false); break;
      case 'O': AddAtom(8, false); break;
      case 'P': AddAtom(15, false); break;
      case 'S': AddAtom(16, false); break;
      case 'F': AddAtom(9, false); break;
      case 'I': AddAtom(53, false); break;
      case '*': AddAtom(0, false); break;
      case 'c': AddAtom(6, true); break;
      case 'n': AddAtom(7, true); break;
      case 'o': AddAtom(8, true); break;
      case 'p': AddAtom(15, true); break;
      case 's': AddAtom(16, true); break;
      case 'b':
        if (m_strict) return false;
        if (*m_pos == 'r' || *m_pos == 'R') {
          ++m_pos;
          AddAtom(35, false);
        } else {
          AddAtom(5, true);
        }
        break;
      case 'H':
      case 'h':
        if (m_strict) return false;
        AddAtom(1, false);
        break;
      case 'D':
      case 'd':
        if (m_strict) return false;
        AddAtom(1, false)->SetIsotope(2);
        break;
      case 'T':
      case 't':
        if (m_strict) return false;
        AddAtom(1, false)->SetIsotope(3);
        break;
      case '{':
        if (m_strict) return false;
        // One of the listed letters in braces is accepted and skipped without adding an atom. The
        // end of the text is tested first because strchr would match it.
        if (!*m_pos || !std::strchr("ACENQRSTXZct", *m_pos)) {
          if (*m_pos) ++m_pos;
          return false;
        }
        ++m_pos;
        if (*m_pos++ != '}') return false;
        break;
      default:
        if (XqIsDigitAscii(c)) {
          if (!RingClosure(static_cast<unsigned>(c - '0'))) return false;
          break;
        }
        return false;
    }
  }
}

void XqSmilesParser::Report(const char* message) {
  XqSystem::XqErrorHandler& handler = XqSystem::XqGlobalErrorHandler;
  handler.Warning("Problem parsing SMILES:");
  // The text goes through "%s" and never serves as the format itself, since a SMILES may contain
  // "%" for ring numbers.
  if (message) handler.Warning("%s", message);
  if (std::strlen(m_start) < 2048) {
    handler.Warning("%s", m_start);
    long consumed = m_pos - m_start;
    // One space fewer than the characters consumed puts the caret under the last one read: after 5
    // characters, 4 spaces and then "^".
    std::string spaces(consumed > 1 ? static_cast<std::size_t>(consumed - 1) : 0u, ' ');
    handler.Warning("%s^\n", spaces.c_str());
  }
}

// Runs the main loop, closes what was left open, picks a message and completes the molecule.
// Completion also runs after a failure, so the caller gets false together with the atoms read so
// far. The molecule is not emptied first.
bool XqSmilesParser::Parse(XqMolBase& mol, const char* text) {
  if (m_used) Reset();
  m_used = true;
  m_mol = &mol;
  m_start = text;
  m_pos = text;
  bool ok = MainLoop();
  const char* message = nullptr;
  for (XqBondBase*& slot : m_ringSlots) {
    if (!slot) continue;
    XqAtomBase* dummy = mol.NewAtom(0);
    // A ring left open ends in a dummy atom whose isotope is the ring number, found from the
    // slot's place in the array: "C%12" gives a dummy with isotope 12. This must precede Complete,
    // which works on the bonds' end atoms.
    dummy->SetIsotope(static_cast<unsigned>(&slot - m_ringSlots));
    slot->SetEndAtom(dummy);
    if (slot->GetIntType() == 0) slot->SetIntType(1);
    slot = nullptr;
    message = "Unclosed ring.";
  }
  m_openRings = 0;
  if (!message) {
    if (m_strict && !m_previous) message = "Strict mode without previous atom.";
    else if (m_pendingType != 0) message = "Bond without end atom.";
    else if (!m_branches.empty()) message = "Unclosed branch.";
    else if (m_reaction && m_role != 3) message = "Incorrect reaction role.";
  }
  // Here ok only says that the main loop reached the end, so the title is set even when a message
  // makes the read fail.
  if (ok) {
    const char* rest = m_pos;
    while (*rest == ' ' || *rest == '\t') ++rest;
    if (*rest) mol.SetTitle(rest);
    if (!message) {
      Complete(true);
      return true;
    }
  }
  // Passing false holds back the warning about inconsistent double-bond stereo, so a failed read
  // reports only its own problem.
  Complete(false);
  Report(message);
  return false;
}

}  // namespace XqChem
