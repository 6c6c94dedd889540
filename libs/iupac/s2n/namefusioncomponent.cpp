// Names one component of a fusion name: a monocycle, a table-named
// polycycle (numbered by its template), or a benzo-fused heterobicycle.
#include "xqchem/xqmolrange.h"
#include "xqiupac/fusionnames.h"
#include "xqiupac/ringnametables.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringtemplatenumbering.h"
#include "xqiupac/ringwalk.h"

namespace XqIUPAC {

// Chooses the naming method from the bond count and the name table. As many bonds as atoms means
// one ring, which goes to NameMonocycle; otherwise the skeleton key is looked up, and a hit is
// numbered by the template of its row. A bicycle that the table lacks can still be named as
// benzo-fused; anything else returns false.
bool NameFusionComponent(NamingState& state, RingPartName& out, XqChem::XqMolBase& component,
                         int role) {
  const unsigned atoms = component.CountAtoms();
  const unsigned bonds = component.CountBonds();
  if (bonds == atoms) return NameMonocycle(state, out, component, role);
  const std::string key = FusionSkeletonKey(component, false);
  if (const RingNameRow* row = LookupRingName(ComplexParentName, out, key.c_str(), state.style,
                                              true, state.traceLevel)) {
    const TemplateAtomTests tests{&SubstituentWeight, &AttachmentWeight, &HydroAtom};
    NumberByRingTemplate(state, component, row->numbered, false, tests);
    return true;
  }
  if (bonds != atoms + 1) return false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(component)) {
    XqChem::XqAtomBase* x = bond.GetBeginAtom();
    XqChem::XqAtomBase* y = bond.GetEndAtom();
    // In a fused bicycle the shared bond joins the two degree-three atoms; a spiro atom has degree
    // four, so it finds no bond here.
    if (x->GetExplicitDegree() == 3 && y->GetExplicitDegree() == 3)
      return BenzoFusedBicycle(x, state, out, component, y, &bond, true);
  }
  return false;
}

}  // namespace XqIUPAC
