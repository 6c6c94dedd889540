// The locants of a stretch of prefixes that ends in a hyphen name positions
// of the parent; when the parent has no place for all of them but the group
// named just after the hyphen has, they are that group's
// ("3,5-dibromo-4-hydroxyphenylpyruvic acid": pyruvic acid has no position
// 5, the phenyl has 3 and 5). Read otherwise the locants that the parent
// lacks would reach into the group through its numbering and the others stay
// on the parent, splitting one prefix between two groups. Stretches in a row
// go together, and a locant on a parent of one position (a methyl) is the
// group's when the group can take it.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// A group with a plain number for a locant: letters and primes name atoms
// that only their own parent has.
bool IsLocatedGroup(const PendingAttachment& r) {
  return r.atom && r.kind >= 1 && r.kind <= 3 && IsPlainNumericLocant(r.locant);
}

}  // namespace

void NameParser::MarkHyphenSegment() {
  PendingAttachment* records = Scope()->pending;
  if (!records) return;
  // Stretches in a row with no group between them wait for the same group
  // and are placed together ("1-methoxycarbonyl-2-phenyl-ethoxy...").
  if (m_openSegment == 0) m_openSegment = ++m_segments;
  for (PendingAttachment* r = records; r; r = r->next) r->segment = m_openSegment;
}

void NameParser::NoteSegmentAlternatives(Fragment& fragment) {
  // A group with locants of its own is one more prefix of the stretch
  // ("2-phenyl"), not the group that carries it.
  if (Scope()->count != 0) return;
  const unsigned segment = m_openSegment;
  m_openSegment = 0;
  bool complete = true;
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next) {
    if (r->segment != segment) continue;
    r->alternative =
        IsLocatedGroup(*r) ? FindAtomByLocant(r->locant, &fragment, r->kind, nullptr, 0) : nullptr;
    r->source = m_adoptions;
    if (!r->alternative) complete = false;
  }
  if (complete) return;
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next)
    if (r->segment == segment) r->alternative = nullptr;
}

bool NameParser::PlaceSegmentsOffParent(XqMolBase& mol, Fragment* fragment, PendingAttachment* list,
                                        XqAtomBase* excluded, unsigned reserved) {
  // The parent itself was the group after the hyphen: nothing to choose.
  const bool parentIsLatest = fragment == m_fragment.get();
  // A locant on a parent of one position ("...-ethoxycarbonylmethyl") was
  // written for the group after the hyphen, when that group can take it.
  const bool onePosition = parentIsLatest && m_adoptedSlots == 1;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->alternative) continue;
    const unsigned segment = r->segment;
    bool considered = false;
    bool offParent = false;
    bool fitsParent = true;
    bool fitsGroup = true;
    for (const PendingAttachment* p = r; p; p = p->next) {
      if (p->segment != segment || !p->alternative) continue;
      if (parentIsLatest && p->source == m_adoptions) continue;
      considered = true;
      const XqAtomBase* atom = FindAtomByLocant(p->locant, fragment, p->kind, excluded, reserved);
      if (!atom || atom == p->alternative || atom == p->atom) offParent = true;
      if (!atom || atom == p->alternative || atom == p->atom) fitsParent = false;
      if (p->alternative->GetImplicitHCount() < p->kind) fitsGroup = false;
    }
    if (considered && onePosition && fitsGroup) offParent = true;
    if (offParent && !fitsGroup && fitsParent) offParent = false;
    for (PendingAttachment* p = r; p; p = p->next) {
      if (p->segment != segment || !p->alternative) continue;
      XqAtomBase* target = p->alternative;
      p->alternative = nullptr;
      if (!offParent) {
        XqAtomBase* kept = FindAtomByLocant(p->locant, fragment, p->kind, excluded, reserved);
        if (kept && KeptStretchSplitsGroup(kept, target)) return false;
        continue;
      }
      if (target->GetImplicitHCount() < p->kind) return m_lexer.ReportSyntaxError();
      AddBond(mol, target, p->atom, p->kind);
      // Placed: the passes that follow skip the record.
      p->atom = nullptr;
      p->kind = 0;
    }
  }
  return true;
}

}  // namespace XqIUPAC
