// Stand-ins for the polycycle naming methods until they join the library:
// each answers false with the placeholder and marks the name incomplete.
#include "xqiupac/ringpolycycles.h"

namespace XqIUPAC {

namespace {
bool NotNamed(NamingState& state, RingPartName& out) {
  out.name = "BLAH";
  out.ending.clear();
  out.stem.clear();
  state.incomplete = true;
  return false;
}
}  // namespace

bool BenzoFusedBicycle(XqChem::XqAtomBase*, NamingState& state, RingPartName& out,
                       XqChem::XqMolBase&, XqChem::XqAtomBase*, XqChem::XqBondBase*, bool) {
  return NotNamed(state, out);
}

bool BicycloName(NamingState& state, RingPartName& out, XqChem::XqMolBase&, XqChem::XqAtomBase*,
                 XqChem::XqAtomBase*) {
  return NotNamed(state, out);
}

bool SimpleSpiroName(NamingState& state, RingPartName& out, XqChem::XqMolBase&,
                     XqChem::XqAtomBase*) {
  return NotNamed(state, out);
}

bool NameFusedByTemplate(XqChem::XqMolBase&, NamingState& state, RingPartName& out) {
  return NotNamed(state, out);
}

bool SpiroSystems(NamingState& state, RingPartName& out, XqChem::XqMolBase&, bool& result) {
  result = NotNamed(state, out);
  return true;
}

}  // namespace XqIUPAC
