// The drawing a record gets with -depict: 2D coordinates and wedge bonds,
// in Angstrom with hydrogens as atoms and relaxed in 3D where the output
// format's readers perceive bonds from distances.
#ifndef APPS_NOMCRAFT_DEPICTFORFORMAT_H
#define APPS_NOMCRAFT_DEPICTFORFORMAT_H

#include "xqchem/xqmolbase.h"

namespace Nomcraft {

// Lays out mol for the output format's code (XqChem::XqFormat).
void DepictForFormat(XqChem::XqMolBase& mol, unsigned format);

}  // namespace Nomcraft

#endif
