/*
 * Writes a molecule's canonical text from a scratch copy, made by a round trip through SMILES, so
 * the caller's molecule stays unchanged.
 */
#include "loop/settledsmiles.h"

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"

namespace XqIUPAC {

std::string SettledCanonicalSmiles(const XqChem::XqMolBase& mol) {
  XqChem::XqGraphMol copy;
  // The isomeric form carries stereo and isotope marks into the copy.
  if (!XqChem::XqReadSmilesInto(*copy, XqChem::XqSmilesOf(mol, XqChem::XqSmilesWriteFlag::Isomeric),
                                false, false)) {
    return std::string();
  }
  XqChem::XqPerceiveRings(*copy);
  XqChem::XqPerceiveAromaticity(*copy, XqChem::XqAromaticModelDefault, true, 0, false);
  return XqChem::XqWriteCanonicalIsomericSmiles(*copy);
}

}  // namespace XqIUPAC
