// Unlocated copies of a chain-ending carbon group beside another group of
// an open chain parent, and halogen copies beside its sulfur or phosphorus
// acid group. Copies of a carbon group are read where the carbons with most
// hydrogens take them one way, as on a bare chain ("diacetylacetone" is
// heptane-2,4,6-trione): on ethanol both ends keep hydrogens enough, and
// "diacetylethanol" may be the 1,1-, 1,2- or 2,2-compound, "dicyanoethanol"
// the 1,2- or 2,2-, each a stable compound with the usual valences; two
// groups' copies ("diacetyldicyanoethane") may share the carbons in several
// ways. Halogen copies beside the acid group of "dichloroethanesulfonic
// acid" may take either carbon, the acid's too (chloromethanesulfonic acid
// is stable); so too beside its amide, whose NH takes no halogen. Beside an
// OH, NH2 or SH halogens keep off its carbon (no alpha-halo alcohol or
// amine), which its own rule settles (trichloroethanol is 2,2,2-), and
// three copies that make a trihalomethyl group are placed before this
// check.
#include "prefixes/chaincopiesbesidegroup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/chaincarbongroupcopies.h"
#include "prefixes/chaincopyways.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The group's own atom of a sulfonic, sulfinic or phosphonic acid group (its
// anion, ester, halide or amide): S or P with an oxygen, which a halogen
// could take instead of the chain. amide is set where a nitrogen hangs on
// it ("chloroethanesulfonamide").
bool IsSulfurOrPhosphorusAcidAtom(const XqAtomBase& atom, bool& amide) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 16 && z != 15) return false;
  bool oxygen = false;
  bool nitrogen = false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    nitrogen = nitrogen || nbr.GetAtomicNum() == 7;
    oxygen = oxygen || nbr.GetAtomicNum() == 8;
  }
  amide = nitrogen;
  return oxygen;
}

// A neighbour of a chain carbon outside the chain, for telling the chain's
// two ends apart.
struct SideAtom {
  unsigned element;
  unsigned hydrogens;
  unsigned degree;
  unsigned order;
  auto operator<=>(const SideAtom&) const = default;
};

std::vector<SideAtom> SideAtomsOf(const XqAtomBase& carbon,
                                  const std::vector<const XqAtomBase*>& chain,
                                  const std::vector<const XqAtomBase*>& fixed) {
  std::vector<SideAtom> side;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    const XqAtomBase* nbr = bond.GetNbr(&carbon);
    if (std::find(chain.begin(), chain.end(), nbr) != chain.end()) continue;
    side.push_back(
        {nbr->GetAtomicNum(), nbr->GetImplicitHCount(), nbr->GetExplicitDegree(), bond.GetOrder()});
  }
  for (const XqAtomBase* atom : fixed)
    if (atom == &carbon) side.push_back({0, 0, 0, 0});
  std::sort(side.begin(), side.end());
  return side;
}

// A neighbour that takes carbon groups or halogens itself (the NH of an
// amine or amide): the chain's carbons are not the only places.
bool HasNitrogenPlace(const XqAtomBase& carbon) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon))
    if (nbr.GetAtomicNum() == 7 && nbr.GetImplicitHCount() > 0) return true;
  return false;
}

// A carbon with an OH, NH2 or SH: halogen copies there have their own rule.
bool HasHeteroHydrogenGroup(const XqAtomBase& carbon) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) {
    const unsigned z = nbr.GetAtomicNum();
    if ((z == 7 || z == 8 || z == 16) && nbr.GetImplicitHCount() > 0) return true;
  }
  return false;
}

// Whether copies taken one by one by a carbon with the most hydrogens left
// all fall on carbons that had the most at the start. Where one falls on
// another carbon ("tricyanoethanol": the spread gives the 1,2,2-compound,
// and the 2,2,2-compound matches trichloroethanol) the name has no one
// reading.
bool CopiesStayOnCarbonsWithMostHydrogens(const std::vector<unsigned>& room, unsigned copies) {
  const unsigned most = *std::max_element(room.begin(), room.end());
  std::vector<unsigned> left = room;
  for (unsigned c = 0; c < copies; ++c) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
      if (left[i] > left[best] ||
          (left[i] == left[best] && room[i] == most && room[best] != most)) {
        best = i;
      }
    }
    if (room[best] != most || left[best] == 0) return false;
    --left[best];
  }
  return true;
}

// Whether the copies are more than the carbons with the most hydrogens, so
// that the spread puts two on one carbon ("tricyanoacetone": 1,1,3 by the
// spread, while the 1,1,1-compound matches 1,1,1-trichloroacetone).
bool CopiesShareCarbonWithMostHydrogens(const std::vector<unsigned>& room, unsigned copies) {
  const unsigned most = *std::max_element(room.begin(), room.end());
  return copies > static_cast<unsigned>(std::count(room.begin(), room.end(), most));
}

}  // namespace

ChainCarbonGroupCopies SpreadCopiesBesideGroupOnChain(Fragment& fragment, PendingAttachment* list,
                                                      const XqAtomBase* excluded) {
  constexpr ChainCarbonGroupCopies kNot = ChainCarbonGroupCopies::NotCopies;
  if (excluded || !list) return kNot;
  // Most names have no unlocated copies: leave before the atoms are weighed.
  auto isCopy = [](const PendingAttachment& r) {
    return r.atom && r.multiplied && r.copies >= 2 && !r.suffixCopy && IsUnlocatedRole(r.locant);
  };
  // One halogen beside the acid group may take any carbon as copies do
  // ("chloroethanesulfonic acid": 1- or 2-, and ethephon is the 2-chloro
  // phosphonic acid).
  auto isLoneHalogen = [](const PendingAttachment& r) {
    return r.atom && !r.multiplied && IsUnlocatedRole(r.locant) && IsHalogenPrefixAtom(*r.atom);
  };
  bool anyCopy = false;
  for (const PendingAttachment* r = list; r && !anyCopy; r = r->next)
    anyCopy = isCopy(*r) || isLoneHalogen(*r);
  if (!anyCopy) return kNot;
  // The copies of up to three multiplied groups, in runs of one group's
  // copies; located prefixes and the acid group are fixed places.
  struct Copies {
    unsigned element;
    unsigned degree;
    unsigned copies;
    unsigned count;
  };
  std::array<Copies, 3> groups{};
  unsigned groupCount = 0;
  bool carbonCopies = false;
  bool halogenCopies = false;
  bool acid = false;
  bool hydroxy = false;
  bool lone = false;
  bool amide = false;
  bool nitrogenLocated = false;
  std::vector<const XqAtomBase*> fixed;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    if (r->kind != 1) return kNot;
    const XqAtomBase& atom = *r->atom;
    const bool unlocated = IsUnlocatedRole(r->locant);
    const bool copy = isCopy(*r);
    const bool carbon = copy && IsChainEndingCarbon(atom);
    const bool halogen = copy && !carbon && IsHalogenPrefixAtom(atom);
    if (!copy && isLoneHalogen(*r)) {
      if (groupCount == groups.size()) return kNot;
      groups[groupCount++] = {atom.GetAtomicNum(), atom.GetExplicitDegree(), 1, 1};
      halogenCopies = true;
      lone = true;
      continue;
    }
    if (carbon || halogen) {
      Copies* last = groupCount ? &groups[groupCount - 1] : nullptr;
      if (last && last->element == atom.GetAtomicNum() &&
          last->degree == atom.GetExplicitDegree() && last->copies == r->copies &&
          last->count < last->copies) {
        ++last->count;
        continue;
      }
      if (groupCount == groups.size()) return kNot;
      groups[groupCount++] = {atom.GetAtomicNum(), atom.GetExplicitDegree(), r->copies, 1};
      carbonCopies = carbonCopies || carbon;
      halogenCopies = halogenCopies || halogen;
      continue;
    }
    // A group of its own that could take the copies (an NH) leaves more
    // places than the chain's.
    if (atom.GetAtomicNum() == 7 && atom.GetImplicitHCount() > 0) return kNot;
    // A group on the amide's nitrogen ("N-methylchloroethanesulfonamide")
    // takes no carbon of the chain.
    if (LocantFamilyOf(r->locant) == LocantFamily::N) {
      nitrogenLocated = true;
      continue;
    }
    // The OH or SH of the suffix ("-ol", "-thiol") waits for the first
    // carbon, as the acid group does.
    const bool heteroGroup = atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() > 0 &&
                             (atom.GetAtomicNum() == 8 || atom.GetAtomicNum() == 16);
    const bool suffixGroup = unlocated && heteroGroup && !r->multiplied && !hydroxy;
    bool amideGroup = false;
    const bool acidGroup = unlocated && IsSulfurOrPhosphorusAcidAtom(atom, amideGroup);
    if (!acidGroup && !suffixGroup && !IsPlainNumericLocant(r->locant)) return kNot;
    acid = acid || acidGroup;
    amide = amide || (acidGroup && amideGroup);
    hydroxy = hydroxy || heteroGroup;
    const XqAtomBase* place = FindAtomByLocant(r->locant, &fragment, 1, nullptr, 0);
    if (!place) return kNot;
    fixed.push_back(place);
  }
  if (groupCount == 0 || (!carbonCopies && !acid) || (halogenCopies && hydroxy)) return kNot;
  if (lone && (groupCount != 1 || !acid)) return kNot;
  // Beside an amide only halogens: its NH may take carbon groups as well.
  if ((nitrogenLocated && !amide) || (amide && carbonCopies)) return kNot;
  for (unsigned g = 0; g < groupCount; ++g)
    if (groups[g].count != groups[g].copies) return kNot;
  // The parent: an unbranched chain of carbons off any ring, with no other
  // atom of its own that takes groups (the N of an amine or amide).
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, true) || carbons.size() < 2) return kNot;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (atom && atom->GetAtomicNum() != 6 && atom->GetAtomicNum() != 8 &&
        atom->GetAtomicNum() != 16) {
      return kNot;
    }
  }
  const std::vector<const XqAtomBase*> chain = ChainInOrder(carbons);
  if (chain.empty()) return kNot;
  std::vector<unsigned> room;
  room.reserve(chain.size());
  bool beside = groupCount > 1 || !fixed.empty();
  for (const XqAtomBase* atom : chain) {
    if (HasNitrogenPlace(*atom) || (halogenCopies && HasHeteroHydrogenGroup(*atom))) return kNot;
    const auto taken = static_cast<unsigned>(std::count(fixed.begin(), fixed.end(), atom));
    if (taken > atom->GetImplicitHCount()) return kNot;
    room.push_back(atom->GetImplicitHCount() - taken);
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (std::find(chain.begin(), chain.end(), &nbr) == chain.end()) beside = true;
  }
  for (const XqAtomBase* atom : fixed)
    if (std::find(chain.begin(), chain.end(), atom) == chain.end()) return kNot;
  // A bare chain with one group's copies has its own rules.
  if (!beside) return kNot;
  // Alike from both ends: hydrogens, the bonds between the carbons and what
  // each carbon carries.
  bool mirrored = ChainReadsAlikeBothWays(chain, room);
  for (std::size_t i = 0, j = chain.size() - 1; mirrored && i < j; ++i, --j)
    mirrored = SideAtomsOf(*chain[i], chain, fixed) == SideAtomsOf(*chain[j], chain, fixed);
  std::array<unsigned, 3> counts{};
  for (unsigned g = 0; g < groupCount; ++g) counts[g] = groups[g].copies;
  // Halogen copies have no most-hydrogens reading beside the acid group.
  const CopySpread spread = halogenCopies ? CopySpread::AnyPlaces : CopySpread::MostHydrogensFirst;
  if (CopyArrangements(room, std::span<const unsigned>(counts.data(), groupCount), mirrored,
                       spread) > 1) {
    return lone ? ChainCarbonGroupCopies::OpenPrefix : ChainCarbonGroupCopies::Open;
  }
  // One group's copies that the carbons with most hydrogens take one way
  // wait for those carbons ("diacetylacetone" is heptane-2,4,6-trione).
  if (groupCount != 1 || halogenCopies) return kNot;
  if (!CopiesStayOnCarbonsWithMostHydrogens(room, groups[0].copies))
    return ChainCarbonGroupCopies::Open;
  if (CopiesShareCarbonWithMostHydrogens(room, groups[0].copies) &&
      CopyArrangements(room, std::span<const unsigned>(counts.data(), 1), mirrored,
                       CopySpread::AnyPlaces) > 1) {
    return ChainCarbonGroupCopies::Open;
  }
  for (PendingAttachment* r = list; r; r = r->next)
    if (r->atom && r->multiplied && IsUnlocatedRole(r->locant) && IsChainEndingCarbon(*r->atom))
      r->locant = Role::MostHydrogens;
  return ChainCarbonGroupCopies::Spread;
}

}  // namespace XqIUPAC
