// Unlocated prefixes bonded through O, N or S (phenoxy, amino, methylthio)
// do not go to the carbon that already carries the principal group's O, N
// or S: "phenoxyethanol" is 2-phenoxyethanol, no hemiacetal, and
// "dimethylaminoethanol" no hemiaminal. The group goes to the other carbon
// of a two-carbon parent; elsewhere the name fails.
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsLinkHeteroatom(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 7 || z == 8 || z == 16;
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

}  // namespace

XqAtomBase* AvoidHemiacetalCarbon(XqAtomBase* target, const XqAtomBase& group, unsigned kind) {
  if (!target || kind != 1 || !IsLinkHeteroatom(group) || !CarriesHeteroGroup(*target))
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

}  // namespace XqIUPAC
