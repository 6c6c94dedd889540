// Centre of mass (or plain centroid) of a molecule's atoms.
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

// Exact isotope mass for a known isotope label, else the average mass.
float AtomMass(const XqAtomBase& atom) {
  const unsigned element = atom.GetAtomicNum(), isotope = atom.GetIsotope();
  if (element != 0 && isotope != 0 && XqIsKnownIsotope(element, isotope))
    return static_cast<float>(XqIsotopeMass(element, isotope));
  return static_cast<float>(XqAverageAtomicMass(element));
}

}  // namespace

void XqGetCenterOfMass(const XqMolBase& mol, float* out, bool useMass) {
  const unsigned count = mol.CountAtoms();
  if (count == 0) return;
  XqScratchArray<float, 3 * 1024> pts(3 * static_cast<size_t>(count));
  XqGatherCoords(mol, pts.data());
  if (!useMass) {
    XqCoordsCentroid(pts.data(), count, out, nullptr);
    return;
  }
  XqScratchArray<float, 1024> weights(count);
  unsigned k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) weights[k++] = AtomMass(atom);
  XqCoordsCentroid(pts.data(), count, out, weights.data());
}

}  // namespace XqChem
