// Ring systems named by counting atoms: spiro systems of monocycles, spiro
// unions of two larger components and bicyclic bridged (von Baeyer) systems.
// Each method numbers the system, writes the locants into the atoms'
// AtomNameInfo and adds the unsaturation ending and replacement prefixes.
#ifndef XQIUPAC_SPIRONAMES_H
#define XQIUPAC_SPIRONAMES_H

#include <string>
#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringpolycycles.h"

namespace XqIUPAC {

// A pair of locants of a multiple bond, lower first.
using LocantPair = std::pair<LocantCode, LocantCode>;

// Walks from start across first and on through the first other bond of each
// atom reached until end; atoms gets start, every atom crossed and end, bonds
// the bonds crossed. Returns the last bond, or null when the walk runs into
// a dead end or does not reach end.
XqChem::XqBondBase* BridgePath(XqChem::XqAtomBase* start, XqChem::XqAtomBase* end,
                               XqChem::XqBondBase* first, std::vector<XqChem::XqAtomBase*>& atoms,
                               std::vector<XqChem::XqBondBase*>& bonds);

// "1(6),3-" for the sorted pairs: the higher locant follows in parentheses
// unless it is the next number after a plain lower one; empty without pairs.
std::string CompoundLocants(std::vector<LocantPair>& pairs);
// "an", or the "-en"/"-yn" endings with compound locants of the system's
// multiple bonds in the numbering written into the state.
std::string UnsaturationEnding(XqChem::XqMolBase& system, NamingState& state);
// The name of a system numbered in the state: the descriptor ("spiro[4.5]"),
// the stem of atomCount, the unsaturation ending, ending "e" and the
// replacement prefixes in front. True when replacement prefixes were named.
bool NameCountedSystem(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                       const std::string& descriptor, unsigned atomCount);

// Numbers the groups that the neighbours of centre fall into when centre is
// taken out (1, 2 ... by atom index of system; 0 for centre and atoms not
// reached); returns their count.
unsigned LabelGroupsAround(XqChem::XqMolBase& system, const XqChem::XqAtomBase& centre,
                           std::vector<unsigned>& group);
// Spiro systems made of monocycles only (mask: by atom index of system, the
// number of components around each spiro atom).
bool PolyspiroName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                   int spiroAtoms, int segments, std::vector<unsigned char>& mask);
// Spiro unions of larger components; only one spiro atom joining two
// components gets a name, every other union "spiro[BLAH]".
bool SpiroUnionName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system,
                    int spiroAtoms, int components, std::vector<unsigned char>& mask);
}  // namespace XqIUPAC

#endif  // XQIUPAC_SPIRONAMES_H
