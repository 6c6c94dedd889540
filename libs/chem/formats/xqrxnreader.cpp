// MDL RXN files: a "$RXN" header and one molfile per reactant and product,
// read into one molecule whose atoms carry their reaction role.
#include <cstring>
#include <string>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmdl.h"
#include "xqmdllines.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqsddata.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// One component: its title (dropped), program and comment lines, then the
// connection table with the default role.
int ReadComponent(XqPlatform::xqistream& is, XqMolBase& mol, const std::string& titleTag,
                  unsigned role, bool queryMode) {
  std::string line;
  if (!XqReadMDLLine(is, line)) return -1;
  if (!XqReadMDLLine(is, line)) return -1;
  if (line.size() > 21) {
    if (line[20] == '3') mol.SetDimension(3);
    else if (line[20] == '2') mol.SetDimension(2);
  }
  if (!XqReadMDLLine(is, line)) return -1;
  if (!line.empty()) XqSetMolComment(mol, line);
  return XqReadMDLConnectionTable(is, mol, titleTag, role, queryMode) ? 1 : 0;
}

}  // namespace

bool XqReadMDLReaction(XqPlatform::xqistream& is, XqMolBase& mol, const std::string& titleTag,
                       bool queryMode) {
  std::string line;
  if (!XqReadMDLLine(is, line) || line.compare(0, 4, "$RXN") != 0) {
    XqSystem::XqGlobalErrorHandler.Warning("file does not appear to be RXN format");
    return false;
  }
  for (int i = 0; i < 4; ++i)
    if (!XqReadMDLLine(is, line)) return false;
  const int reactants = XqMDLIntField(line, 1, 3);
  const int products = XqMDLIntField(line, 4, 6);
  if (!XqReadMDLLine(is, line)) return false;  // the first "$MOL"
  bool ok = true;
  for (int i = 0; i < reactants + products; ++i) {
    const int r = ReadComponent(is, mol, titleTag, i < reactants ? 1 : 3, queryMode);
    if (r < 0) return false;
    if (r == 0) ok = false;
  }
  if (mol.GetDimension() == 0) XqDimensionFromCoordinates(mol);
  return ok;
}

bool XqReadRXNMolecule(XqPlatform::xqistream& is, XqMolBase& mol) {
  const bool ok = XqReadMDLReaction(is, mol, std::string(), true);
  XqPerceiveAromaticity(mol, XqAromaticModelDefault, true, 0, false);
  return ok;
}

}  // namespace XqChem
