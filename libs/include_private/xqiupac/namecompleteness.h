// What a part may hold that its name does not say: unpaired electrons the
// words do not state, and stereo configurations that never became a
// descriptor. Such a name is reported incomplete instead of complete.
#ifndef XQIUPAC_NAMECOMPLETENESS_H
#define XQIUPAC_NAMECOMPLETENESS_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Whether a main-group atom is a radical, carbene or nitrene centre: fewer
// bonds (hydrogens included) than the standard number of its element and
// charge, or an odd count of non-bonding electrons. False for the elements
// outside the main groups of periods 2 to 5 and for hydrogen.
bool HasUnpairedElectrons(const XqChem::XqAtomBase& atom);

// Records that the configuration of the atom or bond became a descriptor of
// the name being formed.
void MarkStereoCited(NamingState& state, const XqChem::XqAtomBase& atom);
void MarkStereoCited(NamingState& state, const XqChem::XqBondBase& bond);
// Records every configuration among the atoms marked in mask (by atom index)
// as cited: a group named at once from a table row or from the cache carries
// the configurations of its key.
void MarkStereoCited(NamingState& state, const std::vector<unsigned char>& mask);

// Whether the part holds an isotope that the name does not write: a mass
// number is written only with the element's name ("carbon-13", "lithium-7
// hydride") and, for hydrogen, as a prefix ("deuterio", "tritio",
// "protio"); hydride and substitutive names drop it ("carbane" for 13CH4).
bool HoldsUnwrittenIsotope(const XqChem::XqMolBase& part, const std::string& name);

// Sets state.incomplete when the part holds an isotope its name does not
// write (above), or an atom with unpaired
// electrons that the name does not state (a carbon radical or carbene, any
// atom with an odd count of non-bonding electrons, or another
// electron-deficient atom when the name holds no bonding number), or, under
// style flag 6, a configuration the name does not carry: an R/S centre or an
// E/Z double bond never cited, or a configured centre that cannot be ranked
// (a pseudo-asymmetric centre, a cis/trans ring position, a ring fusion or
// bridgehead atom) beside further configurations.
void MarkUncarriedFeatures(NamingState& state, const std::string& name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMECOMPLETENESS_H
