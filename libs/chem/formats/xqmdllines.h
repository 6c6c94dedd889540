// The fixed-column lines of MDL files, shared by the molfile and RXN readers.
#ifndef XQCHEM_FORMATS_XQMDLLINES_H
#define XQCHEM_FORMATS_XQMDLLINES_H

#include <string>

#include "xqplatform/xqstream.h"

namespace XqChem {

// One line of at most 80 characters with tabs expanded to the next multiple
// of 8; false at the end of the input.
bool XqReadMDLLine(XqPlatform::xqistream& is, std::string& out);

// A fixed-width integer field (columns from, to; 1-based, inclusive).
int XqMDLIntField(const std::string& line, unsigned from, unsigned to);

}  // namespace XqChem

#endif  // XQCHEM_FORMATS_XQMDLLINES_H
