// Skeleton forms of ring systems and their table keys.
#include "ringskeletonkeys.h"

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// Changes the molecule in place, so a caller that still needs the charges or bond orders must pass
// a copy.
void MakeSaturatedForm(XqChem::XqMolBase& mol) {
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    bond.SetOrder(1);
    bond.SetAromatic(false);
  }
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    atom.SetAromatic(false);
    atom.SetFormalCharge(0);
    atom.SetIsotope(0);
    const unsigned degree = atom.GetExplicitDegree();
    unsigned standard = 0;
    switch (atom.GetAtomicNum()) {
      case 5:
      case 7:
      case 15:
        standard = 3;
        break;
      case 6:
        standard = 4;
        break;
      default:
        break;
    }
    // The test keeps the unsigned subtraction from wrapping when an atom has more neighbours than
    // its standard valence. A carbon with two neighbours gets 4 - 2 = 2 hydrogens; a ring oxygen
    // has standard 0 and gets none.
    atom.SetImplicitHCount(degree >= standard ? 0 : standard - degree);
  }
}

void MakeBareForm(XqChem::XqMolBase& mol) {
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    bond.SetOrder(1);
    bond.SetAromatic(false);
    // Ring membership is set by hand and not perceived, so this form suits only a molecule made up
    // of ring atoms and bonds.
    bond.SetInRing(true);
  }
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    atom.SetAtomicNum(0);
    atom.SetAromatic(false);
    atom.SetFormalCharge(0);
    atom.SetIsotope(0);
    atom.SetImplicitHCount(0);
    atom.SetInRing(true);
    atom.SetMapIndex(0);
  }
}

std::string RingTableKey(const XqChem::XqMolBase& mol) {
  std::string key;
  QuietKeyWriting quiet;
  XqChem::XqSmilesOf(key, mol, XqChem::XqSmilesWriteFlag::Canonical);
  return key;
}

}  // namespace XqIUPAC
