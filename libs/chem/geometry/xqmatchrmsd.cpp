// RMSD of two molecules whose atoms are paired by a substructure match.
#include <vector>

#include "xqchem/xqmatch.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolrmsd.h"
#include "xqchem/xqsuperpose.h"
#include "xqscratch.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using Points = XqScratchArray<float, 3 * 1024>;

// Coordinates of the match's pattern atoms in mol, in pair order.
void GatherAtoms(const XqMolBase& mol, XqSystem::XqIterBase<XqAtomBase>* atoms, float* out,
                 unsigned n) {
  unsigned k = 0;
  for (XqAtomBase& atom : XqRangeOf(atoms)) {
    // The callers size the buffer for n points, so stopping here keeps the writes inside it.
    if (k == n) break;
    mol.GetCoords(&atom, out + 3 * k++);
  }
}

void WarnNonOverlayOutputs() {
  XqSystem::XqGlobalErrorHandler.Warning("Passing rotation matrix to non-overlay RMSD");
}

}  // namespace

// Gathers both sides of the match in pair order, so that point i of one array belongs with point i
// of the other, and leaves the fit to the overload on coordinate arrays.
double XqRMSD(const XqMolBase& ref, const XqMolBase& fit, const XqMatchBase& match,
              bool overlay, double* rot, double* trans) {
  if ((rot || trans) && !overlay) WarnNonOverlayOutputs();
  const unsigned n = match.NumAtomPairs();
  Points a(3 * static_cast<size_t>(n)), b(3 * static_cast<size_t>(n));
  GatherAtoms(ref, match.GetPatternAtoms(), a.data(), n);
  GatherAtoms(fit, match.GetTargetAtoms(), b.data(), n);
  return XqRMSD(a.data(), b.data(), n, overlay, rot, trans);
}

bool XqRMSD(const XqMolBase& ref, const XqMCMolBase& fit, double* rmsds,
            const XqMatchBase& match, bool overlay, double* rots, double* transs) {
  // On a false return nothing has been written to rmsds.
  if (!ref.IsValid() || !fit.IsValid() || fit.CountConfs() == 0) return false;
  if ((rots || transs) && !overlay) WarnNonOverlayOutputs();
  const unsigned n = match.NumAtomPairs();
  if (n == 0) return false;
  Points a(3 * static_cast<size_t>(n)), b(3 * static_cast<size_t>(n));
  // The reference points are the same for all conformers, so they are gathered once, before the
  // loop.
  GatherAtoms(ref, match.GetPatternAtoms(), a.data(), n);
  const bool perConf = rots && transs;
  for (XqConfBase& conf : XqConfsOf(fit)) {
    const unsigned idx = conf.GetIndex();
    // The match supplies the atoms and the conformer supplies their coordinates, so one match
    // serves all conformers.
    GatherAtoms(conf, match.GetTargetAtoms(), b.data(), n);
    // When both arrays are given, each conformer has its own block: index 2 starts at 18 in rots
    // and at 6 in transs.
    double* rot = perConf ? rots + 9 * static_cast<size_t>(idx) : rots;
    double* trans = perConf ? transs + 3 * static_cast<size_t>(idx) : transs;
    // Results are stored by conformer index, not loop position, so rmsds must reach the highest
    // index.
    rmsds[idx] = XqRMSD(a.data(), b.data(), n, overlay, rot, trans);
  }
  return true;
}

}  // namespace XqChem
