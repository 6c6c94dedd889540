// Unlocated groups before an acid ending with more than one place on its
// group. Acetamide has one nitrogen, and its unlocated alkyls alkylate it;
// acetohydrazide has two unlike nitrogens, acetohydroxamic acid a nitrogen
// and an oxygen, acetamidoxime and acetohydrazonamide two ends as well, and
// "methylacetohydrazide" names none of them: the N- and the N'-methyl
// hydrazides are both sold. On the acetyl carbon the methyl would make
// another acid's hydrazide (propanehydrazide), which no one names so; on
// the carbons of a longer acid it leaves the nitrogens open. So the name
// fails where the usual place is one of these nitrogens or oxygens, or a
// carbon of the acid for a plain alkyl, or the formyl carbon for any carbon
// group ("phenylformohydrazide" is no benzohydrazide). An amidine's two
// nitrogens are one place (the N- and N'-methyl amidines are tautomers),
// so there only the carbons count. Groups that take the acid's carbons by
// usage keep them ("chloroacetohydrazide", "phenylacetohydrazide"), and so
// do copies of one alkyl that take every hydrogen of them
// ("trimethylacetohydrazide", pivalic hydrazide).
#include "prefixes/acylgroupplaces.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

constexpr unsigned kMaxGroupAtoms = 8;

// The atoms of the acid's characteristic group: the heteroatoms reached
// from the acyl carbon through heteroatoms alone. Those with a hydrogen are
// places for a group, but for the acid's OH or SH on the acyl carbon, whose
// group a name gives as an ester (methyl acetimidate).
struct AcylGroupAtoms {
  std::array<const XqAtomBase*, kMaxGroupAtoms> atoms{};
  unsigned count = 0;
  unsigned places = 0;
  unsigned acidAtoms = 0;
  bool amidine = false;

  bool Holds(const XqAtomBase* atom) const {
    return std::find(atoms.begin(), atoms.begin() + count, atom) != atoms.begin() + count;
  }
};

AcylGroupAtoms GroupAtomsOf(const XqAtomBase& acyl) {
  AcylGroupAtoms group;
  for (unsigned i = 0; i <= group.count && i < kMaxGroupAtoms; ++i) {
    const XqAtomBase& from = i == 0 ? acyl : *group.atoms[i - 1];
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(from)) {
      if (nbr.GetAtomicNum() == 6 || nbr.GetAtomicNum() == 1 || group.Holds(&nbr)) continue;
      if (group.count == kMaxGroupAtoms) return group;
      group.atoms[group.count++] = &nbr;
      if (nbr.GetImplicitHCount() == 0) continue;
      if (i == 0 && nbr.GetAtomicNum() != 7) ++group.acidAtoms;
      else ++group.places;
    }
  }
  // An amidine: its two nitrogens on the acyl carbon, and nothing else.
  unsigned nitrogens = 0;
  for (unsigned i = 0; i < group.count; ++i) {
    const XqAtomBase* atom = group.atoms[i];
    if (atom->GetAtomicNum() == 7 && acyl.GetBond(atom) && atom->GetImplicitHCount() > 0)
      ++nitrogens;
  }
  group.amidine = group.count == 2 && nitrogens == 2;
  return group;
}

// The acyl carbon of the parent's first nitrogen, where no caller names it;
// none for a ring's nitrogen (a cyclic hydrazide has rules of its own).
const XqAtomBase* AcylOfNitrogen(const Fragment& parent) {
  if (!parent.m_nAtom || AtomOnRing(*parent.m_nAtom)) return nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*parent.m_nAtom))
    if (nbr.GetAtomicNum() == 6) return &nbr;
  return nullptr;
}

// The hydrogens of the acid's carbons other than the acyl carbon.
unsigned AcidCarbonHydrogens(const Fragment& parent, const XqAtomBase& acyl) {
  unsigned hydrogens = 0;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = parent.m_atoms[i];
    if (!atom || atom == &acyl || atom->GetAtomicNum() != 6) continue;
    if (std::find(parent.m_atoms.begin(), parent.m_atoms.begin() + i, atom) !=
        parent.m_atoms.begin() + i)
      continue;
    hydrogens += atom->GetImplicitHCount();
  }
  return hydrogens;
}

}  // namespace

bool AcylGroupPrefixesPlaced(Fragment& parent, const NameScope& scope, const XqAtomBase* acyl) {
  if (!scope.pending && !scope.resolved) return true;
  if (!acyl) acyl = AcylOfNitrogen(parent);
  if (!acyl || acyl->GetAtomicNum() != 6) return true;
  const AcylGroupAtoms group = GroupAtomsOf(*acyl);
  // An amide or an acid: one place, which the rules of amides and acids give.
  if (group.places + group.acidAtoms < 2) return true;
  const bool nitrogensOpen = group.places >= 2 && !group.amidine;
  const PendingAttachment* first = nullptr;
  unsigned onCarbons = 0;
  bool oneShape = true;
  bool open = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r && !open; r = r->next) {
      if (!r->atom || r->kind != 1 || r->gathered || !IsUnlocatedRole(r->locant)) continue;
      const XqAtomBase* target = FindAtomByLocant(r->locant, &parent, 1, nullptr, 1);
      if (!target) continue;
      if (target->GetAtomicNum() != 6) {
        open = nitrogensOpen && group.Holds(target);
      } else if (target == acyl) {
        open = r->atom->GetAtomicNum() == 6;
      } else if (IsAcyclicAlkylGroup(r->atom) || IsHaloalkylGroup(r->atom)) {
        if (!first) first = r;
        else if (oneShape) oneShape = GroupShapeKey(*r->atom) == GroupShapeKey(*first->atom);
        ++onCarbons;
      }
    }
  }
  if (!open && onCarbons == 0) return true;
  if (!open && oneShape && onCarbons == AcidCarbonHydrogens(parent, *acyl)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated group before a hydrazide, amidine, hydroxamic or imidic acid, amidoxime or "
      "amidrazone: on which of its nitrogens or oxygens, or on which carbon of the acid (where "
      "an alkyl may lengthen the chain), is not named (write N'-methylacetohydrazide or "
      "2-methylpropanehydrazide)\n");
  return false;
}

}  // namespace XqIUPAC
