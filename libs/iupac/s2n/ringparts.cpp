// The ring-part entry: a private copy of one ring zone, neutralised and
// perceived, named as a monocycle or a polycycle; the locants of its atoms
// go into the naming state.
#include <string>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringwalk.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Table keys and names are those of the neutral parent hydride: charged
// atoms that a change of hydrogens neutralises lose their charge here; the
// charge endings are made later from the source atoms.
void NeutraliseRingCopy(XqChem::XqMolBase& ring) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const int q = atom.GetFormalCharge();
    if (q == 0) continue;
    const unsigned z = atom.GetAtomicNum();
    const unsigned h = atom.GetImplicitHCount();
    const unsigned v = atom.GetValence();
    unsigned newH = h;
    bool applies = false;
    if (z == 6) {
      if (q == -1 && v == 3) newH = h + 1, applies = true;
      else if (q == -2 && v == 2) newH = h + 2, applies = true;
    } else if (IsOneOf(z, {7, 15, 33, 51, 83})) {
      if (q == 1 && v == 4 && h > 0) newH = h - 1, applies = true;
      else if (q == -1 && v == 2) newH = h + 1, applies = true;
    } else if (IsOneOf(z, {8, 16, 34, 52, 84})) {
      if (q == 1 && v == 3 && h > 0) newH = h - 1, applies = true;
    }
    if (!applies) continue;
    atom.SetImplicitHCount(newH);
    atom.SetFormalCharge(0);
  }
}

bool NotNamed(NamingState& state, RingPartName& out) {
  out.name = "BLAH";
  state.incomplete = true;
  return false;
}

}  // namespace

bool NameRingPart(NamingState& state, RingPartName& out, unsigned zone) {
  if (zone == 0 || state.zoneOfAtom.size() < state.atomLimit) return NotNamed(state, out);
  XqChem::XqPartPredT<XqAtomBase> inZone(state.zoneOfAtom.data(), state.atomLimit);
  inZone.selectedPart = zone;
  XqChem::XqGraphMol copy(XqChem::XqMolImplType::Graph);
  XqChem::XqCopySubset(*copy, state.mol, inZone, true);
  if (copy->CountAtoms() < 3) return NotNamed(state, out);
  NeutraliseRingCopy(*copy);
  XqChem::XqPerceiveRings(*copy);
  XqChem::XqPerceiveAromaticity(*copy, XqChem::XqAromaticModelDefault, true, 6, false);
  if (copy->CountBonds() == copy->CountAtoms()) return NameMonocycle(state, out, *copy, 0);
  return NamePolycycle(state, out, *copy);
}

bool IsBenzeneZone(const NamingState& state, unsigned zone) {
  if (zone == 0 || zone > state.ringSystemCount || state.zoneOfAtom.size() < state.atomLimit)
    return false;
  unsigned atoms = 0, bonds = 0;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (state.zoneOfAtom[atom.GetIndex()] != zone) continue;
    if (++atoms > 6 || atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 ||
        !atom.IsAromatic())
      return false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (nbr == nullptr) return false;
      if (state.zoneOfAtom[nbr->GetIndex()] == zone) ++bonds;
      else if (bond.GetOrder() != 1) return false;
    }
  }
  return atoms == 6 && bonds == 12;
}

void NameRingSystem(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring) {
  if (ring.CountBonds() == ring.CountAtoms())
    NameMonocycle(state, out, ring, 0);
  else
    NamePolycycle(state, out, ring);
}

}  // namespace XqIUPAC
