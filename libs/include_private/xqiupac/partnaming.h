// Naming one connected part of a molecule: from the tables, as a single
// atom, or by the engine through a NamingState.
#ifndef XQIUPAC_PARTNAMING_H
#define XQIUPAC_PARTNAMING_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Sets up a fresh state over its part: saves the map indexes (each atom's
// map index becomes its atom index), perceives the characteristic groups,
// finds the senior class and numbers the ring systems and carbon zones.
void PrepareNamingState(NamingState& state);
// Gives the part's atoms back the map indexes saved by PrepareNamingState.
void RestoreMapIndexes(NamingState& state);

// Fills entry.name and entry.category of a part whose smiles is set; clears
// complete when the name holds a placeholder. traceLevel: that of the
// naming state (NamingState::traceLevel).
void NamePart(XqChem::XqMolBase& part, PartEntry& entry, NamingStyle style, bool& complete,
              unsigned traceLevel = 0);
void NamePart(XqChem::XqMolBase& part, PartEntry& entry, NamingStyle style);
// The name of a connected part of two or more atoms that no table names.
std::string NameConnectedPart(XqChem::XqMolBase& part, NamingStyle style, bool& complete,
                              unsigned traceLevel = 0);
std::string NameConnectedPart(XqChem::XqMolBase& part, NamingStyle style);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARTNAMING_H
