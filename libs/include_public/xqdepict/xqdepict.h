// 2D depiction of whole molecules: coordinates in bond-length units (a
// standard bond is 1.0 long), z = 0, components side by side.
#ifndef XQDEPICT_XQDEPICT_H
#define XQDEPICT_XQDEPICT_H

#include "xqchem/xqmolbase.h"

namespace XqDepict {

// Gives every atom 2D coordinates and sets the dimension to 2. The first
// component starts at x = 0, each further one 2.0 to the right of the last
// (4.0 where a reaction role changes); each is centred on y = 0.
bool XqLayout2D(XqChem::XqMolBase& mol);

// Lays out a one-piece molecule that already has 2D coordinates, keeping
// the atoms marked in fixedAtoms (one byte per atom index) and, when given,
// the bonds marked in fixedBonds (one byte per bond index). False, with the
// molecule unchanged, when it is not 2D or not one piece.
bool XqLayout2DFixed(XqChem::XqMolBase& mol, const unsigned char* fixedAtoms,
                     const unsigned char* fixedBonds = nullptr);

// Turns into atoms the single hydrogens that a stereo centre or a stereo
// double bond needs to be drawn; true when any was added.
bool XqMakeStereoHydrogensExplicit(XqChem::XqMolBase& mol);

// Atoms of a SMILES text up to its end, a blank or a tab; a bracket atom
// with both a chirality mark and a hydrogen count counts as two.
unsigned XqCountDepictSmilesAtoms(const char* smiles);

// What decides which ring system starts the placement.
struct XqRingSystemKey {
  unsigned rings = 0;
  unsigned atoms = 0;
  unsigned char hasNonCarbon = 0;
  unsigned char hasNitrogen = 0;
};

// True when a is preferred to b: a heteroatom first, then nitrogen, then
// more rings, then more atoms. Equal keys beat neither.
bool XqRingSystemKeyBeats(const XqRingSystemKey& a, const XqRingSystemKey& b);

int XqGetDepictBuildDate();
const char* XqGetDepictPlatform();
const char* XqGetDepictBuildPlatform();
const char* XqGetDepictRelease();
const char* XqGetDepictDebugRelease();
const char* XqGetDepictVersion();
const char* XqGetDepictBuildKind();
int XqGetDepictBuildFlags();

}  // namespace XqDepict

#endif  // XQDEPICT_XQDEPICT_H
