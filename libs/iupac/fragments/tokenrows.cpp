// Builds the fragment of one token-table row from its compiled form: a
// recipe written atom by atom, a one-atom or chain fragment, or a builder's
// fragment with a list of edits.
#include "tokenrows.h"

#include <array>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"

namespace XqIUPAC {
namespace TokenRows {

namespace {

using XqChem::XqBondBase;

// Recipes are small: the largest table row has fewer than sixty atoms.
constexpr std::size_t kMaxRecipeAtoms = 64;
// Edits name the slots of their base fragment up to this number.
constexpr std::size_t kMaxBaseSlots = 32;

constexpr unsigned kAtomStereoKind = 57;
constexpr unsigned kBondStereoKind = 64;

void ApplyMark(Fragment& frag, XqAtomBase* atom, const RowMark& mark) {
  switch (mark.kind) {
    case kMarkSlot:
      if (mark.value > frag.SlotCount()) frag.GrowSlots(mark.value);
      frag.SetSlot(mark.value, atom);
      break;
    case kMarkPrimed:
      if (mark.value > frag.m_primedAtoms.size()) frag.m_primedAtoms.resize(mark.value, nullptr);
      frag.m_primedAtoms[mark.value - 1] = atom;
      break;
    case kMarkKey:
      frag.SetLocant(mark.value, atom);
      break;
    case kMarkNAtom:
      frag.m_nAtom = atom;
      break;
    case kMarkNPrimeAtom:
      frag.m_nPrimeAtom = atom;
      break;
    case kMarkGroup1:
      frag.m_groupAtom1 = atom;
      break;
    case kMarkGroup2:
      frag.m_groupAtom2 = atom;
      break;
    case kMarkPreferred:
      frag.m_preferredAtom = atom;
      break;
    default:
      break;
  }
}

void ApplyMarks(Fragment& frag, XqAtomBase* atom, std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) ApplyMark(frag, atom, kMarks[first + i]);
}

// Creates the recipe's atoms (element, mass number, aromatic flag, integer
// type) and its inner bonds; hydrogens, charges and marks come later.
void MakeSkeleton(XqMolBase& mol, const Recipe& recipe,
                  std::array<XqAtomBase*, kMaxRecipeAtoms>& atoms) {
  for (std::uint16_t i = 0; i < recipe.atomCount && i < kMaxRecipeAtoms; ++i) {
    const RowAtom& spec = kAtoms[recipe.firstAtom + i];
    XqAtomBase* atom = mol.NewAtom(spec.z);
    if (spec.isotope) atom->SetIsotope(spec.isotope);
    if (spec.aromatic) atom->SetAromatic(true);
    if (spec.intType) atom->SetIntType(static_cast<int>(spec.intType));
    atoms[i] = atom;
  }
  for (std::uint16_t i = 0; i < recipe.bondCount; ++i) {
    const RowBond& spec = kBonds[recipe.firstBond + i];
    XqBondBase* bond = mol.NewBond(atoms[spec.a], atoms[spec.b], spec.order);
    if (spec.aromatic) bond->SetAromatic(true);
  }
}

// The hydrogens, charges and fragment records of the recipe's atoms.
void FinishAtoms(Fragment& frag, const Recipe& recipe,
                 const std::array<XqAtomBase*, kMaxRecipeAtoms>& atoms) {
  for (std::uint16_t i = 0; i < recipe.atomCount && i < kMaxRecipeAtoms; ++i) {
    const RowAtom& spec = kAtoms[recipe.firstAtom + i];
    atoms[i]->SetImplicitHCount(spec.hydrogens);
    atoms[i]->SetFormalCharge(spec.charge);
    ApplyMarks(frag, atoms[i], spec.firstMark, spec.markCount);
  }
}

// Creates a group and joins its first atom to target. The group's own
// hydrogens and charges are set after the join, so only target loses
// hydrogens to it.
void AttachRecipe(XqMolBase& mol, Fragment& frag, XqAtomBase* target, const Recipe& recipe,
                  unsigned order, bool plain) {
  std::array<XqAtomBase*, kMaxRecipeAtoms> atoms{};
  MakeSkeleton(mol, recipe, atoms);
  if (plain) {
    mol.NewBond(target, atoms[0], order);
  } else {
    AddBond(mol, target, atoms[0], order);
  }
  FinishAtoms(frag, recipe, atoms);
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
        ApplyMarks(frag, target, static_cast<std::uint32_t>(op.a), static_cast<std::uint32_t>(op.b));
        break;
      case kOpAttach:
      case kOpAttachPlain:
        AttachRecipe(mol, frag, target, kRecipes[op.a], static_cast<unsigned>(op.b),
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

FragmentPtr BuildRecipe(XqMolBase& mol, const Recipe& recipe) {
  auto frag = std::make_unique<Fragment>(recipe.slotCount);
  if (recipe.primedCount) frag->m_primedAtoms.assign(recipe.primedCount, nullptr);
  std::array<XqAtomBase*, kMaxRecipeAtoms> atoms{};
  MakeSkeleton(mol, recipe, atoms);
  FinishAtoms(*frag, recipe, atoms);
  frag->m_searchCount = frag->SlotCount();
  return frag;
}

FragmentPtr BuildRow(XqMolBase& mol, const Row& row) {
  FragmentPtr frag;
  switch (row.kind) {
    case kRowNotation:
    case kRowAminoAcid:
      frag = BuildRecipe(mol, kRecipes[row.a0]);
      break;
    case kRowAcid: {
      frag = BuildRecipe(mol, kRecipes[row.a0]);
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
