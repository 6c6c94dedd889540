// The locants of a stretch of prefixes that ends in a hyphen name positions
// of the parent; when the parent has no place for all of them but the group
// named just after the hyphen has, they are that group's
// ("3,5-dibromo-4-hydroxyphenylpyruvic acid": pyruvic acid has no position
// 5, the phenyl has 3 and 5). Read otherwise the locants that the parent
// lacks would reach into the group through its numbering and the others stay
// on the parent, splitting one prefix between two groups. Stretches in a row
// go together, and a locant on a parent of one position (a methyl) is the
// group's when the group can take it. Where both have the positions and the
// unlocated group after the hyphen would go to another atom of the parent
// than the stretch ("4-nitro-benzylbutanoic acid": 4-nitrobenzyl, or nitro
// at C4 and benzyl somewhere), the name does not tell which group carries
// the stretch.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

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
    if (considered && !offParent && fitsGroup &&
        !StretchMeetsGroupAfterHyphen(*fragment, r, excluded, reserved)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Located prefixes before a hyphen fit both the parent and the unlocated group after "
          "the hyphen: which one carries them is not named\n");
      return false;
    }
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

bool NameParser::StretchMeetsGroupAfterHyphen(Fragment& fragment, const PendingAttachment* stretch,
                                              XqAtomBase* excluded, unsigned reserved) {
  // The atoms of the parent that keep the stretch.
  std::vector<const XqAtomBase*> kept;
  for (const PendingAttachment* p = stretch; p; p = p->next) {
    if (p->segment != stretch->segment || !p->alternative) continue;
    if (const XqAtomBase* atom =
            FindAtomByLocant(p->locant, &fragment, p->kind, excluded, reserved))
      kept.push_back(atom);
  }
  // A parent atom that keeps none of the stretch.
  const XqAtomBase* other = nullptr;
  for (std::uint32_t n = 1; n <= 2 && !other; ++n) {
    const XqAtomBase* atom = fragment.Slot(n);
    if (atom && std::find(kept.begin(), kept.end(), atom) == kept.end()) other = atom;
  }
  if (kept.empty() || !other) return true;
  // The group after the hyphen, bonded to the parent already, meets the
  // stretch where the atoms of the stretch cut it off from the rest of the
  // parent ("2-methyl-benzylbutanoic acid": both on C2). A group not yet
  // bonded keeps the reading as before ("2-chloro-phenylacetic acid").
  std::vector<const XqAtomBase*> seen{stretch->alternative};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == other) return false;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      if (std::find(kept.begin(), kept.end(), nbr) == kept.end() &&
          std::find(seen.begin(), seen.end(), nbr) == seen.end()) {
        seen.push_back(nbr);
      }
    }
  }
  return true;
}

}  // namespace XqIUPAC
