// Unlocated prefixes bonded through O, N or S (phenoxy, amino, methylthio)
// do not go to the carbon that already carries the principal group's O, N
// or S: "phenoxyethanol" is 2-phenoxyethanol, no hemiacetal, and
// "dimethylaminoethanol" no hemiaminal. The group goes to the other carbon
// of a two-carbon parent; elsewhere the name fails. Unlocated halogens keep
// off that carbon as well (chloroethanol is 2-chloroethanol, trifluoroethanol
// 2,2,2-): they go to the parent's other carbons where those leave one
// reading, a single carbon or every hydrogen of them taken
// (hexafluoropropan-2-ol); elsewhere the name fails. Two unlocated groups
// on O, N or S on ethane take one carbon each, as the halogens do:
// dimethoxyethane is 1,2-dimethoxyethane, no acetal.
#include <algorithm>
#include <span>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsLinkHeteroatom(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 7 || z == 8 || z == 16;
}

// The sulfur of a sulfonic or sulfinic acid group, its anion or ester:
// S=O beside a singly bonded O. Beside an OH it makes no hemiacetal
// ("1-hydroxyethanesulfonic acid" has both groups on C1).
bool IsSulfurAcidCentre(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 16) return false;
  bool oxo = false;
  bool acidOxygen = false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    const XqChem::XqBondBase* bond = atom.GetBond(&nbr);
    if (nbr.GetAtomicNum() != 8 || !bond) continue;
    if (bond->GetOrder() == 2) oxo = true;
    if (bond->GetOrder() == 1) acidOxygen = true;
  }
  return oxo && acidOxygen;
}

// A carbon with a singly bonded O, N or S that ends there (OH, NH2, SH).
bool CarriesHeteroGroup(const XqAtomBase& carbon) {
  if (carbon.GetAtomicNum() != 6) return false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) {
    const XqChem::XqBondBase* bond = carbon.GetBond(&nbr);
    if (IsLinkHeteroatom(nbr) && bond && bond->GetOrder() == 1 && nbr.GetExplicitDegree() == 1 &&
        nbr.GetImplicitHCount() > 0)
      return true;
  }
  return false;
}

// The hydrogens of atom that a group may take.
unsigned FreeHydrogens(const XqAtomBase& atom, const XqAtomBase* excluded, unsigned reserved) {
  const unsigned h = atom.GetImplicitHCount();
  if (&atom != excluded) return h;
  return h > reserved ? h - reserved : 0;
}

// A waiting OH, NH2 or SH group (the suffix of ethanol, hydroxy, amino).
bool IsHeteroGroup(const XqAtomBase& atom) {
  return IsLinkHeteroatom(atom) && atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() > 0;
}

// The carbons that carry an OH, NH2 or SH or will take one of the list's
// unlocated ones; whether the usual placement of the list (the first-with-
// hydrogens roles, then the most-hydrogens role) puts a halogen on one. The
// hydrogens it takes are given back.
bool UsualPlaceMeetsHeteroCarbon(Fragment& fragment, const PendingAttachment* list,
                                 const XqAtomBase* excluded, unsigned reserved,
                                 std::vector<XqAtomBase*>& heteroCarbons) {
  std::vector<XqAtomBase*> taken;
  bool meets = false;
  for (const bool most : {false, true}) {
    for (const PendingAttachment* r = list; r && !meets; r = r->next) {
      if (!r->atom || !IsUnlocatedRole(r->locant) || (r->locant == Role::MostHydrogens) != most)
        continue;
      XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, r->kind, excluded, reserved);
      if (!atom || atom->GetImplicitHCount() == 0) break;
      const bool hetero =
          CarriesHeteroGroup(*atom) ||
          std::find(heteroCarbons.begin(), heteroCarbons.end(), atom) != heteroCarbons.end();
      if (IsHeteroGroup(*r->atom)) {
        if (!hetero) heteroCarbons.push_back(atom);
      } else {
        meets = hetero;
      }
      atom->SetImplicitHCount(atom->GetImplicitHCount() - 1);
      taken.push_back(atom);
    }
  }
  for (XqAtomBase* atom : taken) atom->SetImplicitHCount(atom->GetImplicitHCount() + 1);
  return meets;
}

}  // namespace

bool PlaceHalogensOffHeteroCarbon(XqChem::XqMolBase& mol, Fragment& fragment,
                                  PendingAttachment* list, const XqAtomBase* excluded,
                                  unsigned reserved) {
  // Only a list whose other unlocated groups are OH, NH2 or SH.
  unsigned count = 0;
  unsigned heteroGroups = 0;
  unsigned element = 0;
  bool mixed = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind > 3 || !IsUnlocatedRole(r->locant)) continue;
    if (r->kind == 1 && IsHeteroGroup(*r->atom)) {
      ++heteroGroups;
      continue;
    }
    if (r->kind != 1 || !IsHalogenPrefixAtom(*r->atom)) return true;
    mixed = mixed || (element != 0 && element != r->atom->GetAtomicNum());
    element = r->atom->GetAtomicNum();
    ++count;
  }
  std::vector<XqAtomBase*> heteroCarbons;
  if (count == 0 ||
      !UsualPlaceMeetsHeteroCarbon(fragment, list, excluded, reserved, heteroCarbons)) {
    return true;
  }
  // The parent's carbons, and those without the OH, NH2 or SH.
  std::vector<XqAtomBase*> others;
  unsigned all = 0;
  unsigned room = 0;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom->GetAtomicNum() != 6 ||
        std::find(fragment.m_atoms.begin(), fragment.m_atoms.begin() + i, atom) !=
            fragment.m_atoms.begin() + i) {
      continue;
    }
    const unsigned h = FreeHydrogens(*atom, excluded, reserved);
    all += h;
    if (h == 0 || CarriesHeteroGroup(*atom) ||
        std::find(heteroCarbons.begin(), heteroCarbons.end(), atom) != heteroCarbons.end()) {
      continue;
    }
    others.push_back(atom);
    room += h;
  }
  // Halogens on every hydrogen left (pentafluoroethanol), or no other
  // carbon (chloromethanol): one reading, the usual.
  if (count + heteroGroups >= all || others.empty()) return true;
  const bool oneReading = count <= room && (others.size() == 1 || (count == room && !mixed));
  if (!oneReading) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogen on a parent with OH, NH2 or SH: its position on the parent is not "
        "defined\n");
    return false;
  }
  // Each carbon in turn, as far as its hydrogens go.
  auto carbon = others.begin();
  unsigned left = FreeHydrogens(**carbon, excluded, reserved);
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant) || !IsHalogenPrefixAtom(*r->atom))
      continue;
    while (left == 0) left = FreeHydrogens(**++carbon, excluded, reserved);
    AddBond(mol, *carbon, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
    --left;
  }
  return true;
}

XqAtomBase* AvoidHemiacetalCarbon(XqAtomBase* target, const XqAtomBase& group, unsigned kind) {
  if (!target || kind != 1 || !IsLinkHeteroatom(group) || IsSulfurAcidCentre(group) ||
      !CarriesHeteroGroup(*target))
    return target;
  // Only a two-carbon parent leaves one other place (2-phenoxyethanol); on a
  // longer chain or a ring the position is not defined.
  XqAtomBase* other = nullptr;
  unsigned carbons = 0;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*target)) {
    if (nbr.GetAtomicNum() != 6) continue;
    ++carbons;
    other = &nbr;
  }
  bool end = other && carbons == 1 && other->GetImplicitHCount() > 0 && !CarriesHeteroGroup(*other);
  if (end) {
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*other))
      if (&nbr != target && nbr.GetAtomicNum() == 6) end = false;
  }
  if (end) return other;
  // A one-carbon parent has no other place (methoxymethanol).
  if (carbons == 0) return target;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated group on O, N or S: its position on the parent is not defined\n");
  return nullptr;
}

XqAtomBase* SpreadLinkedGroupsOnEthane(XqAtomBase* target, const XqAtomBase& group, unsigned kind,
                                       std::span<XqAtomBase* const> linkedCarbons) {
  if (!target || kind != 1 || !IsLinkHeteroatom(group) ||
      std::find(linkedCarbons.begin(), linkedCarbons.end(), target) == linkedCarbons.end()) {
    return target;
  }
  // Only ethane: its other carbon, singly bonded, with a hydrogen free and
  // no group on O, N or S of its own (2,2-dimethoxyethanol keeps its
  // acetal). Longer chains and ethene keep the usual placement.
  XqAtomBase* other = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*target)) {
    if (nbr.GetAtomicNum() != 6) continue;
    if (other) return target;
    other = &nbr;
  }
  if (!other || other->GetImplicitHCount() == 0 || CarriesHeteroGroup(*other) ||
      std::find(linkedCarbons.begin(), linkedCarbons.end(), other) != linkedCarbons.end()) {
    return target;
  }
  const XqChem::XqBondBase* bond = target->GetBond(other);
  if (!bond || bond->GetOrder() != 1) return target;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*other)) {
    if (&nbr == target) continue;
    if (nbr.GetAtomicNum() == 6 || IsLinkHeteroatom(nbr)) return target;
  }
  return other;
}

bool HasOtherOpenChainCarbon(const Fragment& fragment, const XqAtomBase& taken,
                             const XqAtomBase* excluded) {
  if (excluded) return false;  // a substituent (dimethoxypropyl) keeps its reading
  // A saturated carbon: the =CH2 of ethene leaves the ketene acetal
  // (dimethoxyethene) as it reads.
  auto saturated = [](const XqAtomBase& atom) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom))
      if (b.GetOrder() != 1) return false;
    return true;
  };
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (atom && atom != &taken && atom->GetAtomicNum() == 6 && atom->GetImplicitHCount() > 0 &&
        !AtomOnRing(*atom) && !CarriesHeteroGroup(*atom) && saturated(*atom)) {
      return true;
    }
  }
  return false;
}

bool ParentCarbonsOffRing(const Fragment& fragment, std::vector<const XqAtomBase*>& carbons,
                          bool otherElements) {
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    if (atom->GetFormalCharge() != 0 || AtomOnRing(*atom)) return false;
    if (atom->GetAtomicNum() != 6) {
      if (otherElements) continue;
      return false;
    }
    if (std::find(carbons.begin(), carbons.end(), atom) == carbons.end()) carbons.push_back(atom);
  }
  return true;
}

bool IsBareAlkaneChain(const Fragment& fragment, const PendingAttachment* list) {
  // Nothing but the two waiting groups.
  unsigned records = 0;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (r->atom) ++records;
  if (records != 2) return false;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 3) return false;
  // Single bonds between the chain's own carbons, or to a group of the
  // list already placed, and no ring.
  auto ofList = [list](const XqAtomBase* atom) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom == atom) return true;
    return false;
  };
  for (const XqAtomBase* atom : carbons) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      const bool own = std::find(carbons.begin(), carbons.end(), nbr) != carbons.end();
      if (b.GetOrder() != 1 || !(own || ofList(nbr)) || (own && LiesOnRing(b))) return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
