// Ester groups placed by the locants of the acid groups they esterify. CAS
// index names of partial and mixed esters locate each ester group by its
// acid group ("butanedioic acid, 2-hydroxy-, 4-methyl ester", "1,2-benzene-
// dicarboxylic acid, 1-butyl 2-(phenylmethyl) ester"); read as prefixes of
// the acid the groups would land on the acid's carbons.
#include "salts/acidlocantesters.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {

namespace {

// The hydroxy oxygen of an acid group whose central atom is `central`: one
// singly bonded OH and a doubly bonded O or S beside it. Null otherwise.
XqAtomBase* AcidGroupHydroxy(const XqAtomBase& central) {
  XqAtomBase* hydroxy = nullptr;
  bool oxo = false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(central)) {
    const unsigned z = nbr.GetAtomicNum();
    if ((z != 8 && z != 16) || nbr.GetExplicitDegree() != 1) continue;
    const unsigned order = central.GetBond(&nbr)->GetOrder();
    if (order == 2) oxo = true;
    if (order == 1 && z == 8 && nbr.GetImplicitHCount() != 0 && nbr.GetFormalCharge() == 0) {
      if (hydroxy) return nullptr;
      hydroxy = &nbr;
    }
  }
  return oxo ? hydroxy : nullptr;
}

bool IsNumberedAtom(const Fragment& acid, const XqAtomBase* atom) {
  for (std::uint32_t i = 1; i <= acid.SlotCount(); ++i)
    if (acid.Slot(i) == atom) return true;
  return false;
}

// The hydroxy oxygen of the acid group at numbered atom n, as below.
XqAtomBase* HydroxyAtNumberedAtom(const Fragment& acid, std::uint32_t n) {
  const XqAtomBase* atom = acid.Slot(n);
  if (!atom) return nullptr;
  if (XqAtomBase* hydroxy = AcidGroupHydroxy(*atom)) return hydroxy;
  XqAtomBase* found = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
    if (IsNumberedAtom(acid, &nbr)) continue;
    if (XqAtomBase* hydroxy = AcidGroupHydroxy(nbr)) {
      if (found) return nullptr;
      found = hydroxy;
    }
  }
  return found;
}

// The acid has two or more acid groups on its numbered atoms. A monoacid's
// numbered atoms may start at its hydroxy oxygen, and a locant before its
// ester group names the group's own carbon ("acetic acid 2-butyl ester").
bool HasSeveralAcidGroups(const Fragment& acid) {
  XqAtomBase* first = nullptr;
  for (std::uint32_t i = 1; i <= acid.SlotCount(); ++i) {
    XqAtomBase* hydroxy = HydroxyAtNumberedAtom(acid, i);
    if (!hydroxy) continue;
    if (first && hydroxy != first) return true;
    first = hydroxy;
  }
  return false;
}

// Whether atom bears a nitrogen: the alpha carbon of an amino acid.
bool BearsNitrogen(const XqAtomBase& atom) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 7) return true;
  return false;
}

}  // namespace

XqAtomBase* AminoAcidHydroxyAtGreekLocant(const Fragment& acid, LocantCode locant) {
  if (IsRoleKey(locant)) return nullptr;
  const std::uint32_t family = LocantFamilyOf(locant);
  if (family < LocantFamily::Alpha || family > LocantFamily::Epsilon) return nullptr;
  const XqAtomBase* alpha = acid.GetAtom(MakeLocant(LocantFamily::Alpha));
  const XqAtomBase* carbon = acid.GetAtom(locant);
  // The letters count the chain from C2, the alpha carbon, on (the amino
  // acids letter alpha and beta alone): a letter set on another atom names
  // no carbon of that count.
  if (alpha && acid.Slot(2) == alpha) {
    const std::uint32_t slot = 2 + (family - LocantFamily::Alpha);
    const XqAtomBase* counted = slot <= acid.SlotCount() ? acid.Slot(slot) : nullptr;
    if (carbon && carbon != counted) return nullptr;
    carbon = counted;
  }
  if (!alpha || !carbon || !BearsNitrogen(*alpha) || !HasSeveralAcidGroups(acid)) return nullptr;
  XqAtomBase* found = nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*carbon)) {
    if (XqAtomBase* hydroxy = AcidGroupHydroxy(nbr)) {
      if (found) return nullptr;
      found = hydroxy;
    }
  }
  return found;
}

XqAtomBase* AcidHydroxyAtLocant(const Fragment& acid, LocantCode locant) {
  if (!IsPlainNumericLocant(locant) || !HasSeveralAcidGroups(acid)) return nullptr;
  return HydroxyAtNumberedAtom(acid, LocantNumber(locant));
}

bool UseTwoAcidHydroxyGroups(Fragment& acid) {
  XqAtomBase* hydroxy[2] = {nullptr, nullptr};
  unsigned n = 0;
  for (std::uint32_t i = 1; i <= acid.SlotCount(); ++i) {
    XqAtomBase* found = HydroxyAtNumberedAtom(acid, i);
    if (!found || (n != 0 && found == hydroxy[n - 1])) continue;
    if (n == 2) return false;
    hydroxy[n++] = found;
  }
  if (n != 2) return false;
  acid.m_groupAtom1 = hydroxy[0];
  acid.m_groupAtom2 = hydroxy[1];
  return true;
}

bool PlaceEsterGroupsAtAcidLocants(XqMolBase& mol, const PendingAttachment* records,
                                   const Fragment& acid) {
  XqAtomBase* hydroxy[8];
  unsigned n = 0;
  for (const PendingAttachment* r = records; r; r = r->next) {
    if (n == 8 || !r->atom || r->kind != 1) return false;
    XqAtomBase* o = AcidHydroxyAtLocant(acid, r->locant);
    if (!o) o = AminoAcidHydroxyAtGreekLocant(acid, r->locant);
    if (!o) return false;
    for (unsigned i = 0; i < n; ++i)
      if (hydroxy[i] == o) return false;
    hydroxy[n++] = o;
  }
  if (n == 0) return false;
  n = 0;
  for (const PendingAttachment* r = records; r; r = r->next) AddBond(mol, r->atom, hydroxy[n++], 1);
  return true;
}

}  // namespace XqIUPAC
