// The SMARTS and SMIRKS reader: the character loop that makes query atoms
// and bonds, branch and ring-closure bookkeeping, and the error report.
#include "xqchem/xqsmartsreader.h"

#include <string>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsubsearchimpl.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using XqSystem::XqIsDigitAscii;

// Reads a pattern in one pass over its characters, adding atoms and bonds to the query as it goes.
// Atom and bond expressions come from the parse methods, which share the cursor with the main
// loop; m_previous is the atom the next one bonds to, while open branches and ring closures wait
// in their own lists. Once the text ends, directional marks become double-bond stereo and reactant
// roles are filled in. The entry points wrap this in a fresh reader and, for SMIRKS, add the map
// check.
bool IsBondChar(char c) {
  switch (c) {
    case '!': case '#': case '$': case '-': case '/': case ':':
    case '=': case '@': case '\\': case '~':
      return true;
    default:
      return false;
  }
}

void StoreExpr(XqAtomBase* atom, XqExprBase* e) {
  // The expression is deleted straight after, so this works only as long as SetExpr keeps a copy
  // of its own.
  XqQueryPart(atom)->SetExpr(e);
  delete e;
}

void StoreExpr(XqBondBase* bond, XqExprBase* e) {
  XqQueryPart(bond)->SetExpr(e);
  delete e;
}

}  // namespace

// Prints the text and under it a caret at the cursor: three characters in, the caret follows three
// spaces. The result is always false so that callers can return it directly.
bool XqSmartsReader::ReportError() {
  auto& handler = XqSystem::XqGlobalErrorHandler;
  handler.Warning("Unable to parse SMARTS");
  handler.Warning("%s", m_start ? m_start : "");
  const std::string pad(m_start && m_cursor > m_start ? std::size_t(m_cursor - m_start) : 0, ' ');
  handler.Warning("%s^", pad.c_str());
  return false;
}

// Consumes pendingBond in both branches and sets it to null, so that Read cannot free or reuse it.
// The atom's expression must already be stored, because the chirality adjustment edits it there.
void XqSmartsReader::LinkAtom(XqQMolBase& query, XqAtomBase* atom, XqExprBase*& pendingBond) {
  if (m_previous) {
    // The bond runs from the earlier atom to the later one. The stereo step reads the direction of
    // "/" and "\" from this order.
    XqBondBase* bond = query.NewBond(m_previous, atom, 0);
    StoreExpr(bond, pendingBond ? pendingBond : new XqDefaultEdgeExpr());
  } else {
    XqAdjustLeadingChirality(XqQueryPart(atom)->GetExpr());
    delete pendingBond;
  }
  pendingBond = nullptr;
  m_previous = atom;
}

// On false the query may hold a partial pattern, even ring bonds without an end atom; Init clears
// it.
bool XqSmartsReader::Read(XqQMolBase& query, const char* text) {
  if (!text) return false;
  m_branches.clear();
  m_rings.clear();
  m_previous = nullptr;
  m_cursor = m_start = text;
  // Group 0 means outside any component group, so numbering starts at 1. Role 0 stands for the
  // part before the first ">".
  unsigned role = 0, group = 0, nextGroup = 1;
  bool reaction = false;
  XqExprBase* pending = nullptr;
  auto fail = [&]() {
    delete pending;
    pending = nullptr;
    return ReportError();
  };
  auto newAtom = [&](XqExprBase* expr) {
    XqAtomBase* atom = query.NewAtom(0u);
    StoreExpr(atom, expr);
    return atom;
  };

  // Each branch must leave the cursor on the last character it used, since the loop adds one. A
  // space or tab ends the pattern and starts the title.
  for (; *m_cursor && *m_cursor != ' ' && *m_cursor != '\t'; ++m_cursor) {
    const char c = *m_cursor;
    if (IsBondChar(c)) {
      if (!m_previous || pending) return fail();
      pending = ParseBondExpr(0);
      if (!pending) return fail();
    } else if (c == '%' || XqIsDigitAscii(c)) {
      if (!m_previous) return fail();
      int number = c - '0';
      if (c == '%') {
        if (!XqIsDigitAscii(m_cursor[1])) {
          ++m_cursor;
          return fail();
        }
        if (!XqIsDigitAscii(m_cursor[2])) {
          ++m_cursor;  // the caret goes under the lone digit
          return fail();
        }
        // %12 gives 1 * 10 + 2 = 12; a third digit would open or close a closure of its own.
        number = (m_cursor[1] - '0') * 10 + (m_cursor[2] - '0');
        m_cursor += 2;
      }
      auto open = m_rings.begin();
      while (open != m_rings.end() && open->second != number) ++open;
      if (open != m_rings.end()) {
        XqBondBase* bond = open->first;
        // Erasing the entry frees the number for a later ring.
        m_rings.erase(open);
        bond->SetEndAtom(m_previous);
        // A bond symbol at the closing digit replaces the one stored at the opening; without one
        // the stored expression stays.
        if (pending) StoreExpr(bond, pending);
      } else {
        XqBondBase* bond = query.NewBond(m_previous, nullptr, 0);
        StoreExpr(bond, pending ? pending : new XqDefaultEdgeExpr());
        m_rings.emplace_back(bond, number);
      }
      pending = nullptr;
    } else if (c == '(') {
      // After an atom "(" opens a branch; at the start of a component it opens a group, and groups
      // do not nest.
      if (m_previous) {
        m_branches.push_back(m_previous);
      } else {
        if (group != 0) return fail();
        group = nextGroup++;
      }
    } else if (c == ')') {
      if (!m_branches.empty()) {
        m_previous = m_branches.back();
        m_branches.pop_back();
      } else {
        if (group == 0) return fail();
        group = 0;
      }
    } else if (c == '.') {
      if (!m_branches.empty() || pending) return fail();
      m_previous = nullptr;
    } else if (c == '>') {
      if (!m_branches.empty() || !m_rings.empty() || group != 0) return fail();
      m_previous = nullptr;
      // The first ">" starts role 2 and the second role 3. Role 1 is filled in at the end, when it
      // is known that this is a reaction.
      if (role == 0) {
        role = 2;
        reaction = true;
      } else if (role == 2) {
        role = 3;
      } else {
        delete pending;
        return false;
      }
    } else if (c == '[') {
      ++m_cursor;
      XqExprBase* expr = ParseAtomExpr(0);
      if (!expr) {
        delete pending;
        return false;
      }
      // Must come before the atom is made, since the rule may return a different root.
      expr = XqApplyBareHydrogenRule(expr);
      int map = 0;
      if (*m_cursor == ':') {
        ++m_cursor;
        if (!XqIsDigitAscii(*m_cursor) || !ReadNumber(&map)) {
          delete expr;
          return fail();
        }
        if (map == 0) XqSystem::XqGlobalErrorHandler.Warning("invalid map index '0' used");
      }
      if (*m_cursor != ']') {
        delete expr;
        return fail();
      }
      XqAtomBase* atom = newAtom(expr);
      if (map != 0) atom->SetMapIndex(static_cast<unsigned>(map));
      if (role != 0) atom->SetReactionRole(role);
      if (group != 0) atom->SetData(XqComponentGroupTag, group);
      LinkAtom(query, atom, pending);
    } else {
      XqExprBase* expr = ParseOrganicAtom();
      if (!expr) return fail();
      XqAtomBase* atom = newAtom(expr);
      if (role != 0) atom->SetReactionRole(role);
      LinkAtom(query, atom, pending);
      if (group != 0) atom->SetData(XqComponentGroupTag, group);
    }
  }

  // A reaction needs both ">" characters, so a pattern that stops at role 2 is refused.
  if (!m_branches.empty() || !m_rings.empty() || (reaction && role != 3)) return fail();
  delete pending;

  const char* title = m_cursor;
  while (*title == ' ' || *title == '\t') ++title;
  query.SetTitle(*title ? title : text);

  // Stereo waits until here because a mark may sit on a ring bond whose end atom is set only at
  // the closing digit.
  if (query.CountBonds() != 0) {
    std::vector<int> marks(query.GetBondIndexLimit(), 0);
    for (XqBondBase& b : XqBondsOf(query)) marks[b.GetIndex()] = XqBondStereoMark(XqExprOf(&b));
    XqAssignDirectionalBondStereo(query, marks);
  }
  if (reaction) {
    query.SetReaction(true);
    for (XqAtomBase& a : XqAtomsOf(query)) {
      // Atoms are made in text order, so those before the first ">" come first and the walk can
      // stop at the first role already set.
      if (a.GetReactionRole() != 0) break;
      a.SetReactionRole(1);
    }
  }
  return true;
}

// Entry points -------------------------------------------------------------------

bool XqReadSmartsInto(XqQMolBase& query, const char* text) {
  // Null or empty text is a success that leaves the query untouched; XqSubSearch::Init then
  // refuses it for having no atoms.
  if (!text || !*text) return true;
  XqSmartsReader reader;
  return reader.Read(query, text);
}

bool XqReadSmartsInto(XqQMolBase& query, const char* text, const XqVectorBindings& bindings) {
  if (!text || !*text) return true;
  XqSmartsReader reader(&bindings);
  return reader.Read(query, text);
}

bool XqReadSmirksInto(XqQMolBase& query, const char* text) {
  if (!text || !*text) return true;
  XqSmartsReader reader;
  const bool read = reader.Read(query, text);
  return read && XqCheckSmirksMaps(query);
}

bool XqReadSmirksInto(XqQMolBase& query, const char* text, const XqVectorBindings& bindings) {
  if (!text || !*text) return true;
  XqSmartsReader reader(&bindings);
  const bool read = reader.Read(query, text);
  return read && XqCheckSmirksMaps(query);
}

}  // namespace XqChem
