// The parser state: construction, reset, and the records the rules add to
// the scope stack.
#include <utility>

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

// The molecule, the lexer and m_internalError are left as they are, so an error raised by
// ReportInternalError is still set after a reset.
void NameParser::Reset() {
  ClearScopes();
  m_scopes.Reset();
  m_ionic = false;
  m_multiplicativeLink = nullptr;
  m_centre = nullptr;
  m_state = ParseState::Start;
}

NameScope* NameParser::PushScope(unsigned kind, bool movePending) {
  // Must come before the push, while the scope that holds these records is still the current one.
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
  // A queued locant overrides the caller's; with an empty queue the argument stands. It is taken
  // before the null test, so it is used up even when the atom is missing.
  if (fromQueue && Scope()->tail) locant = m_scopes.TakeLocantTail();
  if (!atom) {
    ReportInternalError();
    // An atom of atomic number 0 stands in, because a record with a null atom is how hydro and
    // dehydro prefixes are stored.
    atom = m_mol->NewAtom(0);
  }
  m_scopes.AddPending(atom, locant, kind);
}

void NameParser::AddHydroRecord(bool fromQueue) {
  m_scopes.AddPending(nullptr, fromQueue ? m_scopes.TakeLocantHead() : 4, 5);
}

// Gives the same kind 5 record as AddHydroRecord, but the caller supplies the locant and the queue
// is untouched.
void NameParser::AddIndicatedHydrogen(LocantCode locant) {
  m_scopes.AddPending(nullptr, locant, 5);
}

void NameParser::AddDehydroRecord(bool fromQueue) {
  m_scopes.AddPending(nullptr, fromQueue ? m_scopes.TakeLocantHead() : 5, 6);
}

// Copies the atom's own properties but no bonds; the caller must connect the clone.
XqAtomBase* CloneAtom(XqMolBase& mol, const XqAtomBase& source) {
  XqAtomBase* atom = mol.NewAtom(source.GetAtomicNum());
  atom->SetImplicitHCount(source.GetImplicitHCount());
  atom->SetFormalCharge(source.GetFormalCharge());
  atom->SetAromatic(source.IsAromatic());
  atom->SetIsotope(source.GetIsotope());
  atom->SetIntType(source.GetIntType());
  return atom;
}

}  // namespace XqIUPAC
