// Element table: symbols, isotopes, masses and atomic radii by atomic number.
#ifndef XQCHEM_XQELEMENT_H
#define XQCHEM_XQELEMENT_H

namespace XqChem {

class XqMolBase;

// Symbol of atomic numbers 1..111; "" for 0 and above 111.
const char* XqElementSymbol(unsigned atomicNum);
// Atomic number of a one- or two-letter symbol (any case) or of a systematic
// three-letter symbol ("Uub"); 0 when unknown. "D" and "T" give 0.
unsigned XqElementFromSymbol(const char* symbol);
// Mass number of the most common isotope; 0 above 111.
unsigned XqElementMassNumber(unsigned atomicNum);
// Average atomic mass; 0.0 above 118.
double XqAverageAtomicMass(unsigned atomicNum);
// Exact isotope mass; mass number 0 gives the average mass; unknown pairs 0.0.
double XqIsotopeMass(unsigned atomicNum, unsigned massNumber);
bool XqIsKnownIsotope(unsigned atomicNum, unsigned massNumber);

double XqCovalentRadius(unsigned atomicNum);
double XqBondiRadius(unsigned atomicNum);
double XqPaulingRadius(unsigned atomicNum);
double XqRadiusTableC(unsigned atomicNum);
double XqRadiusTableD(unsigned atomicNum);

// Store one radius set on every atom (SetRadius).
void XqSetCovalentRadii(XqMolBase& mol);
void XqSetBondiRadii(XqMolBase& mol);
void XqSetPaulingRadii(XqMolBase& mol);
void XqSetRadiiTableC(XqMolBase& mol);
void XqSetRadiiTableD(XqMolBase& mol);
void XqSetMixedRadii(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQELEMENT_H
