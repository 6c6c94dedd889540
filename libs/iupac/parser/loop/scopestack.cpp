// The scope stack of a parse: scopes, their waiting records and locant queues.
#include "xqiupac/scopestack.h"

#include <utility>

#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

void FreeAttachmentRecords(PendingAttachment* record) {
  while (record) {
    PendingAttachment* next = record->next;
    delete record;
    record = next;
  }
}

ScopeStack::ScopeStack() : m_top(new NameScope) {}

ScopeStack::~ScopeStack() { Clear(); }

NameScope* ScopeStack::Push(unsigned kind, FragmentPtr saved) {
  NameScope* scope = new NameScope;
  scope->kind = kind;
  scope->outer = m_top;
  scope->saved = std::move(saved);
  m_top = scope;
  return scope;
}

// Drains the locant queue before m_top moves, because TakeLocantHead works on the top scope.
// Popping the outermost scope leaves m_top null.
void ScopeStack::Pop() {
  NameScope* scope = m_top;
  FreeAttachmentRecords(scope->resolved);
  FreeAttachmentRecords(scope->pending);
  while (scope->head) TakeLocantHead();
  m_top = scope->outer;
  delete scope;
}

void ScopeStack::Clear() {
  while (m_top) Pop();
}

// Clear leaves no scope at all, and the other methods dereference m_top unchecked, so a fresh
// outermost scope must follow.
void ScopeStack::Reset() {
  Clear();
  m_top = new NameScope;
}

void ScopeStack::AddPending(XqAtomBase* atom, LocantCode locant, unsigned kind) {
  m_top->pending = new PendingAttachment{m_top->pending, atom, locant, kind};
}

// Puts the whole pending list in front of the resolved one, keeping its order: pending P2, P1 and
// resolved R1 give P2, P1, R1. The marker stays where it was, so the moved records lie before it.
void ScopeStack::MovePendingToResolved() {
  NameScope& scope = *m_top;
  if (!scope.pending) return;
  PendingAttachment* last = scope.pending;
  while (last->next) last = last->next;
  last->next = scope.resolved;
  scope.resolved = scope.pending;
  scope.pending = nullptr;
}

void ScopeStack::ClearResolved() {
  FreeAttachmentRecords(m_top->resolved);
  m_top->resolved = nullptr;
  // The marker points into the resolved list and would dangle once its records are freed.
  m_top->marker = nullptr;
}

void ScopeStack::ClearPending() {
  FreeAttachmentRecords(m_top->pending);
  m_top->pending = nullptr;
}

unsigned ScopeStack::CountResolved() const {
  unsigned count = 0;
  for (const PendingAttachment* r = m_top->resolved; r; r = r->next) ++count;
  return count;
}

// Unlinks the list head and hands its ownership to the caller; null when nothing is resolved.
PendingAttachment* ScopeStack::TakeNewestResolved() {
  NameScope& scope = *m_top;
  PendingAttachment* r = scope.resolved;
  if (!r) return nullptr;
  scope.resolved = r->next;
  if (scope.marker == r) scope.marker = r->next;
  return r;
}

// Searches from the marker onwards and hands the record found to the caller. Unless locatedOnly is
// set, a record with a locant up to Role::MostHydrogens fits whatever locant is asked.
PendingAttachment* ScopeStack::TakeWaitingRecord(LocantCode locant, bool locatedOnly) {
  NameScope& scope = *m_top;
  if (!scope.marker) return nullptr;
  PendingAttachment* chosen = nullptr;
  PendingAttachment* beforeChosen = nullptr;
  PendingAttachment* before = nullptr;
  // The list before the marker, to unlink a record at the marker itself.
  for (PendingAttachment* p = scope.resolved; p && p != scope.marker; p = p->next) before = p;
  for (PendingAttachment* p = scope.marker; p; p = p->next) {
    if ((!locatedOnly && p->locant <= Role::MostHydrogens) || p->locant == locant) {
      // No break here: a later match replaces an earlier one, so locants 3, 5, 3 searched for 3
      // yield the last record.
      chosen = p;
      beforeChosen = before;
    }
    before = p;
  }
  if (!chosen) return nullptr;
  if (beforeChosen) {
    beforeChosen->next = chosen->next;
  } else {
    scope.resolved = chosen->next;
  }
  if (scope.marker == chosen) scope.marker = chosen->next;
  return chosen;
}

// Takes the record back just before the marker and makes it the new marker, so the next search
// includes it. With a null marker it goes to the end of the list.
void ScopeStack::ReturnWaitingRecord(PendingAttachment* record) {
  NameScope& scope = *m_top;
  PendingAttachment* before = nullptr;
  for (PendingAttachment* p = scope.resolved; p && p != scope.marker; p = p->next) before = p;
  record->next = scope.marker;
  if (before) {
    before->next = record;
  } else {
    scope.resolved = record;
  }
  scope.marker = record;
}

void ScopeStack::PopJoiningResolved() { PopJoining(false); }

void ScopeStack::PopJoiningPending() { PopJoining(true); }

void ScopeStack::PopJoining(bool pending) {
  PendingAttachment* list = m_top->resolved;
  // Detached before Pop, which would otherwise free these records; the scope's pending records and
  // queued locants are still dropped.
  m_top->resolved = nullptr;
  m_top->marker = nullptr;
  Pop();
  if (!list) return;
  PendingAttachment*& into = pending ? m_top->pending : m_top->resolved;
  PendingAttachment* last = list;
  while (last->next) last = last->next;
  last->next = into;
  into = list;
}

LocantNode* ScopeStack::QueueLocant(LocantCode locant) {
  NameScope& scope = *m_top;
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

LocantCode ScopeStack::TakeLocantHead() {
  NameScope& scope = *m_top;
  LocantNode* node = scope.head;
  if (!node) return 0;
  const LocantCode locant = node->locant;
  scope.head = node->next;
  // A tail left on the deleted node would make the next QueueLocant write through it.
  if (!scope.head) scope.tail = nullptr;
  --scope.count;
  delete node;
  return locant;
}

// The links run forward only, so the node before the tail is found by walking from the head; a
// single node has none and is taken as the head.
LocantCode ScopeStack::TakeLocantTail() {
  NameScope& scope = *m_top;
  if (!scope.head) return 0;
  if (scope.head == scope.tail) return TakeLocantHead();
  LocantNode* before = scope.head;
  while (before->next != scope.tail) before = before->next;
  const LocantCode locant = scope.tail->locant;
  delete scope.tail;
  before->next = nullptr;
  scope.tail = before;
  --scope.count;
  return locant;
}

}  // namespace XqIUPAC
