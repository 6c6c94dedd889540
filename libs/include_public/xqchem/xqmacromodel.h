// MacroModel structure files and MacroModel atom types.
#ifndef XQCHEM_XQMACROMODEL_H
#define XQCHEM_XQMACROMODEL_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Flag word of MacroModel reading (the MacroModel input flavour).
namespace XqMacroModelReadFlag {
enum : unsigned {
  FormalCharges = 0x80,  // formal charges from valences after the read
};
}

// Flag word of MacroModel writing (the MacroModel output flavour).
namespace XqMacroModelWriteFlag {
enum : unsigned {
  AtomTypes = 0x1,  // MacroModel atom types assigned first
};
}

bool XqReadMacroModelMolecule(xqmolistream& in, XqMolBase& mol);
void XqWriteMacroModelMolecule(xqmolostream& out, const XqMolBase& mol);

// The MacroModel type number of an atom (0 when none).
unsigned XqMacroModelType(const XqAtomBase& atom);
// Integer types set to the MacroModel types; true when every atom got one.
bool XqAssignMacroModelTypes(XqMolBase& mol);
// Type texts set to the names of the computed types; true when every atom
// got one.
bool XqSetMacroModelTypeNames(XqMolBase& mol);
// Type texts set to the names of the atoms' integer types ("00" for none).
bool XqSetTypeNamesFromMacroModelIntTypes(XqMolBase& mol);
const char* XqGetMacroModelTypeName(unsigned type);
unsigned XqGetMacroModelTypeElement(unsigned type);

}  // namespace XqChem

#endif  // XQCHEM_XQMACROMODEL_H
