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

}  // namespace

EsterGroupLocants NoteEsterGroupLocants(const PendingAttachment* pending) {
  EsterGroupLocants noted;
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom) continue;
    if (noted.count == EsterGroupLocants::kMax) {
      noted.overflow = true;
      break;
    }
    noted.atoms[noted.count] = r->atom;
    noted.located[noted.count] = !IsRoleKey(r->locant);
    ++noted.count;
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
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two groups before the anion of a dicarboxylic acid whose acid groups differ: which acid "
      "group carries which group is not named: give each group its acid group's locant "
      "(4-ethyl 1-methyl 2-hydroxybutanedioate)\n");
  return false;
}

}  // namespace XqIUPAC
