// A ring heteroatom already at the raised bonding number its lambda mark
// gives: its indicated or added hydrogen is one it holds already.
#include "rings/lambdafullatom.h"

#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

bool IsFullLambdaAtom(const XqChem::XqAtomBase& atom) {
  if (atom.GetImplicitHCount() == 0) return false;
  const unsigned usual = StandardBondingNumber(atom.GetAtomicNum());
  const unsigned valence = atom.GetValence();
  return usual != 0 && valence > usual && (valence - usual) % 2 == 0;
}

}  // namespace XqIUPAC
