// Unlocated prefixes on an amino acid: without a locant a group goes to the
// amino nitrogen, which is what chemists mean by alkyl, aryl and acyl
// groups there (methylglycine, acetylcysteine, tosylproline, dibenzylglycine).
// A group bonded through a heteroatom, or a cyano or carboxy group, names a
// side-chain position instead: hydroxyproline is 4-hydroxyproline,
// chlorophenylalanine mostly the 4-chloro compound, diiodotyrosine
// 3,5-diiodotyrosine, nitroarginine N(omega)-nitroarginine. The name does not say
// which position, and the nitrogen is never meant: the name fails. So too
// where the nitrogen has no hydrogen left for a carbon group (trimethylglycine,
// glycyl-N,N-dimethylglycine): the group would land on the alpha carbon.
// N-nitroso groups (nitrosoproline) keep the nitrogen.
#include "prefixes/aminoacidprefixes.h"

#include <cstdint>
#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool HasCarbonNeighbour(const XqAtomBase& atom) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 6) return true;
  return false;
}

bool HasDoubleBondToOxygen(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() == 2 && bond.GetNbr(&atom)->GetAtomicNum() == 8) return true;
  return false;
}

// A prefix whose attached atom names no group that chemists put on the amino
// nitrogen without an N locant.
bool IsSideChainGroup(const XqAtomBase& atom) {
  switch (atom.GetAtomicNum()) {
    case 6: {
      // cyano and carboxy; acyl and alkoxycarbonyl groups (acetyl, Boc)
      // are the nitrogen's.
      for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
        const XqAtomBase& nbr = *bond.GetNbr(&atom);
        if (bond.GetOrder() == 3 && nbr.GetAtomicNum() == 7) return true;
        if (bond.GetOrder() == 1 && nbr.GetAtomicNum() == 8 && nbr.GetImplicitHCount() == 1 &&
            HasDoubleBondToOxygen(atom)) {
          return true;
        }
      }
      return false;
    }
    case 7:  // amino, nitro, azido; nitroso is the nitrogen's
      return !(atom.GetExplicitDegree() == 1 && HasDoubleBondToOxygen(atom));
    case 8:  // hydroxy, alkoxy, acyloxy
    case 9:
    case 17:
    case 35:
    case 53: return true;
    case 15:
    case 16:  // thio and phospho groups; sulfonyl and phosphinyl acyls stay
      return !(HasCarbonNeighbour(atom) && HasDoubleBondToOxygen(atom));
    default: return false;
  }
}

bool IsUnlocatedAminoAcidGroup(const PendingAttachment& r) {
  return r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens;
}

// Counts a record that goes to the amino nitrogen; false, with the message,
// for an unlocated group that names a side-chain position.
bool CountGroup(const PendingAttachment& r, const Fragment& acid, unsigned& onNitrogen,
                bool& unlocatedOnNitrogen) {
  if (!r.atom || r.kind != 1) return true;
  if (r.locant == MakeLocant(LocantFamily::N)) {
    ++onNitrogen;
    return true;
  }
  if (!IsUnlocatedAminoAcidGroup(r)) return true;
  if (IsSideChainGroup(*r.atom)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group without a locant on an amino acid: which position of the side chain (or "
        "the amino nitrogen) it takes is not named; give its locant (4-hydroxyproline, "
        "3,5-diiodotyrosine, N-hydroxyglycine)\n");
    return false;
  }
  // Not an aryl group that glycine's alpha carbon took (phenylglycine).
  if (acid.m_preferredAtom == acid.m_nAtom) {
    ++onNitrogen;
    unlocatedOnNitrogen = true;
  }
  return true;
}

// The groups of lists that go to the acid; false after the message when one
// names no place.
bool GroupsPlaced(const Fragment& acid, std::initializer_list<const PendingAttachment*> lists) {
  const XqAtomBase* nitrogen = acid.m_nAtom;
  if (!nitrogen || nitrogen->GetAtomicNum() != 7) return true;
  unsigned onNitrogen = 0;
  bool unlocatedOnNitrogen = false;
  for (const PendingAttachment* list : lists) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!CountGroup(*r, acid, onNitrogen, unlocatedOnNitrogen)) return false;
    }
  }
  // Located groups beyond the hydrogens make an ammonium (betaine).
  if (!unlocatedOnNitrogen || onNitrogen <= nitrogen->GetImplicitHCount()) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Groups without a locant on an amino acid go to its amino nitrogen, which has no "
      "hydrogen left for all of them; give the locants (N,N,N-trimethylglycine, "
      "N,2-dimethylalanine)\n");
  return false;
}

// A sulfur of the acid's side chain between two carbons (methionine's).
bool HasThioetherSulfur(const Fragment& acid) {
  for (std::uint32_t n = 1; n <= acid.SlotCount(); ++n) {
    const XqAtomBase* atom = acid.Slot(n);
    if (!atom || atom->GetAtomicNum() != 16 || atom->GetFormalCharge() != 0 ||
        atom->GetImplicitHCount() != 0) {
      continue;
    }
    unsigned carbons = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) carbons += nbr.GetAtomicNum() == 6;
    if (carbons == 2 && atom->GetExplicitDegree() == 2) return true;
  }
  return false;
}

// An unlocated group bonded through a carbon without a double bond to oxygen:
// an alkyl, aryl or arylmethyl group, not an acyl group.
bool IsUnlocatedAlkylOrArylGroup(const PendingAttachment& r) {
  return r.atom && r.kind == 1 && IsUnlocatedAminoAcidGroup(r) && r.atom->GetAtomicNum() == 6 &&
         !HasDoubleBondToOxygen(*r.atom);
}

}  // namespace

bool SulfoniumHalideUnnamed(const Fragment& acid, const NameScope& scope) {
  if (scope.count != 0 || !HasThioetherSulfur(acid)) return true;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!IsUnlocatedAlkylOrArylGroup(*r)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A group without a locant on methionine before a halide word names its sulfonium "
          "salt (methylmethionine chloride is S-methylmethioninium chloride), which is not "
          "built from these words; for the salt of the amino nitrogen give the locant "
          "(N-methylmethionine hydrochloride)\n");
      return false;
    }
  }
  return true;
}

bool AminoAcidPrefixesPlaced(const Fragment& acid, const NameScope& scope) {
  if (scope.count != 0) return true;
  // The groups since the last hyphen, and those before it
  // ("glycyl-N,N-dimethylglycine").
  return GroupsPlaced(acid, {scope.pending, scope.resolved});
}

bool AminoAcylPrefixesPlaced(const Fragment& acyl, const NameScope& scope) {
  if (scope.count != 0) return true;
  // Only the groups since the last hyphen: those before it wait for the
  // parent, unless the hyphen kept them for the acyl group
  // ("N-acetyl-glycyl-alanine").
  return GroupsPlaced(acyl, {scope.pending});
}

}  // namespace XqIUPAC
