// Ester groups before "ester" on a parent of three or more carboxylic acid
// groups: "1,2,3-propanetricarboxylic acid, dimethyl ester" is two
// molecules (1,2 or 1,3), "benzene-1,3,5-tricarboxylic acid, dimethyl
// ester" one. The groups are exchanged between every two acid groups and
// the molecules compared.
#include "salts/parentacidgroups.h"

#include <algorithm>

#include "salts/estersidechoice.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether `atom` is one of the parent's numbered atoms.
bool IsParentSlot(const Fragment& parent, const XqAtomBase* atom) {
  for (std::uint32_t i = 1; i <= parent.SlotCount(); ++i)
    if (parent.Slot(i) == atom) return true;
  return false;
}

// The carbon an acid group's hydroxy oxygen is bonded to.
const XqAtomBase* AcylCarbonOf(const XqAtomBase& oxygen, const XqAtomBase* group) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(oxygen))
    if (&nbr != group) return &nbr;
  return nullptr;
}

// Whether a key of the parent's locant map names `atom`: the acid groups of
// the parent's suffix are entered there ("1-O"), a carboxy prefix's are not.
bool KeyedByParent(const Fragment& parent, const XqAtomBase* atom) {
  for (const LocantMap::Entry& entry : parent.m_locantMap)
    if (entry.second == atom) return true;
  return false;
}

}  // namespace

XqAtomBase* CarboxyHydroxyOf(XqAtomBase& carbon) {
  if (carbon.GetAtomicNum() != 6) return nullptr;
  XqAtomBase* hydroxy = nullptr;
  bool oxo = false;
  for (XqAtomBase& o : XqChem::XqNbrsOf(carbon)) {
    if (o.GetAtomicNum() != 8 || o.GetExplicitDegree() != 1 || o.GetFormalCharge() != 0) continue;
    const unsigned order = carbon.GetBond(&o)->GetOrder();
    if (order == 2) oxo = true;
    if (order == 1 && o.GetImplicitHCount() == 1) hydroxy = &o;
  }
  return oxo ? hydroxy : nullptr;
}

void AppendParentAcidHydroxys(const Fragment& parent, std::vector<XqAtomBase*>& atoms) {
  for (std::uint32_t i = 1; i <= parent.SlotCount(); ++i) {
    XqAtomBase* slot = parent.Slot(i);
    if (!slot) continue;
    for (XqAtomBase& carbon : XqChem::XqNbrsOf(*slot)) {
      XqAtomBase* hydroxy = CarboxyHydroxyOf(carbon);
      if (hydroxy && std::find(atoms.begin(), atoms.end(), hydroxy) == atoms.end())
        atoms.push_back(hydroxy);
    }
  }
}

bool EsterGroupsNamedOnAcidGroups(XqChem::XqMolBase& mol, std::span<XqAtomBase* const> oxygens,
                                  std::span<XqAtomBase* const> groups) {
  for (std::size_t i = 0; i < oxygens.size(); ++i) {
    for (std::size_t j = i + 1; j < oxygens.size(); ++j) {
      if (EsterSidesAlike(mol, *oxygens[i], groups[i], *oxygens[j], groups[j])) continue;
      const auto taken = std::count_if(groups.begin(), groups.end(),
                                       [](const XqAtomBase* group) { return group != nullptr; });
      if (taken == 1) {
        WarnOneEsterGroupSideOpen();
      } else {
        XqSystem::XqGlobalErrorHandler.Warning(
            "Groups before \"ester\" on an acid of %zu acid groups that differ: which acid groups "
            "carry which groups is not named: give each group its acid group's locant "
            "(1,2,3-propanetricarboxylic acid 1,3-dimethyl ester)\n",
            oxygens.size());
      }
      return false;
    }
  }
  return true;
}

bool EsterGroupsNamedOnParentAcidGroups(XqChem::XqMolBase& mol, const Fragment& parent,
                                        XqAtomBase& oxygen1, XqAtomBase* group1,
                                        XqAtomBase& oxygen2, XqAtomBase* group2) {
  // The acid groups of a dioic chain are its end carbons; a carboxy prefix
  // beside them is no acid group of the parent's name.
  if (IsParentSlot(parent, AcylCarbonOf(oxygen1, group1))) return true;
  std::vector<XqAtomBase*> oxygens{&oxygen1, &oxygen2};
  AppendParentAcidHydroxys(parent, oxygens);
  if (oxygens.size() <= 2) return true;
  // "1,2-benzenedicarboxylic acid, 4-carboxy-, dimethyl ester": the ester
  // is the parent's two acid groups' where its suffix names no more.
  if (KeyedByParent(parent, &oxygen1) && KeyedByParent(parent, &oxygen2) &&
      std::none_of(oxygens.begin() + 2, oxygens.end(),
                   [&parent](const XqAtomBase* o) { return KeyedByParent(parent, o); })) {
    return true;
  }
  std::vector<XqAtomBase*> groups(oxygens.size(), nullptr);
  groups[0] = group1;
  groups[1] = group2;
  return EsterGroupsNamedOnAcidGroups(mol, oxygens, groups);
}

}  // namespace XqIUPAC
