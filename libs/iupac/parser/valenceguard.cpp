// The valence guard: a name that bonds a non-metal beyond its highest usual
// valence (a pentavalent carbon, a trivalent oxygen without a charge), or
// gives a neutral nitrogen four bonds, names no molecule, and is refused
// rather than read as one.
#include "valenceguard.h"

#include <cstdlib>

#include "elementstates.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A neutral nitrogen or phosphorus with four bonds (an ammonium without its
// charge) lies between the valences 3 and 5 that it has.
// So does a neutral sulfur, selenium or tellurium with three bonds (a
// sulfonium without its charge, as a group named on the S of a thione would
// make it: S-methylthiourea) between its valences 2 and 4.
bool OneBondShort(const XqAtomBase& atom, unsigned valence) {
  const unsigned z = atom.GetAtomicNum();
  if (atom.GetFormalCharge() != 0) return false;
  if (z == 7 || z == 15) return valence == 4;
  return (z == 16 || z == 34 || z == 52) && valence == 3;
}

// The elements that OneBondShort tests.
bool HasOddValenceGap(unsigned z) { return z == 7 || z == 15 || z == 16 || z == 34 || z == 52; }

// A neighbour bonded to two or more other neighbours of the atom lies in a
// ring that the atom binds through all its atoms, as the centre of a
// metallocene binds its cyclopentadienyl rings (germanocene): that bond is
// coordinate, as a bond to a metal is.
bool HaptoNeighbour(const XqAtomBase& atom, const XqAtomBase& nbr) {
  unsigned shared = 0;
  for (const XqAtomBase& other : XqChem::XqNbrsOf(nbr))
    if (&other != &atom && atom.GetBond(&other) && ++shared == 2) return true;
  return false;
}

}  // namespace

bool WithinUsualValences(const XqChem::XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const ElementStateRow* row = FindElementState(atom.GetAtomicNum());
    if (!row || row->rule != ElementRule::Centre) continue;
    const unsigned allowed = row->highest + static_cast<unsigned>(std::abs(atom.GetFormalCharge()));
    // Most atoms are within it with every bond counted: no walk of the bonds.
    const unsigned total = atom.GetValence();
    if (total <= allowed && !(HasOddValenceGap(row->z) && OneBondShort(atom, total))) continue;
    // Bonds to metals are coordinate (aqua, ammine ligands) and not counted,
    // nor are the ring bonds of a sandwich centre.
    unsigned valence = atom.GetImplicitHCount();
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr || (!nbr->IsMetal() && !HaptoNeighbour(atom, *nbr))) valence += bond.GetOrder();
    }
    if (OneBondShort(atom, valence)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The name gives %s (atom %u) %s bonds without a charge\n",
          XqChem::XqElementSymbol(atom.GetAtomicNum()), atom.GetIndex() + 1,
          valence == 4 ? "four" : "three");
      return false;
    }
    if (valence <= allowed) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The name gives %s (atom %u) %u bonds, above its highest usual valence %u\n",
        XqChem::XqElementSymbol(atom.GetAtomicNum()), atom.GetIndex() + 1, valence, allowed);
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
