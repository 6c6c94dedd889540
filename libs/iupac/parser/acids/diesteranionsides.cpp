// Two unlike unlocated ester groups before the anion word of a dicarboxylic
// acid: the groups are exchanged between the two acid oxygens and the
// molecules compared; where they differ the name does not say which acid
// group takes which group.
#include "acids/diesteranionsides.h"

#include "salts/estersidechoice.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The group bonded to an ester oxygen besides its acyl carbon.
XqAtomBase* EsterGroup(XqAtomBase& oxygen, const XqAtomBase& acyl) {
  if (oxygen.GetExplicitDegree() != 2) return nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(oxygen))
    if (&nbr != &acyl) return &nbr;
  return nullptr;
}

// Whether the group at `atom` was written with a locant of its own; a group
// that no noted record names (a waiting substituent) has none.
bool Located(const EsterGroupLocants& noted, const XqAtomBase* atom) {
  if (noted.overflow) return false;
  for (unsigned i = 0; i < noted.count; ++i)
    if (noted.atoms[i] == atom) return noted.located[i];
  return false;
}

// Whether every carbon between the two acyl carbons bears no more than
// the chain (butanedioate, hexanedioate): the acid groups are alike.
bool BareChainBetween(const XqAtomBase& acyl1, const XqAtomBase& acyl2) {
  const XqAtomBase* previous = &acyl1;
  const XqAtomBase* atom = nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(acyl1))
    if (nbr.GetAtomicNum() == 6) atom = &nbr;
  while (atom && atom != &acyl2) {
    if (atom->GetExplicitDegree() != 2 || atom->IsInRing()) return false;
    const XqAtomBase* next = nullptr;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (&nbr == previous) continue;
      if (nbr.GetAtomicNum() != 6 || atom->GetBond(&nbr)->GetOrder() != 1) return false;
      next = &nbr;
    }
    previous = atom;
    atom = next;
  }
  return atom == &acyl2;
}

void WarnUnlikeGroupsOnUnlikeAcidGroups() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named: give each group its acid group's locant "
      "(4-ethyl 1-methyl 2-hydroxybutanedioate)\n");
}

}  // namespace

EsterGroupLocants NoteEsterGroupLocants(const PendingAttachment* pending,
                                        const PendingAttachment* resolved) {
  EsterGroupLocants noted;
  for (const PendingAttachment* list : {pending, resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) continue;
      if (noted.count == EsterGroupLocants::kMax) {
        noted.overflow = true;
        return noted;
      }
      noted.atoms[noted.count] = r->atom;
      noted.located[noted.count] = !IsRoleKey(r->locant);
      ++noted.count;
    }
  }
  return noted;
}

bool EsterGroupUnlocated(const EsterGroupLocants& noted, XqAtomBase& oxygen,
                         const XqAtomBase& acyl) {
  const XqAtomBase* group = EsterGroup(oxygen, acyl);
  return group && !Located(noted, group);
}

bool IsDiacidEsterGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 6 || z == 14;
}

bool DiesterAnionSidesNamed(XqChem::XqMolBase& mol, const XqAtomBase& acyl1, XqAtomBase& oxygen1,
                            const XqAtomBase& acyl2, XqAtomBase& oxygen2,
                            const EsterGroupLocants& noted) {
  if (!EsterGroupUnlocated(noted, oxygen1, acyl1) || !EsterGroupUnlocated(noted, oxygen2, acyl2))
    return true;
  XqAtomBase* group1 = EsterGroup(oxygen1, acyl1);
  XqAtomBase* group2 = EsterGroup(oxygen2, acyl2);
  if (EsterSidesAlike(mol, oxygen1, group1, oxygen2, group2)) return true;
  WarnUnlikeGroupsOnUnlikeAcidGroups();
  return false;
}

bool AnionEsterGroupsNamed(XqChem::XqMolBase& mol, std::span<XqAtomBase* const> oxygens,
                           std::span<XqAtomBase* const> groups) {
  for (std::size_t i = 0; i < oxygens.size(); ++i) {
    for (std::size_t j = i + 1; j < oxygens.size(); ++j) {
      if (EsterSidesAlike(mol, *oxygens[i], groups[i], *oxygens[j], groups[j])) continue;
      WarnUnlikeGroupsOnUnlikeAcidGroups();
      return false;
    }
  }
  return true;
}

bool ChainDiesterSidesNamed(XqChem::XqMolBase& mol, const XqAtomBase& acyl1, XqAtomBase& oxygen1,
                            const XqAtomBase& acyl2, XqAtomBase& oxygen2,
                            const EsterGroupLocants& noted) {
  XqAtomBase* group1 = EsterGroup(oxygen1, acyl1);
  XqAtomBase* group2 = EsterGroup(oxygen2, acyl2);
  if (!group1 && !group2) return true;
  if (BareChainBetween(acyl1, acyl2)) return true;
  if (group1 && group2) return DiesterAnionSidesNamed(mol, acyl1, oxygen1, acyl2, oxygen2, noted);
  // One group beside the acid group a named hydrogen keeps an acid
  // ("methyl hydrogen 2-methylbutanedioate") or beside the anion ("sodium
  // methyl 2-hydroxybutanedioate"); "1-methyl" names its side.
  XqAtomBase& ester = group1 ? oxygen1 : oxygen2;
  XqAtomBase& other = group1 ? oxygen2 : oxygen1;
  if (!EsterGroupUnlocated(noted, ester, group1 ? acyl1 : acyl2)) return true;
  const bool acid = other.GetFormalCharge() == 0 && other.GetImplicitHCount() == 1;
  const bool anion = other.GetFormalCharge() == -1 && other.GetExplicitDegree() == 1;
  if (!acid && !anion) return true;
  if (EsterSidesAlike(mol, oxygen1, group1, oxygen2, group2)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "One group before the anion of a dicarboxylic acid whose acid groups differ: which "
      "of them carries the ester is not named: give the group its acid group's locant "
      "(4-methyl hydrogen itaconate)\n");
  return false;
}

bool WaitingGroupsNamedAcidGroups(const PendingAttachment* waiting, unsigned n) {
  for (const PendingAttachment* r = waiting; r; r = r->next) {
    if (!r->atom || IsRoleKey(r->locant)) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locant of a group before the anion of a chain dicarboxylic acid names none of its "
        "acid groups: the acid groups of a chain of %u carbons are 1 and %u\n",
        n, n);
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
