// The drawing of a molecule whose hydrogens are all atoms, relaxed in three
// dimensions towards the usual bond lengths and angles, so that readers that
// perceive bonds and bond orders from the coordinates read the molecule
// drawn.
#ifndef APPS_NOMCRAFT_REFINE3D_H
#define APPS_NOMCRAFT_REFINE3D_H

#include "xqchem/xqmolbase.h"

namespace Nomcraft {

// Moves the atoms of mol from their coordinates (in Angstrom, the flat
// drawing with its hydrogens placed) to a geometry with bonds at the length
// of their order, angles of the atoms' hybridisation, flat double bonds and
// aromatic rings, non-bonded atoms apart and the stereo of the molecule's
// centres and double bonds. Keeps the coordinates it started from where the
// relaxed ones would join or part more atoms. The same molecule always gets
// the same coordinates.
void RefineIn3D(XqChem::XqMolBase& mol);

}  // namespace Nomcraft

#endif
