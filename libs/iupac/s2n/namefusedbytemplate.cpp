// Fused systems without a table name: named by fusion from their components
// and numbered by the NumberingTable templates of their bare skeleton.
#include "xqiupac/fusionnames.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringpolycycles.h"
#include "xqiupac/ringtemplatenumbering.h"

namespace XqIUPAC {

bool NameFusedByTemplate(XqChem::XqMolBase& ring, NamingState& state, RingPartName& out) {
  const std::string key = FusionSkeletonKey(ring, true);
  const NumberingRow* row = FusionNumberingRow(key.c_str(), state.traceLevel);
  if (row == nullptr) return false;
  if (!TwoComponentFusion(state, out, ring) && !ThreeComponentFusion(state, out, ring)) return false;
  NumberByFusionTemplates(state, ring, *row);
  HydroPrefixes(state, out, ring);
  ChargeEndings(ring, state, out, true);
  return true;
}

}  // namespace XqIUPAC
