// One unlocated group on a trivially named chain acid or on its amide,
// nitrile, aldehyde, anhydride, ester or salt. The trivial name fixes the
// chain but not the carbon of the group: "aminocaproic acid" is sold as
// 6-aminohexanoic acid, "aminobutyric acid" names GABA as often as
// 2-aminobutyric acid, "phenylbutyric acid" is the 4-phenyl drug and
// "aminolevulinic acid" the 5-amino one, while the first free carbon would
// give the 2-substituted acid each time; "chloropropionic acid",
// "chloropropionitrile" and "hydroxybutyraldehyde" are sold as the 2- and
// the 3-isomers, and in "vinyl gamma-aminobutyric acid" (vigabatrin, the
// 4-amino-5-enoic acid) the gamma places the amino group only. Where the
// chain has two or more unlike carbons free, the name fails; where it has
// one (phenylacetic acid) or all are alike (the methyls of pivalic acid)
// it keeps its reading. A plain alkyl never sits where it would lengthen
// the chain, so only the carbons that keep the chain count for it:
// "ethylbutyric acid" and "propylvaleric acid" have one such carbon,
// "methylvaleric acid" (2-, 3- and 4-methyl are all sold) and
// "methylcrotonic acid" (tiglic and 3-methylcrotonic acid) several.
// A cyano group keeps the first carbon on an acid whose free carbons all
// lie on its double bond ("cyanoacrylate" is the 2-cyano ester by long use),
// not on one with a saturated free carbon besides; other groups name no
// carbon there either ("chloroacrylic acid": the 2- and the 3-chloro acid
// are both in use; "chlorocrotonic acid": 2-, 3- or 4-chloro). The =O of "oxo" is
// weighed the same way on the carbons with two hydrogens ("oxobutyric
// acid" is the 2- or the 3-oxo acid). Between the two acid groups of a
// diacid no place of an alkyl lengthens the chain: "methylglutaric acid" is
// sold as the 2- and the 3-methyl acid.
#include "prefixes/chainacidprefix.h"

#include <algorithm>
#include <vector>

#include "prefixes/loneunlocatedprefix.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether carbon has a double or triple bond to another carbon.
bool HasMultipleCarbonBond(const XqAtomBase& carbon) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon))
    if (bond.GetOrder() >= 2 && bond.GetNbr(&carbon)->GetAtomicNum() == 6) return true;
  return false;
}

// Whether group is the carbon of a cyano group.
bool IsCyanoGroup(const XqAtomBase& group) {
  if (group.GetAtomicNum() != 6) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(group))
    if (bond.GetOrder() == 3 && bond.GetNbr(&group)->GetAtomicNum() == 7) return true;
  return false;
}

// A key of a chain carbon by its own hydrogens and its neighbours' shapes.
// The acid carbon has a key of its own: before its group is built (the
// one-word ester, "ethyl methylbutyrate") it would look like the methyl at
// the far end, making C2 and C3 of butyric acid alike.
std::vector<std::vector<unsigned>> ChainCarbonShape(const XqAtomBase& carbon,
                                                    const XqAtomBase* acid) {
  std::vector<std::vector<unsigned>> shape{GroupShapeKey(carbon)};
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon))
    shape.push_back(&nbr == acid ? std::vector<unsigned>{~0u} : GroupShapeKey(nbr));
  std::sort(shape.begin() + 1, shape.end());
  return shape;
}

// The carbons of an acyclic carbon tree from atom (not back to from) on the
// longest path, atom included. budget caps the carbons visited, so that a
// ring cannot loop; 0 once it runs out.
unsigned AcidChainCarbonReach(const XqAtomBase& atom, const XqAtomBase* from, unsigned& budget) {
  if (budget == 0 || --budget == 0) return 0;
  unsigned longest = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == from || nbr.GetAtomicNum() != 6) continue;
    const unsigned reach = AcidChainCarbonReach(nbr, &atom, budget);
    if (reach == 0) return 0;
    longest = std::max(longest, reach);
  }
  return longest + 1;
}

// The carbons from atom to target along the tree (both included), 0 where
// target is not reached within budget.
unsigned AcidChainCarbonDepth(const XqAtomBase& atom, const XqAtomBase* from,
                              const XqAtomBase& target, unsigned& budget) {
  if (&atom == &target) return 1;
  if (budget == 0 || --budget == 0) return 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == from || nbr.GetAtomicNum() != 6) continue;
    if (const unsigned depth = AcidChainCarbonDepth(nbr, &atom, target, budget)) return depth + 1;
  }
  return 0;
}

constexpr unsigned kAcidChainCarbonBudget = 64;

constexpr const char* kChainAcidOpenMessage =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons (6-aminocaproic acid, 4-aminobutyric acid)\n";

// The ways, up to 2, to put copies identical groups on places of the given
// room each, from place i on.
unsigned CopyWays(const std::vector<unsigned>& room, std::size_t i, unsigned copies) {
  if (copies == 0) return 1;
  if (i == room.size()) return 0;
  unsigned ways = 0;
  for (unsigned n = 0; n <= std::min(room[i], copies) && ways < 2; ++n)
    ways += CopyWays(room, i + 1, copies - n);
  return std::min(ways, 2u);
}

// Whether copies of one plain alkyl, all unlocated and the only groups of
// scope from firstAtom on, fit on the carbons of an open-chain acid where
// they keep its chain in more than one way ("dimethylbutyric acid": 2,2,
// 2,3 and 3,3, all sold), or in none and on its free carbons in more than
// one way ("dimethylacrylic acid": 3,3 and 2,3 alike, senecioic and tiglic
// acid). Pivalic ("trimethylacetic") and valproic ("dipropylacetic") acid
// have one way.
bool AlkylCopiesOpen(Fragment& parent, const NameScope& scope, unsigned firstAtom,
                     const XqAtomBase* acidCarbon) {
  const PendingAttachment* first = nullptr;
  unsigned copies = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return false;
      if (r->atom->GetIndex() < firstAtom) continue;
      if (!IsUnlocatedRole(r->locant) || r->kind != 1 || r->gathered) return false;
      if (!first) {
        if (!IsAcyclicAlkylGroup(r->atom)) return false;
        first = r;
      } else if (GroupShapeKey(*r->atom) != GroupShapeKey(*first->atom)) {
        return false;
      }
      ++copies;
    }
  }
  if (copies < 2) return false;
  const XqAtomBase* acid = acidCarbon ? acidCarbon : parent.Slot(1);
  if (!acid || acid->GetAtomicNum() != 6) return false;
  const XqAtomBase* target = FindAtomByLocant(first->locant, &parent, 1, nullptr, 1);
  if (!target || target->GetAtomicNum() != 6) return false;  // an amide's nitrogen
  unsigned budget = kAcidChainCarbonBudget;
  const unsigned chain = AcidChainCarbonReach(*acid, nullptr, budget);
  budget = kAcidChainCarbonBudget;
  const unsigned alkylLength = AcidChainCarbonReach(*first->atom, nullptr, budget);
  if (chain == 0 || alkylLength == 0) return false;
  std::vector<unsigned> room;     // the carbons where the copies keep the chain
  std::vector<unsigned> anyRoom;  // every free carbon
  std::vector<const XqAtomBase*> seen;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = parent.m_atoms[i];
    if (!atom) continue;
    if (AtomOnRing(*atom)) return false;
    if (atom == acid || atom->GetAtomicNum() != 6 || atom->GetImplicitHCount() == 0 ||
        std::find(seen.begin(), seen.end(), atom) != seen.end()) {
      continue;
    }
    seen.push_back(atom);
    anyRoom.push_back(atom->GetImplicitHCount());
    budget = kAcidChainCarbonBudget;
    const unsigned depth = AcidChainCarbonDepth(*acid, nullptr, *atom, budget);
    if (depth == 0 || depth + alkylLength > chain) continue;
    room.push_back(atom->GetImplicitHCount());
  }
  const unsigned ways = CopyWays(room, 0, copies);
  return ways == 2 || (ways == 0 && CopyWays(anyRoom, 0, copies) == 2);
}

}  // namespace

bool ChainAcidPrefixPlaced(Fragment& parent, const NameScope& scope, unsigned firstAtom,
                           bool betweenAcidEnds, const XqAtomBase* acidCarbon, bool toChain) {
  // Copies of one group, or several groups, have their own rules.
  const PendingAttachment* unlocated = LoneUnlocatedPrefix(scope, firstAtom, true);
  if (!unlocated) {
    // The monoacid stems name their acid carbon; a diacid's carbon groups
    // may be its ester groups ("dimethylsuccinate").
    if (!acidCarbon || betweenAcidEnds || !AlkylCopiesOpen(parent, scope, firstAtom, acidCarbon))
      return true;
    XqSystem::XqGlobalErrorHandler.Warning("%s", kChainAcidOpenMessage);
    return false;
  }
  const unsigned bonds = unlocated->kind;
  const XqAtomBase& group = *unlocated->atom;
  // A plain alkyl counts only the carbons where it keeps the chain: the
  // acid carbon starts the chain, whose carbons up to the place and the
  // alkyl's own must not outrun it.
  const bool alkyl = !betweenAcidEnds && IsAcyclicAlkylGroup(unlocated->atom);
  const XqAtomBase* acid = acidCarbon ? acidCarbon : parent.Slot(1);
  if (alkyl && (!acid || acid->GetAtomicNum() != 6)) return true;
  unsigned budget = kAcidChainCarbonBudget;
  const unsigned chain = alkyl ? AcidChainCarbonReach(*acid, nullptr, budget) : 0;
  budget = kAcidChainCarbonBudget;
  const unsigned alkylLength = alkyl ? AcidChainCarbonReach(group, nullptr, budget) : 0;
  if (alkyl && (chain == 0 || alkylLength == 0)) return true;
  const XqAtomBase* target = FindAtomByLocant(unlocated->locant, &parent, bonds, nullptr, 1);
  if (!toChain && (!target || target->GetAtomicNum() != 6)) return true;
  std::vector<const XqAtomBase*> free;
  bool saturatedPlace = false;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = parent.m_atoms[i];
    if (!atom) continue;
    if (AtomOnRing(*atom)) return true;
    if (atom == acidCarbon || atom->GetAtomicNum() != 6 || atom->GetImplicitHCount() < bonds ||
        std::find(free.begin(), free.end(), atom) != free.end()) {
      continue;
    }
    if (alkyl) {
      budget = kAcidChainCarbonBudget;
      const unsigned depth = AcidChainCarbonDepth(*acid, nullptr, *atom, budget);
      if (depth == 0 || depth + alkylLength > chain) continue;
    }
    free.push_back(atom);
    saturatedPlace = saturatedPlace || !HasMultipleCarbonBond(*atom);
  }
  // "cyanoacrylate": the free carbons all on the double bond.
  if (IsCyanoGroup(group) && !saturatedPlace) return true;
  if (free.size() < 2) return true;
  const auto shape = ChainCarbonShape(*free.front(), acidCarbon);
  if (std::all_of(free.begin() + 1, free.end(), [&shape, acidCarbon](const XqAtomBase* atom) {
        return ChainCarbonShape(*atom, acidCarbon) == shape;
      })) {
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning("%s", kChainAcidOpenMessage);
  return false;
}

}  // namespace XqIUPAC
