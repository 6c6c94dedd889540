// Classification of spiro systems: the spiro atoms, the number of components
// around each, and whether the system is made of monocycles only.
#include "xqchem/xqmolrange.h"
#include "xqiupac/spironames.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Flood-fills from the neighbours of centre without crossing it, so two neighbours share a group
// when a path joins them outside centre. Groups count from 1; centre and atoms out of reach stay
// 0. The return value is the number of groups, 2 for an atom shared by two rings.
unsigned LabelGroupsAround(XqChem::XqMolBase& system, const XqAtomBase& centre,
                           std::vector<unsigned>& group) {
  group.assign(system.GetAtomIndexLimit(), 0);
  unsigned count = 0;
  std::vector<const XqAtomBase*> stack;
  for (XqAtomBase& start : XqChem::XqNbrsOf(centre)) {
    if (group[start.GetIndex()] != 0) continue;
    ++count;
    group[start.GetIndex()] = count;
    stack.push_back(&start);
    while (!stack.empty()) {
      const XqAtomBase* atom = stack.back();
      stack.pop_back();
      for (XqAtomBase& n : XqChem::XqNbrsOf(*atom)) {
        if (&n == &centre || group[n.GetIndex()] != 0) continue;
        group[n.GetIndex()] = count;
        stack.push_back(&n);
      }
    }
  }
  return count;
}

// The return value says whether the system was recognised as spiro; the success of the namer goes
// separately into result.
bool SpiroSystems(NamingState& state, RingPartName& out, XqChem::XqMolBase& system, bool& result) {
  bool branched = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(system))
    if (atom.GetExplicitDegree() > 3) branched = true;
  if (!branched) return false;

  std::vector<unsigned char> mask(system.GetAtomIndexLimit(), 0);
  std::vector<unsigned> group;
  int spiroAtoms = 0;
  int segments = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(system)) {
    if (atom.GetExplicitDegree() <= 3) continue;
    const unsigned c = LabelGroupsAround(system, atom, group);
    if (c > 1) {
      mask[atom.GetIndex()] = static_cast<unsigned char>(c > 255 ? 255 : c);
      ++spiroAtoms;
      // Sums groups over the spiro atoms, so three rings in a row with two spiro atoms give 4.
      segments += static_cast<int>(c);
    }
  }
  if (spiroAtoms == 0) return false;

  bool simple = true;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(system)) {
    const unsigned c = mask[atom.GetIndex()];
    // Monocycles use two bonds of the spiro atom apiece, so two rings need degree 4; a degree of 3
    // or more elsewhere means fusion or branching.
    if (c != 0 ? atom.GetExplicitDegree() != 2 * c : atom.GetExplicitDegree() >= 3) simple = false;
  }
  result = simple ? PolyspiroName(state, out, system, spiroAtoms, segments, mask)
                  : SpiroUnionName(state, out, system, spiroAtoms, segments, mask);
  return true;
}

}  // namespace XqIUPAC
