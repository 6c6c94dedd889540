// Ring places held back from unlocated copies while a group's prefixes are
// placed: those a located stretch written before the group will take once
// it is placed on that group ("4-chloro-tetramethylphenyl": the copies fill
// 2, 3, 5 and 6, and the chloro takes 4).
#ifndef XQIUPAC_HELDRINGPLACES_H
#define XQIUPAC_HELDRINGPLACES_H

#include <array>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Takes a hydrogen of each held atom for as long as it lives and gives it
// back at the end.
class HeldRingPlaces {
 public:
  HeldRingPlaces() = default;
  HeldRingPlaces(const HeldRingPlaces&) = delete;
  HeldRingPlaces& operator=(const HeldRingPlaces&) = delete;
  ~HeldRingPlaces() {
    for (unsigned i = 0; i < m_count; ++i)
      m_atoms[i]->SetImplicitHCount(m_atoms[i]->GetImplicitHCount() + 1);
  }

  // Holds one hydrogen of atom; false where it has none or no room is left.
  bool Hold(XqChem::XqAtomBase* atom) {
    if (m_count == m_atoms.size() || atom->GetImplicitHCount() == 0) return false;
    atom->SetImplicitHCount(atom->GetImplicitHCount() - 1);
    m_atoms[m_count++] = atom;
    return true;
  }

 private:
  std::array<XqChem::XqAtomBase*, 6> m_atoms{};
  unsigned m_count = 0;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_HELDRINGPLACES_H
