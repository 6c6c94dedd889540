// The locants of a stretch of prefixes that ends in a hyphen name positions
// of the parent; when the parent has no place for all of them but the group
// named just after the hyphen has, they are that group's
// ("3,5-dibromo-4-hydroxyphenylpyruvic acid": pyruvic acid has no position
// 5, the phenyl has 3 and 5). Read otherwise the locants that the parent
// lacks would reach into the group through its numbering and the others stay
// on the parent, splitting one prefix between two groups. Stretches in a row
// go together, and a locant on a parent of one position (a methyl) is the
// group's when the group can take it. Where both have the positions, the
// parent atom that the unlocated group after the hyphen takes decides: an
// open chain on the parent's first position carries the stretch
// ("2-methyl-propylbenzene" is isobutylbenzene, "1-methyl-ethylbenzene"
// cumene), and so does a group on an atom the stretch also names but that
// cannot hold both ("2-methyl-propylphenol"). Elsewhere both readings are
// molecules ("4-nitro-benzylbutanoic acid": 4-nitrobenzyl, or nitro at C4
// and benzyl at C2; "2-methyl-benzylbutanoic acid"), and the name does not
// tell which group carries the stretch.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "prefixes/groupatoms.h"
#include "prefixes/heldringplaces.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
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

// A group whose locant is an element letter or primed ("N-", "O-"): the
// atom it names is the parent's own. Greek letters name chain carbons that
// the group after the hyphen may have too.
bool NamesParentOnly(const PendingAttachment& r) {
  const std::uint32_t family = LocantFamilyOf(r.locant);
  return r.atom && r.kind >= 1 && r.kind <= 3 && r.locant > Role::SecondDoubleBond &&
         !IsPlainNumericLocant(r.locant) &&
         (family < LocantFamily::Alpha || family > LocantFamily::Epsilon);
}

bool GroupHolds(const XqAtomBase* start, const XqAtomBase* parent, const XqAtomBase* atom) {
  const std::vector<const XqAtomBase*> group = GroupAtoms(start, parent);
  return std::find(group.begin(), group.end(), atom) != group.end();
}

// Carbons in an open chain, saturated or not, bonded through one of them or
// through an oxygen (`attachment`): the group of `start` is an alkyl,
// alkenyl or alkynyl group, or such a group's oxy.
bool IsOpenChain(const XqAtomBase* start, const XqAtomBase* parent, const XqAtomBase* attachment) {
  const std::vector<const XqAtomBase*> group = GroupAtoms(start, parent);
  std::size_t bonds = 0;
  for (const XqAtomBase* a : group) {
    const bool linkingOxygen = a == attachment && a->GetAtomicNum() == 8;
    if ((a->GetAtomicNum() != 6 && !linkingOxygen) || a->GetFormalCharge() != 0 ||
        a->IsAromatic()) {
      return false;
    }
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*a)) {
      if (b.GetNbr(a) == parent) continue;
      ++bonds;
    }
  }
  return bonds / 2 + 1 == group.size();
}

// Atoms that are all the charged oxygens of an oxoanion (the O1, O2, O3 of
// phosphate).
bool OnlyAnionOxygens(const std::vector<const XqAtomBase*>& atoms) {
  return std::all_of(atoms.begin(), atoms.end(), [](const XqAtomBase* a) {
    return a->GetAtomicNum() == 8 && a->GetFormalCharge() == -1;
  });
}

// The carrier where the group after the hyphen is found by a walk from it:
// a group bonded to the parent meets the stretch where the atoms of the
// stretch cut it off from the rest of the parent; a group not bonded, or
// one that meets it, leaves the stretch on the parent.
NameParser::StretchCarrier CarrierByWalk(Fragment& fragment,
                                         const std::vector<const XqAtomBase*>& kept,
                                         const XqAtomBase* alternative) {
  const XqAtomBase* other = nullptr;
  for (std::uint32_t n = 1; n <= 2 && !other; ++n) {
    const XqAtomBase* atom = fragment.Slot(n);
    if (atom && std::find(kept.begin(), kept.end(), atom) == kept.end()) other = atom;
  }
  if (!other) return NameParser::StretchCarrier::Parent;
  std::vector<const XqAtomBase*> seen{alternative};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == other) return NameParser::StretchCarrier::Unnamed;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      if (std::find(kept.begin(), kept.end(), nbr) == kept.end() &&
          std::find(seen.begin(), seen.end(), nbr) == seen.end()) {
        seen.push_back(nbr);
      }
    }
  }
  return NameParser::StretchCarrier::Parent;
}

// Where the stretch's records and the unlocated copies of list fill the
// free places of the ring of the aryl group attached at attachment
// ("4-chloro-tetramethylphenyl"), the stretch's places are held from the
// copies, which take the others.
void HoldStretchPlaces(std::span<const PendingAttachment> stretch, const PendingAttachment* list,
                       const XqAtomBase* attachment, HeldRingPlaces& held) {
  unsigned copies = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->gathered || !IsUnlocatedRole(r->locant)) return;
    ++copies;
  }
  // The ring the stretch lands on: that of the attachment, or of the group
  // it bonds through (the oxygen of phenoxy).
  if (stretch.empty() || !stretch.front().alternative || !AtomOnRing(*stretch.front().alternative))
    return;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*stretch.front().alternative);
  auto onRing = [&ring](const XqAtomBase* atom) {
    return std::find(ring.begin(), ring.end(), atom) != ring.end();
  };
  for (const PendingAttachment& r : stretch)
    if (r.kind != 1 || !onRing(r.alternative)) return;
  unsigned places = 0;
  for (const XqAtomBase* atom : ring)
    if (atom != attachment) places += atom->GetImplicitHCount();
  if (copies == 0 || copies + stretch.size() != places) return;
  for (const PendingAttachment& r : stretch)
    if (!held.Hold(r.alternative)) return;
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
  // Located prefixes still waiting were written onto the group itself,
  // where it has their positions ("4-fluorophenyl"; the 6 of "6-cyclohexyl-
  // methyloxy" is the compound group's place on the parent).
  bool groupPrefixed = false;
  for (const PendingAttachment* r = Scope()->pending; r && !groupPrefixed; r = r->next) {
    groupPrefixed = r->segment == 0 && IsLocatedGroup(*r) &&
                    FindAtomByLocant(r->locant, &fragment, r->kind, nullptr, 0);
  }
  bool complete = true;
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next) {
    if (r->segment != segment) continue;
    r->alternative =
        IsLocatedGroup(*r) ? FindAtomByLocant(r->locant, &fragment, r->kind, nullptr, 0) : nullptr;
    r->source = m_adoptions;
    r->runsIntoGroup = groupPrefixed;
    // A letter locant ("N-(2-hydroxybenzyl)-2,5-dimethoxy-4-cyanophenyl...")
    // names an atom that only the parent has: it stays there and leaves the
    // numbered prefixes of the stretch to be placed.
    if (!r->alternative && !NamesParentOnly(*r)) complete = false;
  }
  if (complete) return;
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next)
    if (r->segment == segment) r->alternative = nullptr;
}

void NameParser::NoteCopiesBesideStretch(const Fragment& fragment, const PendingAttachment* list,
                                         const XqAtomBase* attachment, HeldRingPlaces& held) {
  // The stretch's records, copied in front of the copies as groups located on
  // the ring ("4-chloro-" before "dimethylphenyl"), are weighed with them as
  // if written on the group itself ("4-chlorodimethylphenyl" fails).
  constexpr unsigned kLongestStretch = 6;
  PendingAttachment stretch[kLongestStretch];
  unsigned count = 0;
  for (const PendingAttachment* r = Scope()->resolved; r; r = r->next) {
    if (!r->alternative || r->source != m_adoptions) continue;
    if (count == kLongestStretch) return;
    stretch[count++] = *r;
  }
  if (count == 0) return;
  for (unsigned i = 0; i < count; ++i)
    stretch[i].next = i + 1 < count ? &stretch[i + 1] : const_cast<PendingAttachment*>(list);
  if (!IsUnlocatedCopiesOnRing(fragment, stretch, attachment, nullptr)) {
    HoldStretchPlaces(std::span(stretch, count), list, attachment, held);
    return;
  }
  for (PendingAttachment* r = Scope()->resolved; r; r = r->next)
    if (r->alternative && r->source == m_adoptions) r->besideOpenCopies = true;
}

namespace {

// False, with a message, where the stretch record r lands on a ring whose
// unlocated copies it leaves open.
bool StretchLeavesCopiesOpen(const PendingAttachment* r) {
  if (!r->besideOpenCopies) return true;
  return WarnRingCopiesOpen();
}

}  // namespace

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
    bool runsIntoGroup = false;
    for (const PendingAttachment* p = r; p; p = p->next) {
      if (p->segment != segment || !p->alternative) continue;
      if (parentIsLatest && p->source == m_adoptions) {
        // The group is the parent: the stretch lands on it.
        if (!StretchLeavesCopiesOpen(p)) return false;
        continue;
      }
      considered = true;
      const XqAtomBase* atom = FindAtomByLocant(p->locant, fragment, p->kind, excluded, reserved);
      if (!atom || atom == p->alternative || atom == p->atom) offParent = true;
      if (!atom || atom == p->alternative || atom == p->atom) fitsParent = false;
      if (p->alternative->GetImplicitHCount() < p->kind) fitsGroup = false;
      if (p->runsIntoGroup) runsIntoGroup = true;
    }
    if (considered && onePosition && fitsGroup) offParent = true;
    // A stretch that runs on into the group's own located prefixes is one
    // substituted group written without brackets ("3-chloro-4-fluorophenylurea"
    // is (3-chloro-4-fluorophenyl)urea, not 3-chloro-1-(4-fluorophenyl)urea).
    if (considered && runsIntoGroup && fitsGroup) offParent = true;
    if (offParent && !fitsGroup && fitsParent) offParent = false;
    if (considered && !offParent && fitsGroup) {
      const StretchCarrier carrier = CarrierOfStretch(*fragment, r, list, excluded, reserved);
      if (carrier == StretchCarrier::Unnamed) {
        // A hyphen that splits a compound group says so first.
        for (const PendingAttachment* p = r; p; p = p->next) {
          if (p->segment != segment || !p->alternative) continue;
          XqAtomBase* kept = FindAtomByLocant(p->locant, fragment, p->kind, excluded, reserved);
          if (kept && KeptStretchSplitsGroup(kept, p->alternative)) return false;
        }
        XqSystem::XqGlobalErrorHandler.Warning(
            "Located prefixes before a hyphen fit both the parent and the unlocated group after "
            "the hyphen: which one carries them is not named\n");
        return false;
      }
      offParent = carrier == StretchCarrier::Group;
    }
    if (offParent && !StretchLeavesCopiesOpen(r)) return false;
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

NameParser::StretchCarrier NameParser::CarrierOfStretch(Fragment& fragment,
                                                        const PendingAttachment* stretch,
                                                        PendingAttachment* list,
                                                        XqAtomBase* excluded, unsigned reserved) {
  // The atoms of the parent that keep the stretch.
  std::vector<const XqAtomBase*> kept;
  for (const PendingAttachment* p = stretch; p; p = p->next) {
    if (p->segment != stretch->segment || !p->alternative) continue;
    if (const XqAtomBase* atom =
            FindAtomByLocant(p->locant, &fragment, p->kind, excluded, reserved))
      kept.push_back(atom);
  }
  if (kept.empty()) return StretchCarrier::Parent;
  // The parent atom of the group after the hyphen: where its waiting record
  // would go, or where it was bonded.
  const XqAtomBase* site = nullptr;
  const XqAtomBase* bondedTo = nullptr;
  const XqAtomBase* attachment = nullptr;
  unsigned waiting = 0;
  for (const PendingAttachment* q = list; q && !site; q = q->next) {
    if (!q->atom || q->kind != 1 || q->segment == stretch->segment || !IsUnlocatedRole(q->locant))
      continue;
    if (!GroupHolds(q->atom, nullptr, stretch->alternative)) continue;
    site = FindAtomByLocant(q->locant, &fragment, q->kind, excluded, reserved);
    waiting = q->kind;
    attachment = q->atom;
  }
  bool groupNitrogen = false;
  for (const UnlocatedPlacement& p : m_unlocatedPlacements) {
    if (site) break;
    if (!GroupHolds(p.group, p.atom, stretch->alternative)) continue;
    site = bondedTo = p.atom;
    attachment = p.group;
    groupNitrogen = p.groupNitrogen;
  }
  // Names write the charged oxygens of an oxoanion and the nitrogen of
  // carbamoyl and sulfamoyl with letters, never with the numbers their
  // notation gives them: the ester or N-group after the hyphen carries the
  // stretch ("2-hydroxy-ethylphosphate" is 2-hydroxyethyl phosphate, not a
  // peroxide; "2-chloro-ethylcarbamoyl" the 2-chloroethyl group on the
  // nitrogen, "2-chloro-phenylcarbamoyl" the 2-chlorophenyl group).
  if (site && (groupNitrogen || OnlyAnionOxygens(kept))) return StretchCarrier::Group;
  // A lone "-ate" keeps the reading as before: the one-word ester is read
  // from it ("2-methyl-propylbutanoate").
  if (!site || FindAtomByLocant(Role::Anion, &fragment, 0, nullptr, 0))
    return CarrierByWalk(fragment, kept, stretch->alternative);
  // An open chain on the parent's first position: the stretch counts from
  // the same attachment either way and names the substituted chain group
  // written so ("2-methyl-propylbenzene" is isobutylbenzene, "1-methyl-
  // ethylcyclohexane" isopropylcyclohexane, "2-chloro-ethylbenzene" the
  // 2-chloroethyl compound, "2-methyl-allylbenzene" methallylbenzene).
  if (site == fragment.Slot(1) && IsOpenChain(stretch->alternative, bondedTo, attachment))
    return StretchCarrier::Group;
  if (std::find(kept.begin(), kept.end(), site) != kept.end()) {
    // Both on one atom: where it cannot hold them both, the stretch's locant
    // names the group's atom ("2-methyl-propylphenol"); where it can
    // ("2-methyl-benzylbutanoic acid"), either reading is a molecule.
    unsigned need = waiting;
    for (const PendingAttachment* p = stretch; p; p = p->next) {
      if (p->segment == stretch->segment && p->alternative &&
          FindAtomByLocant(p->locant, &fragment, p->kind, excluded, reserved) == site) {
        need += p->kind;
      }
    }
    const unsigned spare = site == excluded ? reserved : 0;
    return site->GetImplicitHCount() < need + spare ? StretchCarrier::Group
                                                    : StretchCarrier::Unnamed;
  }
  // Apart, on the parent's first position, other groups keep the reading as
  // before ("4-nitro-benzylbenzene"; "4-nitro-benzylcyclohexane" fails).
  // Anywhere else either reading is a molecule ("4-nitro-benzylbutanoic
  // acid": 4-nitrobenzyl, or nitro at C4 and benzyl at C2).
  if (site != fragment.Slot(1)) return StretchCarrier::Unnamed;
  return CarrierByWalk(fragment, kept, stretch->alternative);
}

namespace {

// Moves the hydro records that a hyphen ended from the list `from`, up to
// `stop`, to the front of the list `to`.
void MoveHyphenEnded(PendingAttachment*& from, const PendingAttachment* stop,
                     PendingAttachment*& to) {
  PendingAttachment** link = &from;
  while (*link && *link != stop) {
    PendingAttachment* r = *link;
    if (!r->hyphenEnded) {
      link = &r->next;
      continue;
    }
    *link = r->next;
    r->next = to;
    to = r;
  }
}

}  // namespace

// A group with a locant of its own is one more prefix of the stretch, as in
// NoteSegmentAlternatives: the hydro prefixes before the hyphen
// ("2,3-dihydro-1-methyl-1H-indole") wait for the parent, where a group read
// right after them would take them as its own.
void NameParser::SetAsideHyphenEndedHydro() {
  NameScope& scope = *Scope();
  MoveHyphenEnded(scope.pending, nullptr, scope.resolved);
}

// The parent's suffix is reached ("ethyl 1,2-dihydro-1-methyl-2-
// oxopyridine-3-carboxylate"): the hydro prefixes set aside above are the
// parent's and settle with its other prefixes, before an oxo that needs
// their hydrogens. Records from before the last blank stay where they are.
void NameParser::RejoinHyphenEndedHydro() {
  NameScope& scope = *Scope();
  MoveHyphenEnded(scope.resolved, scope.marker, scope.pending);
}

}  // namespace XqIUPAC
