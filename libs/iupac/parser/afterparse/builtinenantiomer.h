// A descriptor list that contradicts the configuration a parent carries of
// its own ("(1S)-borneol", "(2R)-isoborneol") names the parent's
// enantiomer: the parent's other centres in that ring system turn with it.
#ifndef XQIUPAC_BUILTINENANTIOMER_H
#define XQIUPAC_BUILTINENANTIOMER_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

namespace XqIUPAC {

// Before the R/S descriptors are set: where every R/S descriptor that names
// a ring atom already configured by its parent gives it the opposite label,
// inverts every configured atom of that atom's ring system, so that the
// centres no descriptor names follow the named ones (a bornane's bridgeheads
// and its endo or exo group keep their relative configuration). A list that
// agrees at one such centre and contradicts at another changes nothing
// here.
void TakeBuiltInEnantiomer(XqChem::XqMolBase& mol, const StereoDescriptors& stereo);

// Inverts the configuration of every configured atom of index begin or
// above: the enantiomer of a parent built from begin on.
void InvertConfiguredAtoms(XqChem::XqMolBase& mol, unsigned begin);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BUILTINENANTIOMER_H
