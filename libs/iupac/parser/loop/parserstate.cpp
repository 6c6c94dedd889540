// The parser state: construction, reset, and the records the rules add to
// the scope stack.
#include <utility>

#include "xqchem/xqmolrange.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/nameparser.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

NameParser::NameParser(XqMolBase& mol, const char* name) : m_mol(&mol), m_lexer(name) {}

NameParser::~NameParser() { ClearScopes(); }

void NameParser::ClearScopes() {
  m_scopes.Clear();
  m_fragment.reset();
  m_parent.reset();
}

void NameParser::Reset() {
  ClearScopes();
  m_scopes.Reset();
  m_ionic = false;
  m_peroxyAcidEnding = false;
  m_anhydrideAcyl = nullptr;
  m_link = {};
  m_centre = nullptr;
  m_stockCentre = nullptr;
  m_shortLocants = {};
  m_state = ParseState::Start;
}

NameScope* NameParser::PushScope(unsigned kind, bool movePending) {
  if (movePending) MovePendingToResolved();
  NameScope* scope = m_scopes.Push(kind, std::move(m_fragment));
  m_state = ParseState::Start;
  return scope;
}

void NameParser::ReportInternalError() {
  XqSystem::XqGlobalErrorHandler.Warning("Fatal internal error!");
  m_internalError = true;
}

void NameParser::AddPendingAttachment(XqAtomBase* atom, bool fromQueue, unsigned kind,
                                      unsigned locant) {
  bool shortList = false;
  if (fromQueue && Scope()->tail) {
    shortList = Scope()->tail == m_shortLocants.node;
    if (shortList) m_shortLocants.node = nullptr;
    locant = m_scopes.TakeLocantTail();
  }
  if (!atom) {
    ReportInternalError();
    atom = m_mol->NewAtom(0);
  }
  const PendingAttachment* previous = Scope()->pending;
  m_scopes.AddPending(atom, locant, kind);
  if (shortList) m_shortLocants.taker = Scope()->pending;
  const unsigned m = Scope()->multiplier;
  if (m > 1 && locant == 0) {
    PendingAttachment& added = *Scope()->pending;
    added.multiplied = true;
    added.copies = m;
    // The copies of one prefix come one after another: the copy after the
    // last of a group starts the next group.
    if (previous && previous->multiplied && previous->copies == m && previous->copy + 1 < m)
      added.copy = previous->copy + 1;
  }
}

void NameParser::AddHydroRecord(bool fromQueue) {
  m_scopes.AddPending(nullptr, fromQueue ? m_scopes.TakeLocantHead() : 4, 5);
  Scope()->pending->hydroPrefix = true;
}

void NameParser::AddIndicatedHydrogen(LocantCode locant) {
  m_scopes.AddPending(nullptr, locant, 5);
}

void NameParser::AddDehydroRecord(bool fromQueue) {
  m_scopes.AddPending(nullptr, fromQueue ? m_scopes.TakeLocantHead() : 5, 6);
}

XqAtomBase* CloneAtom(XqMolBase& mol, const XqAtomBase& source) {
  XqAtomBase* atom = mol.NewAtom(source.GetAtomicNum());
  atom->SetImplicitHCount(source.GetImplicitHCount());
  atom->SetFormalCharge(source.GetFormalCharge());
  atom->SetAromatic(source.IsAromatic());
  atom->SetIsotope(source.GetIsotope());
  atom->SetIntType(source.GetIntType());
  return atom;
}

bool LeadingEneLocantsFit(const LeadingEneGroups& leadingEne) {
  // A one-carbon parent (methane) has no position 2: the locant is the
  // double bond's.
  if (leadingEne.oneCarbonParent) return true;
  for (const auto& [c1, c2] : leadingEne.groups) {
    // The parent atom: c1's neighbour outside the group.
    XqAtomBase* parent = nullptr;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*c1)) {
      XqAtomBase* nbr = bond.GetNbr(c1);
      if (nbr != c2 && nbr->GetAtomicNum() != 1) parent = nbr;
    }
    // A carbon of the parent with another group on it; a central atom
    // (silicon, phosphorus, tin) has one place for all its groups.
    if (!parent || parent->GetAtomicNum() != 6) continue;

    unsigned heavy = 0;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*parent))
      if (bond.GetNbr(parent) != c1 && bond.GetNbr(parent)->GetAtomicNum() != 1) ++heavy;
    if (heavy < 3) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "A locant before an alkenyl prefix may be its place on the parent or its double "
        "bond's: write both (\"2-(prop-2-enyl)\", \"2-(prop-1-enyl)\")\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
