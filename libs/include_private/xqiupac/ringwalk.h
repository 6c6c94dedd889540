// One ring in walk order, its numberings and the names of monocycles.
#ifndef XQIUPAC_RINGWALK_H
#define XQIUPAC_RINGWALK_H

#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"

namespace XqIUPAC {

// atoms: the source atoms in the named part, in ring order; bonds: the bonds
// of the ring copy, bond i joining atom i and atom i + 1 (mod size).
struct RingWalk {
  std::vector<XqChem::XqAtomBase*> atoms;
  std::vector<XqChem::XqBondBase*> bonds;
  unsigned char uniform = 0;  // every numbering gives the same locants
  int size = 0;
};

// What a numbering comparison counts: the heteroatom rules, hydro positions,
// and the naming as parent (0), attached (1) or base (2) fusion component.
// namedDoubleBond, when not 0, is the locant of the double bond that the
// ring's name states ("3-pyrazoline"): a numbering that puts a double bond
// there wins over one that does not, after the heteroatom rules.
struct RingNumberingMode {
  bool hetero = false;
  bool hydro = false;
  int component = 0;
  int namedDoubleBond = 0;
};

// Position k of numbering s: forward from atom s for s >= 0, backward from
// atom s + size for s < 0.
XqChem::XqAtomBase* WalkAtomAt(const RingWalk& walk, int s, int k);
XqChem::XqBondBase* WalkBondAt(const RingWalk& walk, int s, int k);

void WalkRing(XqChem::XqMolBase& ring, NamingState& state, RingWalk& walk);
bool AllRingBondsSingle(const RingWalk& walk);
bool IsUniformRing(const RingWalk& walk);
bool CompareRingNumberings(NamingState& state, const RingWalk& walk, int x, int y,
                           RingNumberingMode mode);
void ChooseRingNumbering(RingWalk& walk, NamingState& state, RingNumberingMode mode);
void NumberingPrefixList(NamingState& state, const RingWalk& walk, int s,
                         std::vector<KeyedName>& list);
void CycloName(NamingState& state, RingPartName& out, const RingWalk& walk);

// Names a one-ring copy as a parent (component 0) or as the attached (1) or
// base (2) component of a fusion name, and numbers its atoms.
bool NameMonocycle(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring, int component);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGWALK_H
