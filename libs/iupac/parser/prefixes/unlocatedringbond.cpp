// Unlocated ring groups whose bonding place the name leaves open.
#include "prefixes/unlocatedringbond.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The first free place of fragment: the atom an unlocated group takes.
const XqAtomBase* FirstFreePlace(const Fragment& fragment) {
  Fragment& parent = const_cast<Fragment&>(fragment);
  const XqAtomBase* atom = FindAtomByLocant(Role::FirstWithHydrogens, &parent, 1, nullptr, 1);
  return atom && AtomOnRing(*atom) ? atom : nullptr;
}

// Whether ring is mancude: no carbon with two hydrogens, none charged.
bool MancudeRingSystem(const std::vector<const XqAtomBase*>& ring) {
  return std::none_of(ring.begin(), ring.end(), [](const XqAtomBase* atom) {
    return atom->GetFormalCharge() != 0 ||
           (atom->GetAtomicNum() == 6 && atom->GetImplicitHCount() >= 2);
  });
}

// Whether no atom of ring is bonded off it.
bool BareRing(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring)
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (!AtomAmong(ring, &nbr)) return false;
  return true;
}

// Whether ring has a nitrogen with a hydrogen, or still needs its indicated
// hydrogen (pyrrole, indole, 1,3-benzodioxole): the group may bond where
// that hydrogen goes as well as at a CH.
bool SaturablePlaceMayBond(const std::vector<const XqAtomBase*>& ring) {
  unsigned open = 0;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    if (z == 7 && atom->GetImplicitHCount() != 0) return true;
    if (z == 6 || (z == 7 && atom->GetImplicitHCount() == 0)) ++open;
  }
  return open % 2 == 1;
}

// Whether ring still needs its indicated hydrogen and a ring nitrogen may
// take it (tetrazole, 1,2,4-triazole, 1,2,3-triazole): the group may bond
// there as well as at a CH, even where the CH places are all alike
// ("tetrazolylacetic acid": 1H-tetrazol-1-yl or 5-yl).
bool NitrogenMayTakeItsHydrogen(const std::vector<const XqAtomBase*>& ring) {
  if (!SaturablePlaceMayBond(ring)) return false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 7 || atom->GetImplicitHCount() != 0 || atom->GetFormalCharge() != 0)
      continue;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (AtomAmong(ring, &nbr)) ++ringNbrs;
    if (ringNbrs == 2 && atom->GetExplicitDegree() == 2) return true;
  }
  return false;
}

// Whether ring is one five-membered ring with one heteroatom, an oxygen or
// chalcogen (furan, thiophene, selenophene).
bool FuranLikeRing(const std::vector<const XqAtomBase*>& ring) {
  if (ring.size() != 5) return false;
  unsigned hetero = 0;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    if (z == 6) continue;
    if (z != 8 && z != 16 && z != 34 && z != 52) return false;
    ++hetero;
  }
  return hetero == 1;
}

}  // namespace

bool HydroPrefixInScope(const NameScope& scope) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->kind == 5 && r->hydroPrefix) return true;
  return false;
}

bool RingGroupBondPlaceOpen(const Fragment& ring, const NameScope& scope) {
  if (HydroPrefixInScope(scope)) return false;
  const XqAtomBase* target = FirstFreePlace(ring);
  if (!target) return false;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  if (!MancudeRingSystem(atoms) || !BareRing(atoms)) return false;
  const std::vector<unsigned> classes = RingPlaceClasses(atoms);
  const FreeRingPlaces free = FreeRingPlacesOf(atoms, classes);
  if (free.bridgehead) return false;
  if (free.alike) return NitrogenMayTakeItsHydrogen(atoms);
  if (SaturablePlaceMayBond(atoms)) return true;
  if (BetweenTwoRingHeteroatoms(*target, atoms)) return false;
  return !(FuranLikeRing(atoms) && target->GetAtomicNum() == 6);
}

bool RingMayBondAtItsHydrogen(const Fragment& ring) {
  const XqAtomBase* target = FirstFreePlace(ring);
  return target && SaturablePlaceMayBond(RingSystemOf(*target));
}

bool AssemblyPlaceOpen(const Fragment& ring, const NameScope& scope) {
  if (HydroPrefixInScope(scope)) return false;
  const XqAtomBase* target = FirstFreePlace(ring);
  if (!target) return false;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  if (!MancudeRingSystem(atoms)) return false;
  // One atom of the ring bonds off it, to an atom of another ring.
  const XqAtomBase* link = nullptr;
  for (const XqAtomBase* atom : atoms)
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (AtomAmong(atoms, &nbr)) continue;
      if (link || !AtomOnRing(nbr)) return false;
      link = atom;
    }
  if (!link) return false;
  const std::vector<unsigned> classes = RingPlaceClasses(atoms, link);
  return !FreeRingPlacesOf(atoms, classes, link).alike;
}

bool CopiesOfGroupWordNext(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const bool copies =
      lexer.NextToken() == Token::WordSeparator && JoinsTwoGroups(lexer.NextToken());
  lexer.SetPosition(saved);
  return copies;
}

void WarnRingGroupBondPlaceOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A ring group or suffix without a locant on a ring whose free places are not alike "
      "leaves open which of them bonds: write its locant (pyridin-3-yl, 2-naphthyl, "
      "biphenyl-4-ol)\n");
}

}  // namespace XqIUPAC
