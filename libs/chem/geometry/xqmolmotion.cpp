// Translating, rotating and centring whole molecules, conformers and
// multi-conformer molecules; bounding box and centre of mass.
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

using Coords = XqScratchArray<double, 3 * 1024>;

// Reads the whole coordinate array, lets move change it and writes it back.
template <class Move>
bool MoveMolecule(XqMolBase& mol, Move move) {
  // An empty molecule has nothing to move and is reported as false.
  if (mol.CountAtoms() == 0) return false;
  // The whole-molecule array is addressed by atom index, so it is sized by the index limit, not
  // the atom count: three atoms under a limit of 6 need 18 values. The move runs over all slots,
  // gaps included.
  const unsigned limit = mol.GetAtomIndexLimit();
  Coords pts(3 * static_cast<size_t>(limit));
  mol.GetCoords(pts.data());
  move(pts.data(), limit);
  return mol.SetCoords(pts.data());
}

// Handles conformers one at a time. The lambdas passed in take an XqConfBase reference, which
// makes overload resolution choose the in-place conformer versions below.
template <class Move>
void MoveEveryConf(XqMCMolBase& mol, Move move) {
  for (XqConfBase& conf : XqConfsOf(mol)) move(conf);
}

}  // namespace

bool XqTranslate(XqMolBase& mol, const double* v) {
  return MoveMolecule(mol, [&](double* p, unsigned n) { XqTranslateCoords(p, v, n); });
}

bool XqTranslate(XqMolBase& mol, const float* v) {
  return MoveMolecule(mol, [&](double* p, unsigned n) { XqTranslateCoords(p, v, n); });
}

void XqTranslate(XqConfBase& conf, const double* v) {
  const float f[3] = {static_cast<float>(v[0]), static_cast<float>(v[1]),
                      static_cast<float>(v[2])};
  // The conformer's own float array is changed in place, so unlike MoveMolecule there is no copy
  // to write back and no result to report.
  XqTranslateCoords(conf.GetCoordsPtr(), f, conf.GetAtomIndexLimit());
}

void XqTranslate(XqConfBase& conf, const float* v) {
  XqTranslateCoords(conf.GetCoordsPtr(), v, conf.GetAtomIndexLimit());
}

void XqTranslate(XqMCMolBase& mol, const double* v) {
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqTranslate(conf, v); });
}

void XqTranslate(XqMCMolBase& mol, const float* v) {
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqTranslate(conf, v); });
}

bool XqRotate(XqMolBase& mol, const double* M) {
  return MoveMolecule(mol, [&](double* p, unsigned n) { XqRotateCoords(p, M, n); });
}

bool XqRotate(XqMolBase& mol, const float* M) {
  return MoveMolecule(mol, [&](double* p, unsigned n) { XqRotateCoords(p, M, n); });
}

void XqRotate(XqConfBase& conf, const double* M) {
  XqRotateCoords(conf.GetCoordsPtr(), M, conf.GetAtomIndexLimit());
}

void XqRotate(XqConfBase& conf, const float* M) {
  // The matrix is widened to double first, so both conformer overloads run the same rotation.
  double m[9];
  for (int k = 0; k < 9; ++k) m[k] = M[k];
  XqRotateCoords(conf.GetCoordsPtr(), m, conf.GetAtomIndexLimit());
}

void XqRotate(XqMCMolBase& mol, const double* M) {
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqRotate(conf, M); });
}

void XqRotate(XqMCMolBase& mol, const float* M) {
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqRotate(conf, M); });
}

bool XqEulerRotate(XqMolBase& mol, const double* angles) {
  return MoveMolecule(mol,
                      [&](double* p, unsigned n) { XqEulerRotateCoords(p, angles, n); });
}

void XqEulerRotate(XqConfBase& conf, const double* angles) {
  XqEulerRotateCoords(conf.GetCoordsPtr(), angles, conf.GetAtomIndexLimit());
}

void XqEulerRotate(XqMCMolBase& mol, const double* angles) {
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqEulerRotate(conf, angles); });
}

// Subtracts the plain mean of the atom positions, in which each atom counts equally whatever its
// mass. Two passes are needed because the mean must be complete before an atom moves: x values 1,
// 2 and 6 have mean 3 and become -2, -1 and 3. An empty molecule leaves centre unwritten.
void XqCenter(XqMolBase& mol, double* centre) {
  const unsigned count = mol.CountAtoms();
  if (count == 0) return;
  double mean[3] = {0.0, 0.0, 0.0};
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    double p[3];
    mol.GetCoords(&atom, p);
    for (int k = 0; k < 3; ++k) mean[k] += p[k];
  }
  for (double& m : mean) m /= count;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    double p[3];
    mol.GetCoords(&atom, p);
    for (int k = 0; k < 3; ++k) p[k] -= mean[k];
    mol.SetCoords(&atom, p);
  }
  // The caller gets the mean from before the shift, so translating by it restores the old
  // position, up to rounding.
  if (centre)
    for (int k = 0; k < 3; ++k) centre[k] = mean[k];
}

void XqCenter(XqConfBase& conf, double* centre) {
  const unsigned count = conf.CountAtoms();
  if (count == 0) return;
  float* raw = conf.GetCoordsPtr();
  double mean[3] = {0.0, 0.0, 0.0};
  for (XqAtomBase& atom : XqAtomsOf(conf)) {
    // The raw array is addressed by atom index. Walking the atoms keeps slots of unused indices
    // out of the mean.
    const float* p = raw + 3 * atom.GetIndex();
    for (int k = 0; k < 3; ++k) mean[k] += p[k];
  }
  for (double& m : mean) m /= count;
  for (XqAtomBase& atom : XqAtomsOf(conf)) {
    float* p = raw + 3 * atom.GetIndex();
    // The subtraction runs in double and is rounded to float only once, when stored.
    for (int k = 0; k < 3; ++k) p[k] = static_cast<float>(p[k] - mean[k]);
  }
  if (centre)
    for (int k = 0; k < 3; ++k) centre[k] = mean[k];
}

void XqCenter(XqMCMolBase& mol) {
  // Each conformer is centred on its own mean, so offsets between conformers are lost, and the
  // means are not reported.
  MoveEveryConf(mol, [&](XqConfBase& conf) { XqCenter(conf, nullptr); });
}

void XqGetCenterAndExtents(const XqMolBase& mol, float* centre, float* extents) {
  const unsigned count = mol.CountAtoms();
  // Here an empty molecule leaves both outputs untouched, whereas the point-array overload would
  // write zeros.
  if (count == 0) return;
  XqScratchArray<float, 3 * 1024> pts(3 * static_cast<size_t>(count));
  // Gathering packs the atoms without gaps, so the atom count is the right size and no unused slot
  // can stretch the box.
  XqGatherCoords(mol, pts.data());
  XqGetCenterAndExtents(pts.data(), count, centre, extents);
}

}  // namespace XqChem
