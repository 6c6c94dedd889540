// Hydrogens that a stereo centre or a stereo double bond needs as atoms to
// be drawn with its wedge or its cis/trans geometry.
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolrange.h"
#include "xqdepict/xqdepict.h"

namespace XqDepict {

using namespace XqChem;

static bool NeedsDrawnHydrogen(const XqAtomBase& a) {
  if (a.GetAtomicNum() == 1 || a.GetTotalHydrogenCount() != 1) return false;
  const unsigned heavy = a.GetHeavyDegree();
  if (a.HasStereoSpecified(65)) {
    if (heavy == 2) return true;
    if (heavy == 3) {
      unsigned ringBonds = 0;
      for (XqBondBase& bond : XqBondsOf(a))
        if (bond.IsInRing()) ++ringBonds;
      if (ringBonds == 3) return true;
    }
  }
  if (heavy == 1) {
    const XqBondBase* dbl = XqFirstDoubleBond(a);
    if (dbl && dbl->HasStereoSpecified(64)) return true;
  }
  return false;
}

bool XqMakeStereoHydrogensExplicit(XqMolBase& mol) {
  // The atoms are chosen before any is added, so new hydrogens never qualify.
  std::vector<XqAtomBase*> chosen;
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (NeedsDrawnHydrogen(atom)) chosen.push_back(&atom);
  bool added = false;
  for (XqAtomBase* atom : chosen) {
    // An atom whose hydrogen is already an atom has nothing to add.
    if (atom->GetImplicitHCount() == 0) continue;
    if (XqMakeHydrogensExplicit(mol, atom)) added = true;
  }
  return added;
}

}  // namespace XqDepict
