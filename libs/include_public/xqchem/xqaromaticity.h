// Aromaticity models: pi-electron codes by atom environment class and the
// perception that applies one model to a Kekule molecule.
#ifndef XQCHEM_XQAROMATICITY_H
#define XQCHEM_XQAROMATICITY_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Pi-electron code by environment class 0..31: 0, 1 or 2 electrons, or 3
// (never aromatic). A model is identified by the table's address.
struct XqAromaticityModel {
  unsigned char codes[32];
};

extern const XqAromaticityModel XqAromaticModelWide;
extern const XqAromaticityModel XqAromaticModelDefault;
extern const XqAromaticityModel XqAromaticModelCarbonPyridine;
extern const XqAromaticityModel XqAromaticModelFiveRing;
extern const XqAromaticityModel XqAromaticModelNOxide;

// Sets aromatic flags of atoms and bonds by the model; rings must be
// perceived first. maxRingSize 0 means the atom count.
void XqPerceiveAromaticity(XqMolBase& mol, const XqAromaticityModel* model, bool assignAll,
                           unsigned maxRingSize, bool iterate);
// Reference form of the same.
inline void XqPerceiveAromaticity(XqMolBase& mol, const XqAromaticityModel& model,
                                  bool assignAll, unsigned maxRingSize, bool iterate) {
  XqPerceiveAromaticity(mol, &model, assignAll, maxRingSize, iterate);
}
void XqClearAromaticity(XqMolBase& mol);
unsigned XqAromaticAtomClass(const XqAtomBase& atom);

}  // namespace XqChem

#endif  // XQCHEM_XQAROMATICITY_H
