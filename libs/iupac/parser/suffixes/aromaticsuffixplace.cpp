// Suffixes whose place on an aromatic, saturated or hydro-prefixed ring the
// name leaves open.
#include "suffixes/aromaticsuffixplace.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "prefixes/unlocatedringbond.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the suffix row bonds its group to a ring carbon by one bond.
bool SuffixRowTakesRingCarbon(unsigned row) {
  switch (row) {
    case ParentSuffix::Amine:
    case ParentSuffix::Simple:
    case ParentSuffix::Hydroxy:
    case ParentSuffix::Acid:
    case ParentSuffix::Carboxylic:
    case ParentSuffix::ChalcogenAcid:
    case ParentSuffix::Ate:
    case ParentSuffix::Aldehyde:
    case ParentSuffix::Conjunctive:
    case ParentSuffix::AcetConjunctive:
    case ParentSuffix::Acyl:
    case ParentSuffix::Amido: return true;
    default: return false;
  }
}

// Whether atom, a ring carbon, has a double or aromatic bond.
bool MancudeRingCarbon(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() || bond.GetOrder() == 2) return true;
  return false;
}

// What ring, a ring system with nothing charged or bonded off it, is:
// aromatic where every carbon has a double or aromatic bond (quinoline,
// naphthalene), else saturated in part or whole (oxolane, indane, chromane).
// Where bareWord (no hydro prefix waits), a CH2 is saturated whatever its
// bonds' flags: the tetralin ring flags its saturated bonds aromatic too
// (thiochromane, isochromane); a ring under hydro prefixes (2H-pyran) is
// read by its mancude places.
enum class BareRing { No, Aromatic, Saturated };
BareRing BareRingSystemKind(const std::vector<const XqAtomBase*>& ring, bool bareWord) {
  bool aromatic = true;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return BareRing::No;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) return BareRing::No;
      ++ringNbrs;
    }
    if (ringNbrs < 2) return BareRing::No;
    if (atom->GetAtomicNum() == 6 &&
        ((bareWord && atom->GetImplicitHCount() >= 2) || !MancudeRingCarbon(*atom)))
      aromatic = false;
  }
  return aromatic ? BareRing::Aromatic : BareRing::Saturated;
}

// Whether a saturated or partly saturated ring system takes an unlocated
// suffix by the rules here: it has a heteroatom or two rings fused (a
// cycloalkane's places are alike or left to the cycloalkane's own rules)
// and no ring NH, whose places keep the rules of rings with an NH.
bool SaturatedRingTakesRule(const std::vector<const XqAtomBase*>& ring) {
  bool hetero = false;
  bool fused = false;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    if (z == 7 && atom->GetImplicitHCount() != 0) return false;
    hetero = hetero || z != 6;
    fused = fused || atom->GetExplicitDegree() >= 3;
  }
  return hetero || fused;
}

// Whether ring, a bare mancude ring system, still needs an indicated
// hydrogen: its carbons and its nitrogens without one, each short of a
// double bond, are odd in number and cannot all pair (pyrrole, imidazole,
// indole; not pyridine, thiazole).
bool AwaitsIndicatedHydrogen(const std::vector<const XqAtomBase*>& ring) {
  unsigned open = 0;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    if (z == 6 || (z == 7 && atom->GetImplicitHCount() == 0)) ++open;
  }
  return open % 2 == 1;
}

// The symmetries of ring, a ring system: each maps atom i to atom perm[i]
// keeping elements, hydrogens and bonds. They are the other numberings the
// ring's name allows (thiophene's two directions). At most a few dozen.
using RingSymmetry = std::vector<std::size_t>;
std::vector<RingSymmetry> RingSymmetries(const std::vector<const XqAtomBase*>& ring) {
  const std::size_t n = ring.size();
  std::vector<std::vector<bool>> bonded(n, std::vector<bool>(n, false));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      bonded[i][j] = i != j && ring[i]->GetBond(ring[j]) != nullptr;
  auto alike = [&](std::size_t a, std::size_t b) {
    return ring[a]->GetAtomicNum() == ring[b]->GetAtomicNum() &&
           ring[a]->GetImplicitHCount() == ring[b]->GetImplicitHCount() &&
           std::count(bonded[a].begin(), bonded[a].end(), true) ==
               std::count(bonded[b].begin(), bonded[b].end(), true);
  };
  std::vector<RingSymmetry> found;
  RingSymmetry perm(n, 0);
  std::vector<bool> used(n, false);
  auto place = [&](auto&& self, std::size_t k) -> void {
    if (found.size() >= 64) return;
    if (k == n) {
      found.push_back(perm);
      return;
    }
    for (std::size_t c = 0; c < n; ++c) {
      if (used[c] || !alike(k, c)) continue;
      bool fits = true;
      for (std::size_t j = 0; j < k && fits; ++j) fits = bonded[k][j] == bonded[c][perm[j]];
      if (!fits) continue;
      perm[k] = c;
      used[c] = true;
      self(self, k + 1);
      used[c] = false;
    }
  };
  place(place, 0);
  return found;
}

// A located prefix: the index of its ring atom and the shape of its group.
struct NamedPlace {
  std::size_t index;
  std::vector<unsigned> shape;
};

// Whether the located prefixes (named) leave the suffix more than one place
// of ring: a free place p is one the name can mean when no other numbering
// of the ring gives the suffix a lower locant, or the same one and the
// prefixes lower locants; two such places that no symmetry keeping the
// prefixes maps onto each other are two compounds. rank holds the locant
// order of the ring atoms. On a saturated ring (saturated true) a place a
// prefix names stays free while it keeps a hydrogen (a CH2: "3-methyl-
// oxolan-3-ol"), counting the one that hydro prefixes still to come add to
// each ring atom (added).
bool PlacesLeftAreOpen(const std::vector<const XqAtomBase*>& ring,
                       const std::vector<unsigned>& rank, const std::vector<NamedPlace>& named,
                       bool saturated, unsigned added) {
  const std::vector<RingSymmetry> symmetries = RingSymmetries(ring);
  if (symmetries.empty() || symmetries.size() >= 64) return false;
  auto key = [&](const RingSymmetry& sym, std::size_t p) {
    std::vector<unsigned> k;
    for (const NamedPlace& place : named) k.push_back(rank[sym[place.index]]);
    std::sort(k.begin(), k.end());
    k.insert(k.begin(), rank[sym[p]]);
    return k;
  };
  auto isFull = [&](std::size_t i) {
    const auto groups = std::count_if(named.begin(), named.end(),
                                      [i](const NamedPlace& place) { return place.index == i; });
    if (!saturated) return groups != 0 || ring[i]->GetImplicitHCount() == 0;
    return ring[i]->GetImplicitHCount() + added <= static_cast<unsigned>(groups);
  };
  std::vector<std::size_t> meant;
  for (std::size_t p = 0; p < ring.size(); ++p) {
    if (isFull(p)) continue;
    const std::vector<unsigned> own = key(symmetries.front(), p);
    bool lowest = true;
    for (const RingSymmetry& sym : symmetries)
      if (key(sym, p) < own) lowest = false;
    if (lowest) meant.push_back(p);
  }
  // The same compound: a symmetry that keeps each prefix's group in place.
  auto sameCompound = [&](std::size_t p, std::size_t q) {
    for (const RingSymmetry& sym : symmetries) {
      if (sym[p] != q) continue;
      bool kept = true;
      for (const NamedPlace& place : named) {
        const auto image = std::find_if(named.begin(), named.end(), [&](const NamedPlace& other) {
          return other.index == sym[place.index] && other.shape == place.shape;
        });
        if (image == named.end()) kept = false;
      }
      if (kept) return true;
    }
    return false;
  };
  for (std::size_t i = 1; i < meant.size(); ++i)
    if (!sameCompound(meant[0], meant[i])) return true;
  return false;
}

// Whether one ketone, unlocated, leaves its place open on ring, a bare
// saturated ring system of the kind above: it takes a ring CH2, and the
// CH2s are not all alike ("oxolanone": the 2- and the 3-one; "indanone":
// 1- and 2-indanone). A ring whose CH2s are alike keeps its reading
// ("oxetan-3-one" has two unlike CH2s, "1,4-dioxanone" has four alike).
bool KetonePlaceOpenOnSaturatedRing(const std::vector<const XqAtomBase*>& ring) {
  if (ring.empty() || BareRingSystemKind(ring, true) != BareRing::Saturated ||
      !SaturatedRingTakesRule(ring))
    return false;
  return RingCH2PlacesUnlike(ring);
}

}  // namespace

const XqAtomBase* RingCarbonTakingSuffixAhead(Fragment& ring, NameLexer& lexer, TokenCode& suffix) {
  const char* saved = lexer.GetPosition();
  suffix = lexer.NextToken();
  if (suffix == Word::E) suffix = lexer.NextToken();
  lexer.SetPosition(saved);
  if (!SuffixRowTakesRingCarbon(ParentSuffixRowOf(suffix))) return nullptr;
  const XqAtomBase* target = FindAtomByLocant(Role::FirstWithHydrogens, &ring, 1, nullptr, 1);
  return target && AtomOnRing(*target) ? target : nullptr;
}

SuffixPlaceOpenRing SuffixPlaceOpenOnRing(const Fragment& ring, const NameScope& scope,
                                          NameLexer& lexer) {
  constexpr SuffixPlaceOpenRing settled = SuffixPlaceOpenRing::No;
  if (scope.count != 0 || scope.multiplier != 1) return settled;
  // Prefixes waiting for the ring: unlocated ones leave the suffix's place as
  // open as before; located ones settle it only where the places they leave
  // are alike ("2,3,5,6-tetrachloropyridinol"). Hydro prefixes on one ring
  // only part its places further ("tetrahydrofuranol": the 2- and 3-ols);
  // those on fused rings keep the rules of hydro fused rings.
  bool located = false;
  bool hydro = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom && r->kind == 5 && r->hydroPrefix) {
        hydro = true;
        continue;
      }
      if (!r->atom) return settled;
      if (!IsUnlocatedRole(r->locant)) located = true;
    }
  TokenCode suffix = 0;
  Fragment& parent = const_cast<Fragment&>(ring);
  const XqAtomBase* target = RingCarbonTakingSuffixAhead(parent, lexer, suffix);
  if (!target && suffix == Word::ONE && !hydro && !located)
    return KetonePlaceOpenOnSaturatedRing(ParentRingSystem(ring)) ? SuffixPlaceOpenRing::Saturated
                                                                  : settled;
  if (!target) return settled;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  const BareRing kind = BareRingSystemKind(atoms, !hydro);
  // The first ring of an assembly ("biphenylamine") has places beside,
  // across from and opposite the bond to the second; "biphenylol" is
  // 2-phenylphenol by its pharmacopoeial name. Prefixes keep their own
  // rules ("nonachlorobiphenylol").
  if (kind != BareRing::Aromatic && !(kind == BareRing::Saturated && !hydro)) {
    const bool open = kind == BareRing::No && !hydro && !scope.pending && !scope.resolved &&
                      ParentSuffixRowOf(suffix) != ParentSuffix::Hydroxy &&
                      AssemblyPlaceOpen(ring, scope);
    return open ? SuffixPlaceOpenRing::Aromatic : settled;
  }
  const bool saturated = hydro || kind == BareRing::Saturated;
  if (kind == BareRing::Saturated && !SaturatedRingTakesRule(atoms)) return settled;
  // Hydro prefixes on fused rings keep the rules of hydro fused rings, and
  // on a ring with a nitrogen those of rings with an NH.
  if (hydro && std::any_of(atoms.begin(), atoms.end(), [](const XqAtomBase* atom) {
        return atom->GetExplicitDegree() >= 3 || atom->GetAtomicNum() == 7;
      }))
    return settled;
  const SuffixPlaceOpenRing open =
      saturated ? SuffixPlaceOpenRing::Saturated : SuffixPlaceOpenRing::Aromatic;
  // On a ring that still needs its indicated hydrogen a conjunctive suffix
  // may take the nitrogen as well as a ring carbon ("imidazoleacetic acid":
  // imidazol-1-yl- or imidazol-4-ylacetic acid).
  const unsigned row = ParentSuffixRowOf(suffix);
  if (!saturated && AwaitsIndicatedHydrogen(atoms) &&
      (row == ParentSuffix::Conjunctive || row == ParentSuffix::AcetConjunctive))
    return open;
  const std::vector<unsigned> classes = RingPlaceClasses(atoms);
  const FreeRingPlaces free = FreeRingPlacesOf(atoms, classes);
  if (free.alike) return settled;
  // A bridgehead place is the usage of an aromatic system's names; on a
  // saturated one only where the numbering's first place is that bridgehead
  // (decalin's C1 is not: "decalinol" is the 1- or the 2-ol).
  if (free.bridgehead && (!saturated || target->GetExplicitDegree() >= 3)) return settled;
  if (!located) {
    // "thiazolamine" is 2-aminothiazole by usage; on a saturated ring the
    // acetal place is one of several in use ("1,3-dioxolanemethanol": the
    // 2- and the 4-methanol).
    if (!saturated && BetweenTwoRingHeteroatoms(*target, atoms)) return settled;
  } else {
    // The ring atoms the located prefixes name; a locant off the ring
    // (N-, a primed one) leaves the reading as it was; unlocated groups
    // beside them (the ester's) settle nothing.
    // Fusion atoms without a slot of their own take no group: any rank
    // after the others serves.
    std::vector<unsigned> rank(atoms.size(), 0);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      rank[i] = FragmentPositionOf(ring, atoms[i]);
      if (rank[i] == 0 && atoms[i]->GetImplicitHCount() != 0) return settled;
      if (rank[i] == 0) rank[i] = 1000 + static_cast<unsigned>(i);
    }
    std::vector<NamedPlace> named;
    for (const PendingAttachment* list : {scope.pending, scope.resolved})
      for (const PendingAttachment* r = list; r; r = r->next) {
        if (!r->atom || IsUnlocatedRole(r->locant)) continue;
        const XqAtomBase* at = FindAtomByLocant(r->locant, &parent, 1, nullptr, 0);
        const auto found = std::find(atoms.begin(), atoms.end(), at);
        if (!at || found == atoms.end()) return settled;
        named.push_back({static_cast<std::size_t>(found - atoms.begin()), GroupShapeKey(*r->atom)});
      }
    if (!PlacesLeftAreOpen(atoms, rank, named, saturated, hydro ? 1 : 0)) return settled;
  }
  // The N-oxides are named so for the 2-isomer by usage ("pyridinethiol
  // N-oxide" is pyrithione); the rest of the name is read only here.
  return lexer.ScanFor(Word::OXIDE) ? settled : open;
}

}  // namespace XqIUPAC
