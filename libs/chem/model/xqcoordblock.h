// Reads from a packed float xyz block, the coordinate store of both the plain
// molecule and a conformer: the block holds `capacity` atoms, and atoms whose
// index lies beyond it read as the origin.
#ifndef XQCHEM_MODEL_XQCOORDBLOCK_H
#define XQCHEM_MODEL_XQCOORDBLOCK_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace XqChem {

// The coordinates of atom indices 0 .. limit-1 into xyz (3 * limit values).
template <typename T>
void XqReadCoordBlock(const float* block, unsigned capacity, unsigned limit, T* xyz) {
  const std::size_t n = std::size_t(limit) * 3;
  const std::size_t have = std::min(n, std::size_t(capacity) * 3);
  if constexpr (std::is_same_v<T, float>) {
    if (have) std::memcpy(xyz, block, have * sizeof(float));
  } else {
    for (std::size_t i = 0; i < have; ++i) xyz[i] = T(block[i]);
  }
  std::fill(xyz + have, xyz + n, T(0));
}

// The coordinates of the atom with index idx into xyz[0..2].
template <typename T>
void XqReadAtomCoords(const float* block, unsigned capacity, unsigned idx, T* xyz) {
  if (idx < capacity) {
    const float* p = block + std::size_t(idx) * 3;
    xyz[0] = T(p[0]);
    xyz[1] = T(p[1]);
    xyz[2] = T(p[2]);
  } else {
    xyz[0] = xyz[1] = xyz[2] = T(0);
  }
}

}  // namespace XqChem

#endif  // XQCHEM_MODEL_XQCOORDBLOCK_H
