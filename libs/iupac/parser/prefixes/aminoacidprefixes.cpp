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
// N-nitroso groups (nitrosoproline) keep the nitrogen. A carbon group that
// usage puts elsewhere fails too: on glycine the cycloalkyl, tert-alkyl,
// vinyl, allyl and propargyl groups of the non-standard amino acids
// (tert-butylglycine is tert-leucine), and on an acid whose side chain has a
// ring or an SH, OH or NH any carbon group (methyltyrosine is metirosine,
// benzylcysteine S-benzylcysteine).
#include "prefixes/aminoacidprefixes.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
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
            XqChem::XqHasDoubleBondToOxygen(atom)) {
          return true;
        }
      }
      return false;
    }
    case 7:  // amino, nitro, azido; nitroso is the nitrogen's
      return !(atom.GetExplicitDegree() == 1 && XqChem::XqHasDoubleBondToOxygen(atom));
    case 5:  // borono: boronophenylalanine is 4-boronophenylalanine
    case 8:  // hydroxy, alkoxy, acyloxy
    case 9:
    case 17:
    case 35:
    case 53: return true;
    case 15:
    case 16:  // thio and phospho groups; sulfonyl and phosphinyl acyls stay
      return !(HasCarbonNeighbour(atom) && XqChem::XqHasDoubleBondToOxygen(atom));
    default: return false;
  }
}

// The alpha carbon: the amino nitrogen's neighbour bonded to the carbonyl
// carbon.
const XqAtomBase* AlphaCarbon(const Fragment& acid) {
  const XqAtomBase* carbonyl = acid.m_groupAtom1;
  if (!carbonyl || !acid.m_nAtom) return nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*acid.m_nAtom))
    if (nbr.IsConnected(carbonyl)) return &nbr;
  return nullptr;
}

// What the side chain offers a carbon group besides the amino nitrogen.
struct SideChainPlaces {
  bool ring = false;            // ring positions (phenylalanine, histidine)
  bool heteroHydrogen = false;  // an SH, OH or NH (cysteine, serine, lysine)
};

// An acid OH or amide NH2: its carbon is doubly bonded to oxygen.
bool OnAcylCarbon(const XqAtomBase& atom) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 6 && XqChem::XqHasDoubleBondToOxygen(nbr)) return true;
  return false;
}

// The side chain's atoms are the acid's own (made after its nitrogen, the
// first atom of every acid), reached from the alpha carbon without going
// back through it or the nitrogen (proline's ring closes on the nitrogen).
SideChainPlaces InspectSideChain(const Fragment& acid, const XqAtomBase& alpha) {
  SideChainPlaces places;
  const XqAtomBase* nitrogen = acid.m_nAtom;
  const unsigned first = nitrogen->GetIndex();
  std::vector<std::pair<const XqAtomBase*, const XqAtomBase*>> seen;  // atom, reached from
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(alpha)) {
    if (&nbr != nitrogen && &nbr != acid.m_groupAtom1 && nbr.GetIndex() >= first)
      seen.emplace_back(&nbr, &alpha);
  }
  for (std::size_t i = 0; i < seen.size() && seen.size() < 64; ++i) {
    const auto [atom, from] = seen[i];
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0 && !OnAcylCarbon(*atom))
      places.heteroHydrogen = true;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (&nbr == from || &nbr == &alpha || &nbr == nitrogen || nbr.GetIndex() < first) continue;
      bool known = false;
      for (const auto& entry : seen) known = known || entry.first == &nbr;
      if (known) {
        places.ring = true;
      } else {
        seen.emplace_back(&nbr, atom);
      }
    }
  }
  return places;
}

// A carbon group that usage puts on glycine's alpha carbon, the side chain of
// a non-standard amino acid: a cycloalkyl group, or a tert-alkyl, vinyl,
// allyl or propargyl group (cyclohexylglycine, tert-butylglycine,
// allylglycine).
bool NamesGlycineSideChain(XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || HasAromaticBond(atom) || IsArylGroup(&atom)) return false;
  if (AtomOnRing(atom)) return true;
  if (!IsOpenChainHydrocarbonGroup(&atom)) return false;
  unsigned carbons = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase& nbr = *bond.GetNbr(&atom);
    ++carbons;
    if (bond.GetOrder() > 1) return true;
    for (const XqChem::XqBondBase& next : XqChem::XqBondsOf(nbr))
      if (next.GetOrder() > 1) return true;
  }
  return carbons == 3;
}

// An unlocated carbon group (not an acyl group) that the amino nitrogen would
// take where the acid offers other places that usage gives such a group:
// glycine's alpha carbon for the groups above, the ring of an aromatic side
// chain (methyltyrosine is metirosine, alpha-methyltyrosine) or an SH, OH
// or NH of the side chain (benzylcysteine is S-benzylcysteine).
bool NamesOtherPlace(const Fragment& acid, XqAtomBase& group) {
  if (group.GetAtomicNum() != 6 || XqChem::XqHasDoubleBondToOxygen(group)) return false;
  const XqAtomBase* alpha = AlphaCarbon(acid);
  if (!alpha) return false;
  if (alpha->GetImplicitHCount() == 2) return NamesGlycineSideChain(group);
  const SideChainPlaces places = InspectSideChain(acid, *alpha);
  return places.ring || places.heteroHydrogen;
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
  if (acid.m_preferredAtom == acid.m_nAtom && NamesOtherPlace(acid, *r.atom)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group without a locant on an amino acid: the amino nitrogen, the alpha carbon and "
        "the side chain may each take it, and the name does not say which; give its locant "
        "(N-methyltyrosine, alpha-methyltyrosine, S-benzylcysteine, 2-cyclohexylglycine)\n");
    return false;
  }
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
         !XqChem::XqHasDoubleBondToOxygen(*r.atom);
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
