// Builds the fragment of one token-table row from its compiled form: a
// recipe written atom by atom, a one-atom or chain fragment, or a builder's
// fragment with a list of edits.
#include "tokenrows.h"

#include <array>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"

namespace XqIUPAC {
namespace TokenRows {

namespace {

using XqChem::XqBondBase;

// Groups are small: the largest group joined by a row has a dozen atoms.
constexpr std::size_t kMaxGroupAtoms = 64;
// Edits name the slots of their base fragment up to this number.
constexpr std::size_t kMaxBaseSlots = 32;

constexpr unsigned kAtomStereoKind = 57;
constexpr unsigned kBondStereoKind = 64;

// Records an existing atom under the labels of an atom record.
void ApplyLabels(Fragment& frag, XqAtomBase* atom, const NotationAtom& labels) {
  if (labels.slot) {
    frag.GrowSlots(labels.slot);
    frag.SetSlot(labels.slot, atom);
  }
  if (labels.primedSlot) {
    if (labels.primedSlot > frag.m_primedAtoms.size())
      frag.m_primedAtoms.resize(labels.primedSlot, nullptr);
    frag.m_primedAtoms[labels.primedSlot - 1] = atom;
  }
  for (std::uint16_t k = 0; k < labels.keyCount; ++k) frag.SetLocant(kKeys[labels.firstKey + k], atom);
  if (labels.flags & RowFlag::NAtom) frag.m_nAtom = atom;
  if (labels.flags & RowFlag::NPrimeAtom) frag.m_nPrimeAtom = atom;
  if (labels.flags & RowFlag::GroupAtom1) frag.m_groupAtom1 = atom;
  if (labels.flags & RowFlag::GroupAtom2) frag.m_groupAtom2 = atom;
  if (labels.flags & RowFlag::Preferred) frag.m_preferredAtom = atom;
}

// Creates a group and joins its first atom to target. The hydrogens and
// charge written for the group's first atom are those after the join, so
// only target loses hydrogens to it.
void AttachGroup(XqMolBase& mol, Fragment& frag, XqAtomBase* target, const NotationRow& group,
                 unsigned order, bool plain) {
  std::array<XqAtomBase*, kMaxGroupAtoms> made{};
  if (group.atomCount == 0 || group.atomCount > made.size()) return;
  frag.GrowSlots(group.slotCount);
  BuildNotationRow(mol, group, &frag, made.data());
  XqAtomBase* first = made[0];
  if (plain) {
    mol.NewBond(target, first, order);
  } else {
    AddBond(mol, target, first, order);
    first->SetImplicitHCount(group.atoms[0].hydrogens);
    first->SetFormalCharge(group.atoms[0].charge);
  }
}

FragmentPtr BuildBase(XqMolBase& mol, const Row& row) {
  const auto n = static_cast<std::uint32_t>(row.a1);
  const auto m = static_cast<std::uint32_t>(row.a2);
  switch (row.a0) {
    case kBaseBenzene:
      return BuildBenzeneRing(mol, n);
    case kBaseChain:
      return BuildCarbonChain(mol, n, m != 0);
    case kBaseCarbocycle:
      return BuildCarbocycle(mol, n);
    case kBaseAromaticCycle:
      return BuildAromaticCycle(mol, n);
    case kBaseParent:
      return BuildParentRing(mol, n, m);
    case kBaseIndole:
      return BuildIndoleRing(mol, n);
    case kBaseChromene:
      return BuildChromeneRing(mol, n);
    case kBaseNaphthalene:
      return BuildNaphthaleneRing(mol, n);
    case kBaseBornane:
      return BuildBornaneRing(mol);
    case kBaseMenthane:
      return BuildMenthaneParent(mol, n);
    case kBaseCymene:
      return BuildCymeneParent(mol, n);
    case kBasePhenazine:
      return BuildPhenazineRing(mol, n);
    case kBaseFragment:
      return BuildFragment(mol, n);
    default:
      return nullptr;
  }
}

// Applies the row's edits to its base fragment. Targets are the atoms that
// stood in the base's slots (and its g1) when the builder returned it, so
// moving another atom into a slot does not change what a later edit means.
// False when a builder that an edit calls gives nothing.
bool ApplyChanges(XqMolBase& mol, Fragment& frag, const Row& row) {
  std::array<XqAtomBase*, kMaxBaseSlots + 1> base{};
  base[0] = frag.m_groupAtom1;
  for (std::uint32_t k = 1; k <= kMaxBaseSlots && k <= frag.SlotCount(); ++k) base[k] = frag.Slot(k);

  for (std::uint16_t i = 0; i < row.opCount; ++i) {
    const ChangeOp& op = kChangeOps[row.firstOp + i];
    XqAtomBase* target = op.target <= kMaxBaseSlots ? base[op.target] : nullptr;
    if (!target) continue;
    switch (op.op) {
      case kOpElement:
        target->SetAtomicNum(static_cast<unsigned>(op.a));
        break;
      case kOpHydrogens:
        target->SetImplicitHCount(static_cast<unsigned>(op.a));
        break;
      case kOpCharge:
        target->SetFormalCharge(op.a);
        break;
      case kOpMarks:
        ApplyLabels(frag, target, kAtoms[op.a]);
        break;
      case kOpAttach:
      case kOpAttachPlain:
        AttachGroup(mol, frag, target, kRecipes[op.a], static_cast<unsigned>(op.b),
                    op.op == kOpAttachPlain);
        break;
      case kOpGroup: {
        XqAtomBase* group = BuildSubstituent(mol, static_cast<unsigned>(op.a));
        if (!group) return false;
        AddBond(mol, target, group, 1);
        break;
      }
      case kOpBondOrder: {
        XqAtomBase* other =
            op.a >= 0 && static_cast<std::size_t>(op.a) <= kMaxBaseSlots ? base[op.a] : nullptr;
        if (XqBondBase* bond = other ? target->GetBond(other) : nullptr)
          bond->SetOrder(static_cast<unsigned>(op.b));
        break;
      }
      default:
        break;
    }
  }
  return true;
}

XqAtomBase* OxygenNeighbour(const XqAtomBase& atom) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8) return &nbr;
  return nullptr;
}

void ApplyStereo(const Fragment& frag, const Row& row) {
  for (std::uint16_t i = 0; i < row.stereoCount; ++i) {
    const StereoRecord& rec = kStereo[row.firstStereo + i];
    XqAtomBase* atom = frag.Slot(rec.slot1);
    if (!atom) continue;
    std::vector<XqAtomBase*> nbrs;
    nbrs.reserve(rec.nbrCount);
    for (std::uint8_t k = 0; k < rec.nbrCount; ++k) {
      const int ref = rec.nbrs[k];
      nbrs.push_back(ref < 0 ? OxygenNeighbour(*atom) : frag.Slot(static_cast<std::uint32_t>(ref)));
    }
    if (rec.isBond) {
      XqAtomBase* other = frag.Slot(rec.slot2);
      if (XqBondBase* bond = other ? atom->GetBond(other) : nullptr)
        bond->SetStereo(nbrs, kBondStereoKind, rec.value);
    } else {
      atom->SetStereo(nbrs, kAtomStereoKind, rec.value);
    }
  }
}

}  // namespace

int FindCode(const CodeTable& table, unsigned code) {
  std::size_t lo = 0, hi = table.count;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (table.entries[mid].code < code) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo < table.count && table.entries[lo].code == code ? table.entries[lo].index : -1;
}

FragmentPtr BuildRow(XqMolBase& mol, const Row& row) {
  FragmentPtr frag;
  switch (row.kind) {
    case kRowNotation:
    case kRowAminoAcid:
      frag = BuildNotationFragment(mol, kRecipes[row.a0]);
      break;
    case kRowAcid: {
      frag = BuildNotationFragment(mol, kRecipes[row.a0]);
      // The carboxyl OH of the acid word on the carbonyl carbon.
      XqAtomBase* oxygen = mol.NewAtom(8);
      AddBond(mol, frag->m_groupAtom1, oxygen, 1);
      oxygen->SetImplicitHCount(1);
      break;
    }
    case kRowAtom:
      frag = BuildOneAtomFragment(mol, static_cast<unsigned>(row.a0));
      break;
    case kRowChain:
      frag = BuildCarbonChain(mol, static_cast<std::uint32_t>(row.a0), false);
      break;
    case kRowBase:
      frag = BuildBase(mol, row);
      if (frag && !ApplyChanges(mol, *frag, row)) frag.reset();
      break;
    default:
      break;
  }
  if (!frag) return nullptr;
  frag->m_searchCount = frag->SlotCount();
  ApplyStereo(*frag, row);
  return frag;
}

}  // namespace TokenRows
}  // namespace XqIUPAC
