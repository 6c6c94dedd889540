// The parser state: scopes, waiting records and the locant queue.
#include <utility>

#include "xqiupac/nameparser.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

PendingAttachment* NewRecord(PendingAttachment* next, XqAtomBase* atom, LocantCode locant,
                             unsigned kind) {
  return new PendingAttachment{next, atom, locant, kind};
}

// Removes the head of the queue and returns its locant (0 when empty).
LocantCode TakeLocantHead(NameScope& scope) {
  LocantNode* node = scope.head;
  if (!node) return 0;
  const LocantCode locant = node->locant;
  scope.head = node->next;
  if (!scope.head) scope.tail = nullptr;
  --scope.count;
  delete node;
  return locant;
}

}  // namespace

void FreeAttachmentRecords(PendingAttachment* record) {
  while (record) {
    PendingAttachment* next = record->next;
    delete record;
    record = next;
  }
}

NameParser::NameParser(XqMolBase& mol, const char* name)
    : m_mol(&mol), m_lexer(name), m_scope(new NameScope) {}

NameParser::~NameParser() { ClearScopes(); }

void NameParser::ClearScopes() {
  while (m_scope) PopScope();
  m_fragment.reset();
  m_parent.reset();
}

void NameParser::PopScope() {
  NameScope* scope = m_scope;
  FreeAttachmentRecords(scope->resolved);
  FreeAttachmentRecords(scope->pending);
  while (scope->head) TakeLocantHead(*scope);
  m_scope = scope->outer;
  delete scope;
}

void NameParser::Reset() {
  ClearScopes();
  m_scope = new NameScope;
  m_ionic = false;
  m_centre = nullptr;
  m_state = ParseState::Start;
}

NameScope* NameParser::PushScope(unsigned kind, bool movePending) {
  if (movePending) MovePendingToResolved();
  NameScope* scope = new NameScope;
  scope->kind = kind;
  scope->outer = m_scope;
  scope->saved = std::move(m_fragment);
  m_scope = scope;
  m_state = ParseState::Start;
  return scope;
}

void NameParser::MovePendingToResolved() {
  NameScope& scope = *m_scope;
  if (!scope.pending) return;
  PendingAttachment* last = scope.pending;
  while (last->next) last = last->next;
  last->next = scope.resolved;
  scope.resolved = scope.pending;
  scope.pending = nullptr;
}

void NameParser::ClearResolved() {
  FreeAttachmentRecords(m_scope->resolved);
  m_scope->resolved = nullptr;
  m_scope->marker = nullptr;
}

void NameParser::ClearPending() {
  FreeAttachmentRecords(m_scope->pending);
  m_scope->pending = nullptr;
}

void NameParser::ReportInternalError() {
  XqSystem::XqGlobalErrorHandler.Warning("Fatal internal error!");
  m_internalError = true;
}

void NameParser::AddPendingAttachment(XqAtomBase* atom, bool fromQueue, unsigned kind,
                                      unsigned locant) {
  if (fromQueue && m_scope->tail) {
    locant = m_scope->tail->locant;
    PopLocantTail();
  }
  if (!atom) {
    ReportInternalError();
    atom = m_mol->NewAtom(0);
  }
  m_scope->pending = NewRecord(m_scope->pending, atom, locant, kind);
}

void NameParser::AddHydroRecord(bool fromQueue) {
  const LocantCode locant = fromQueue ? TakeLocantHead(*m_scope) : 4;
  m_scope->pending = NewRecord(m_scope->pending, nullptr, locant, 5);
}

void NameParser::AddIndicatedHydrogen(LocantCode locant) {
  m_scope->pending = NewRecord(m_scope->pending, nullptr, locant, 5);
}

void NameParser::AddDehydroRecord(bool fromQueue) {
  const LocantCode locant = fromQueue ? TakeLocantHead(*m_scope) : 5;
  m_scope->pending = NewRecord(m_scope->pending, nullptr, locant, 6);
}

LocantNode* NameParser::QueueLocant(LocantCode locant) {
  NameScope& scope = *m_scope;
  LocantNode* node = new LocantNode{nullptr, locant};
  if (scope.tail) {
    scope.tail->next = node;
  } else {
    scope.head = node;
  }
  scope.tail = node;
  ++scope.count;
  return node;
}

void NameParser::PopLocantHead() { TakeLocantHead(*m_scope); }

void NameParser::PopLocantTail() {
  NameScope& scope = *m_scope;
  if (!scope.head) return;
  if (scope.head == scope.tail) {
    TakeLocantHead(scope);
    return;
  }
  LocantNode* before = scope.head;
  while (before->next != scope.tail) before = before->next;
  delete scope.tail;
  before->next = nullptr;
  scope.tail = before;
  --scope.count;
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

}  // namespace XqIUPAC
