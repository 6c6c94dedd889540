// Unlocated copies of one group on a bare ring beyond one per ring atom:
// whether they name one compound, and its filling.
#include "prefixes/ringhydrogencopies.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether atom has four single bonds, counting its hydrogens: the carbons of
// cage templates (adamantane) carry the aromatic flag on their single bonds.
bool SaturatedAtom(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && atom.GetExplicitDegree() + atom.GetImplicitHCount() == 4;
}

// Whether atom is a carbon short of one bond whose ring neighbours are all
// full: the hydro prefixes left it no partner for a double bond, and the
// settling of the ring gives it a hydrogen (the indicated hydrogen that
// "tetrahydropyran" leaves out).
bool StrandedCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || !IsShortOfOneBond(&atom)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (IsShortOfOneBond(&nbr)) return false;
  return true;
}

// Whether atom keeps single bonds only once the ring settles, though the
// hydro prefixes of its parent left the aromatic flag on its bonds: a full
// carbon, a stranded one, or an oxygen or sulfur of two bonds.
bool SaturatedOnceSettled(const XqAtomBase& atom) {
  if (SaturatedAtom(atom) || StrandedCarbon(atom)) return true;
  const unsigned z = atom.GetAtomicNum();
  return (z == 8 || z == 16) && atom.GetExplicitDegree() == 2 && atom.GetImplicitHCount() == 0;
}

// The hydrogens atom has once the ring settles.
unsigned SettledHydrogens(const XqAtomBase& atom) {
  return atom.GetImplicitHCount() + (StrandedCarbon(atom) ? 1 : 0);
}

// Whether ring is a bare uncharged ring system, not aromatic, whose
// hydrogens are all on carbons: no group on it, every searched atom of the
// parent on it. A ring NH or an aromatic ring has rules of its own; one
// that hydro prefixes saturate is bare.
bool BareNonAromaticRing(const Fragment& fragment, const std::vector<const XqAtomBase*>& ring) {
  auto onRing = [&ring](const XqAtomBase* atom) {
    return std::find(ring.begin(), ring.end(), atom) != ring.end();
  };
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i)
    if (const XqAtomBase* atom = fragment.m_atoms[i]; atom && !onRing(atom)) return false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (!onRing(bond.GetNbr(atom)) || (bond.IsAromatic() && !SaturatedOnceSettled(*atom)))
        return false;
  }
  return true;
}

// Whether r is a hydro prefix or an indicated hydrogen of the parent: its
// hydrogen is settled before the groups are placed.
bool IsSettledHydrogen(const PendingAttachment& r) { return !r.atom && r.kind == 5; }

// Bonds the records from r on to the hydrogens of atom, one each, and
// leaves r at the first record left. A stranded carbon takes the hydrogen
// the settling would give it first.
void FillAtomHydrogens(XqChem::XqMolBase& mol, XqAtomBase& atom, PendingAttachment*& r) {
  if (StrandedCarbon(atom)) atom.SetImplicitHCount(atom.GetImplicitHCount() + 1);
  for (unsigned h = atom.GetImplicitHCount(); h != 0; --h, r = r->next) {
    while (r && IsSettledHydrogen(*r)) r = r->next;
    if (!r) return;
    AddBond(mol, &atom, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace

RingHydrogenCopies UnlocatedCopiesOnRingHydrogens(const Fragment& fragment,
                                                  const PendingAttachment* list,
                                                  const XqAtomBase* excluded, unsigned reserved) {
  // The records: the copies of one multiplied single-bonded group, unlocated,
  // and nothing else. Fewer than three never outnumber the atoms of a ring
  // (those of a ring group but its bonding atom). The
  // hydro prefixes and indicated hydrogen of the parent have made their
  // changes by now ("hexadecafluorodecahydronaphthalene").
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (IsSettledHydrogen(*r)) continue;
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || !r->multiplied ||
        !IsUnlocatedRole(r->locant)) {
      return RingHydrogenCopies::Kept;
    }
    ++count;
  }
  if (count < 3) return RingHydrogenCopies::Kept;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (!IsSettledHydrogen(*r) && r->copies != count) return RingHydrogenCopies::Kept;
  // An atom the prefixes go to first keeps that rule.
  for (const XqAtomBase* first :
       {fragment.m_nAtom, fragment.m_nPrimeAtom, fragment.m_preferredAtom}) {
    if (first && first->GetImplicitHCount() != 0) return RingHydrogenCopies::Kept;
  }
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  if (ring.empty() || !BareNonAromaticRing(fragment, ring)) return RingHydrogenCopies::Kept;
  // A group built after the ring came with its suffix, not as a prefix.
  unsigned lastRingAtom = 0;
  for (const XqAtomBase* atom : ring) lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  for (const PendingAttachment* r = list; r; r = r->next)
    if (!IsSettledHydrogen(*r) && r->atom->GetIndex() > lastRingAtom)
      return RingHydrogenCopies::Kept;
  // A ring group's attachment atom keeps the hydrogens its bond to the rest
  // of the name takes.
  if (excluded && std::find(ring.begin(), ring.end(), excluded) == ring.end())
    return RingHydrogenCopies::Kept;
  auto freeHydrogens = [excluded, reserved](const XqAtomBase& atom) {
    const unsigned h = SettledHydrogens(atom);
    return &atom != excluded ? h : h > reserved ? h - reserved : 0;
  };
  // A ring group's bonding atom is no place of its own for the copies:
  // one to each other atom is what the name can mean ("pentachloro-
  // cyclohexyl" is 2,3,4,5,6), and more than that leaves open which
  // atoms take two ("hexachlorocyclohexyl": 2,2,3,4,5,6 or 1,2,3,4,5,6).
  unsigned places = 0;
  unsigned hydrogens = 0;
  for (const XqAtomBase* atom : ring) {
    const unsigned h = freeHydrogens(*atom);
    places += h != 0 && atom != excluded;
    hydrogens += h;
  }
  if (count <= places || count > hydrogens) return RingHydrogenCopies::Kept;
  // A ring group that the copies fill ("undecafluorocyclohexyl") has them
  // placed by the usual rules.
  if (count == hydrogens) return excluded ? RingHydrogenCopies::Kept : RingHydrogenCopies::Fill;
  // One hydrogen left: one compound where every place is alike, the
  // attachment atom of a ring group being unlike the others. Two or more:
  // on one carbon or spread over several, never one compound.
  if (count + 1 == hydrogens && (!excluded || freeHydrogens(*excluded) == 0) &&
      FreeRingPlacesOf(ring, RingPlaceClasses(ring, excluded), excluded).alike) {
    return RingHydrogenCopies::Kept;
  }
  return RingHydrogenCopies::Open;
}

void FillRingHydrogens(XqChem::XqMolBase& mol, const Fragment& fragment, PendingAttachment* list) {
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  std::vector<const XqAtomBase*> done;
  PendingAttachment* r = list;
  for (std::uint32_t i = 0; i < fragment.SlotCount() && r; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || std::find(ring.begin(), ring.end(), atom) == ring.end() ||
        std::find(done.begin(), done.end(), atom) != done.end()) {
      continue;
    }
    done.push_back(atom);
    FillAtomHydrogens(mol, *atom, r);
  }
  // The atoms no locant names (the fusion atoms of decalin) last.
  for (const XqAtomBase* atom : ring)
    if (std::find(done.begin(), done.end(), atom) == done.end())
      FillAtomHydrogens(mol, const_cast<XqAtomBase&>(*atom), r);
}

}  // namespace XqIUPAC
