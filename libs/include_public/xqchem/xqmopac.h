// MOPAC input decks (Cartesian or Z-matrix) and the converter between
// Cartesian points and internal coordinates behind the Z-matrix.
#ifndef XQCHEM_XQMOPAC_H
#define XQCHEM_XQMOPAC_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

namespace XqMOPACFlag {
inline constexpr unsigned Cartesian = 0x1;  // else a Z-matrix
inline constexpr unsigned Charges = 0x2;    // partial charges in Z-matrix lines
}  // namespace XqMOPACFlag

void XqWriteMOPACMolecule(xqmolostream& out, const XqMolBase& mol, unsigned flags);

// Internal coordinates (distance, angle, torsion; radians) of each point
// against the three points before it, and back. The first point is taken
// as is, the second against the first, the third against the two before.
class XqInternalCoordConverter {
 public:
  // Replaces the Cartesian point by its internal coordinates.
  void ToInternal(float point[3]);
  // Replaces internal coordinates by the Cartesian point they place.
  void ToCartesian(float point[3]);

 private:
  // The point stored last, the one before and the oldest, by state.
  void Ring(float*& last, float*& middle, float*& oldest);

  unsigned m_state = 0;
  float m_a[3] = {0, 0, 0};
  float m_b[3] = {0, 0, 0};
  float m_c[3] = {0, 0, 0};
};

// One-shot forms against up to three references (a nearest, then b, then
// c; missing ones null).
void XqInternalFromCartesian(const float* a, const float* b, const float* c, const float* p,
                             float* out);
void XqCartesianFromInternal(const float* a, const float* b, const float* c,
                             const float* internal, float* out);

}  // namespace XqChem

#endif  // XQCHEM_XQMOPAC_H
