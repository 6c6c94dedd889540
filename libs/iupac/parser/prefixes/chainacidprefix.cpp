// One unlocated group on a trivially named chain acid. The trivial name
// fixes the chain but not the carbon of the group: "aminocaproic acid" is
// sold as 6-aminohexanoic acid, "aminobutyric acid" names GABA as often as
// 2-aminobutyric acid, "phenylbutyric acid" is the 4-phenyl drug and
// "aminolevulinic acid" the 5-amino one, while the first free carbon would
// give the 2-substituted acid each time; "chloropropionic acid" and
// "hydroxybutyric acid" are sold as the 2- and the 3-isomers, and in
// "vinyl gamma-aminobutyric acid" (vigabatrin, the 4-amino-5-enoic acid)
// the gamma places the amino group only. Where the chain has two or more
// unlike carbons free, the name fails; where it has one (phenylacetic acid)
// or all are alike (the methyls of pivalic acid) it keeps its reading, and
// so do plain alkyls, which the chain-length rule keeps off the far carbons
// ("ethylbutyric acid"), and groups other than amino and ring groups on an
// unsaturated acid ("cyanoacrylate" is the 2-cyano ester by long use).
// The =O of "oxo" is weighed the same way on the carbons with two
// hydrogens ("oxobutyric acid" is the 2- or the 3-oxo acid). Between the
// two acid groups of a diacid no place of an alkyl lengthens the chain:
// "methylglutaric acid" is sold as the 2- and the 3-methyl acid.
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

// A key of a chain carbon by its own hydrogens and its neighbours' shapes.
std::vector<std::vector<unsigned>> ChainCarbonShape(const XqAtomBase& carbon) {
  std::vector<std::vector<unsigned>> shape{GroupShapeKey(carbon)};
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) shape.push_back(GroupShapeKey(nbr));
  std::sort(shape.begin() + 1, shape.end());
  return shape;
}

}  // namespace

bool ChainAcidPrefixPlaced(Fragment& parent, const NameScope& scope, unsigned firstAtom,
                           bool betweenAcidEnds) {
  // Copies of one group, or several groups, have their own rules.
  const PendingAttachment* unlocated = LoneUnlocatedPrefix(scope, firstAtom, true);
  if (!unlocated || (!betweenAcidEnds && IsAcyclicAlkylGroup(unlocated->atom))) return true;
  const unsigned bonds = unlocated->kind;
  // On an unsaturated acid only amino and ring groups: "cyanoacrylate" is
  // the 2-cyano ester by long use.
  const XqAtomBase& group = *unlocated->atom;
  const bool aminoOrRing = group.GetAtomicNum() == 7 || AtomOnRing(group);
  const XqAtomBase* target = FindAtomByLocant(unlocated->locant, &parent, bonds, nullptr, 1);
  if (!target || target->GetAtomicNum() != 6) return true;
  std::vector<const XqAtomBase*> free;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = parent.m_atoms[i];
    if (!atom) continue;
    if (AtomOnRing(*atom)) return true;
    if (!aminoOrRing && HasMultipleCarbonBond(*atom)) return true;
    if (atom->GetAtomicNum() == 6 && atom->GetImplicitHCount() >= bonds &&
        std::find(free.begin(), free.end(), atom) == free.end()) {
      free.push_back(atom);
    }
  }
  if (free.size() < 2) return true;
  const auto shape = ChainCarbonShape(*free.front());
  if (std::all_of(free.begin() + 1, free.end(),
                  [&shape](const XqAtomBase* atom) { return ChainCarbonShape(*atom) == shape; })) {
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
      "carbons (6-aminocaproic acid, 4-aminobutyric acid)\n");
  return false;
}

}  // namespace XqIUPAC
